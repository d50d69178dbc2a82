#!/bin/sh
# Runs every recipe next to this script over the listings into a scratch folder, formats what it
# writes as the sources are formatted, and compares it with the committed tables and handler ids:
# silent when they are equal byte for byte, else the difference and a failing status.
# Usage: tools/variable_rows/check_tables.sh LISTINGS_FOLDER
set -eu
listings=${1:?usage: check_tables.sh LISTINGS_FOLDER}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/tables"
cp "$root/src/variables/core/HandlerIds.h" "$scratch/HandlerIds.h"
export VARIABLE_ROWS_TABLES="$scratch/tables" VARIABLE_ROWS_HANDLER_IDS="$scratch/HandlerIds.h"
for recipe in "$here"/*.json; do
  case "$recipe" in */registration_order.json) continue ;; esac
  python3 "$here/variable_rows.py" "$recipe" "$listings"/*.md > /dev/null
done
# The call list wires the functions the tables declare, so it runs last.
python3 "$here/variable_rows.py" "$here/registration_order.json" "$listings"/*.md > /dev/null
clang-format -i --style="file:$root/.clang-format" "$scratch"/tables/* "$scratch/HandlerIds.h"
status=0
for file in "$scratch"/tables/*; do
  diff -u "$root/src/variables/tables/$(basename "$file")" "$file" || status=1
done
diff -u "$root/src/variables/core/HandlerIds.h" "$scratch/HandlerIds.h" || status=1
exit $status
