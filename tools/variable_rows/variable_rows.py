#!/usr/bin/env python3
"""Converts variable table listings (markdown) to registration rows.

Usage: variable_rows.py RECIPE LISTING.md

The listing is a markdown document; the recipe (JSON, next to this script) names the section of the
listing to read and what the tables there do not say. The tool writes a header and a source of
constant row tables into src/variables/tables/, which are committed and reviewed like hand-written
code; the build never runs this tool.

What it reads in the section:
- row tables: a column whose header begins with "Slot" and a "Name" column, optionally "Value words"
  ('"word" code, ...' or "none") and "Handler" (a backticked routine name). A name cell may add
  '(French: "...")'.
- the operation table: first column "Operation" (backticked function names), a "Slots" column
  ("A to B in steps of N", "A, B", "A to B", "without A and B", parts joined by "," or ";") and
  optionally "Handler" (one backticked routine name for all the operation's slots).
- products (recipe "products"): names built from two bullet lists of quoted literals, an outer one
  in slot order and an inner one repeated within each outer literal; a table whose first column
  is the recipe's "by" gives the value words and handler of each outer literal.
- the call list (recipe "call_list"): a paragraph of "N Name;" items; a name marked "(again)" is a
  repeated call.

Value words become a value table of src/macro/values/ScriptVocabulary.cpp whose English items are
those words in code order, or a table of the output's own (recipe "local_tables"). A routine name
"XHandler" becomes the handler id kX of src/variables/core/HandlerIds.h. A literal that the section
also quotes with trailing blanks keeps them.

Recipe keys: "section" (the heading the section ends its title with), "output" (base name of the
files written), "header_comment" (lines), "default_values" and "default_handler" (for rows whose
tables lack those columns), "own_code_lists" (operations that give even a single code 0 a list of
their own instead of the shared one), "ids" (slot to an id other than the slot), "extra_rows"
(rows the section tells only in prose), "local_tables" (value words to a table of the output's
own: "name", "comment"), "products" ("outer", "inner", "by"), "call_list" (true: write the call
list instead; a call is wired when a header of the tables folder declares its function, else it
has none and waits).

The output is not formatted: run ./build.sh format after the tool.
"""

import json
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
TABLES = os.path.join(ROOT, "src", "variables", "tables")


def fail(message):
    sys.exit("variable_rows: " + message)


def section_lines(lines, heading):
    """The lines under the first top-level heading that ends with `heading`, up to the next one."""
    start = None
    for i, line in enumerate(lines):
        if line.startswith("# "):
            if start is not None:
                return lines[start:i]
            if line.rstrip().endswith(heading):
                start = i + 1
    if start is None:
        fail("no section " + repr(heading))
    return lines[start:]


def tables_of(lines):
    """Every markdown table as (header cells, list of row cells)."""
    found = []
    i = 0
    while i < len(lines):
        if lines[i].startswith("|") and i + 1 < len(lines) and lines[i + 1].startswith("|---"):
            header = cells(lines[i])
            rows = []
            i += 2
            while i < len(lines) and lines[i].startswith("|"):
                rows.append(cells(lines[i]))
                i += 1
            found.append((header, rows))
        else:
            i += 1
    return found


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def column(header, prefix):
    for i, name in enumerate(header):
        if name.startswith(prefix):
            return i
    return None


def parse_slots(text):
    slots = []
    removed = set()
    for part in re.split(r"[;,]", text):
        part = part.strip()
        if not part:
            continue
        if part.startswith("without"):
            removed.update(int(n) for n in re.findall(r"\d+", part))
            continue
        m = re.fullmatch(r"(\d+) to (\d+)(?: in steps of (\d+))?", part)
        if m:
            step = int(m.group(3) or 1)
            slots.extend(range(int(m.group(1)), int(m.group(2)) + 1, step))
        elif re.fullmatch(r"\d+", part):
            slots.append(int(part))
        else:
            fail("cannot read slots " + repr(part))
    return [s for s in slots if s not in removed]


def parse_values(text):
    if text.strip() == "none":
        return []
    values = re.findall(r'"([^"]*)"\s+(-?\d+)', text)
    if not values:
        fail("cannot read value words " + repr(text))
    return [(word, int(code)) for word, code in values]


def parse_handler(text):
    names = re.findall(r"`(\w+Handler)`", text)
    return names[0] if len(names) == 1 else None


def quoted(text):
    return re.findall(r'"([^"]*)"', text)


class Vocabulary:
    """The value tables of the script vocabulary by their English words."""

    def __init__(self):
        path = os.path.join(ROOT, "src", "macro", "values", "ScriptVocabulary.cpp")
        source = open(path, encoding="utf-8").read()
        arrays = {}
        for m in re.finditer(r"constexpr const char\* (k\w+)\[\] = \{(.*?)\};", source, re.S):
            items = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
            arrays[m.group(1)] = items[0::2]
        self.tables = {}
        for m in re.finditer(r"TextTable (g_str\w+)\{\s*\"[^\"]*\",\s*\w+::(k\w+)", source):
            words = tuple(w.replace(" ", "").lower() for w in arrays.get(m.group(2), []))
            self.tables.setdefault(words, []).append(m.group(1))

    def find(self, words):
        names = self.tables.get(tuple(words), [])
        if len(names) > 1:
            fail("value words %s fit several tables: %s" % (list(words), names))
        return names[0] if names else None


def handler_ids():
    path = os.path.join(ROOT, "src", "variables", "core", "HandlerIds.h")
    return set(re.findall(r"HandlerId (k\w+) =", open(path, encoding="utf-8").read()))


def handler_id(routine, known):
    constant = "k" + routine[: -len("Handler")]
    if constant not in known:
        fail("no handler id %s for %s: add it to HandlerIds.h" % (constant, routine))
    return constant


def snake(name):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", name).lower()


class Row:
    def __init__(self, slot, name, french=None, values=None, handler=None):
        self.slot = slot
        self.name = name
        self.french = french
        self.values = values
        self.handler = handler


def read_rows(section, recipe, text):
    """Rows by slot from the section's row tables, products and the recipe's extra rows."""
    rows = {}
    for header, body in tables_of(section):
        slot_col = column(header, "Slot")
        name_col = column(header, "Name")
        if slot_col is None or name_col is None:
            continue
        value_col = column(header, "Value words")
        handler_col = column(header, "Handler")
        for cells_ in body:
            names = quoted(cells_[name_col])
            french = re.search(r'\(French: "([^"]*)"\)', cells_[name_col])
            rows[int(cells_[slot_col])] = Row(
                int(cells_[slot_col]),
                names[0],
                french.group(1) if french else None,
                parse_values(cells_[value_col]) if value_col is not None else None,
                parse_handler(cells_[handler_col]) if handler_col is not None else None,
            )
    for product in recipe.get("products", []):
        rows.update(read_product(section, product))
    for extra in recipe.get("extra_rows", []):
        rows[extra["slot"]] = Row(
            extra["slot"],
            extra["name"],
            extra.get("french"),
            [tuple(v) for v in extra["values"]] if "values" in extra else None,
            extra.get("handler"),
        )
    for row in rows.values():
        # A literal the listing also quotes with trailing blanks keeps them.
        m = re.search('"' + re.escape(row.name) + '( +)"', text)
        if m:
            row.name += m.group(1)
    return rows


def read_product(section, product):
    def bullet(label):
        for line in section:
            if line.startswith("- " + label):
                return quoted(line)
        fail("no bullet list " + repr(label))

    outer = bullet(product["outer"])
    inner = bullet(product["inner"])
    # The outer list gives the slots of its first literal; the others follow without a gap.
    first = next(l for l in section if l.startswith("- " + product["outer"]))
    slot = int(re.search(r"\((?:slots )?(\d+)", first).group(1))
    by = {}
    for header, body in tables_of(section):
        if header[0] == product["by"]:
            value_col = column(header, "Value words")
            handler_col = column(header, "Handler")
            for cells_ in body:
                by[cells_[0]] = (parse_values(cells_[value_col]), parse_handler(cells_[handler_col]))
    rows = {}
    for target in outer:
        keys = [k for k in by if target.endswith("." + k)]
        if len(keys) != 1:
            fail("no single table row for " + target)
        values, handler = by[keys[0]]
        for scope in inner:
            rows[slot] = Row(slot, target + scope, None, values, handler)
            slot += 1
    return rows


def read_operations(section):
    for header, body in tables_of(section):
        if header[0] != "Operation":
            continue
        slots_col = column(header, "Slots")
        handler_col = column(header, "Handler")
        operations = []
        for cells_ in body:
            name = re.findall(r"`(\w+)`", cells_[0])[0]
            handler = parse_handler(cells_[handler_col]) if handler_col is not None else None
            operations.append((name, parse_slots(cells_[slots_col]), handler))
        return operations
    fail("no operation table")


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_rows(recipe, listing):
    section = section_lines(open(listing, encoding="utf-8").read().splitlines(), recipe["section"])
    rows = read_rows(section, recipe, "\n".join(section))
    operations = read_operations(section)
    vocabulary = Vocabulary()
    known_ids = handler_ids()
    own_lists = set(recipe.get("own_code_lists", []))
    ids = {int(k): v for k, v in recipe.get("ids", {}).items()}
    local = recipe.get("local_tables", {})
    default_values = [tuple(v) for v in recipe["default_values"]] if "default_values" in recipe else None

    code_lists = set()
    local_used = []
    blocks = []
    seen = set()
    for name, slots, op_handler in operations:
        lines = []
        for slot in sorted(slots):
            if slot in seen:
                fail("slot %d in two operations" % slot)
            seen.add(slot)
            row = rows.get(slot)
            if row is None:
                fail("%s: no row for slot %d" % (name, slot))
            routine = row.handler or op_handler or recipe.get("default_handler")
            if routine is None:
                fail("slot %d has no handler" % slot)
            values = row.values if row.values is not None else default_values
            fields = [".slot = %d" % slot, ".name = " + cpp_string(row.name)]
            if row.french is not None and row.french != row.name:
                fields.append(".nameFrench = " + cpp_string(row.french))
            if slot in ids:
                fields.append(".id = %d" % ids[slot])
            if values:
                words = [w for w, _ in sorted(values, key=lambda v: v[1])]
                codes = [c for _, c in values]
                if sorted(codes) != list(range(len(codes))):
                    fail("slot %d: codes %s are not positions" % (slot, codes))
                table = vocabulary.find(words)
                if table is None:
                    key = ",".join(words)
                    if key not in local:
                        fail("slot %d: no value table for %s; name one in local_tables" % (slot, words))
                    table = "k%sWords" % local[key]["name"]
                    if key not in local_used:
                        local_used.append(key)
                fields.append(".table = &" + table)
                if codes == [0] and name not in own_lists:
                    fields += [".codes = ValueCodes::Shared", ".codeList = kSingleZeroList"]
                else:
                    list_name = "kCodes" + "".join(str(c) for c in codes)
                    code_lists.add((list_name, tuple(codes)))
                    fields += [".codes = ValueCodes::Own", ".ownCodes = " + list_name]
            fields.append(".handler = " + handler_id(routine, known_ids))
            lines.append("    {" + ",\n     ".join(fields) + "},")
        short = name[len("Register"):]
        blocks.append((name, "constexpr PlainRow k%sRows[] = {\n%s\n};" % (short, "\n".join(lines))))

    base = recipe["output"]
    namespace = snake(base)
    out = ['#include "src/variables/tables/%s.h"' % base, ""]
    out += ['#include "src/macro/values/ScriptVocabulary.h"',
            '#include "src/variables/core/Registration.h"', "", "#include <cstdint>", ""]
    out.append("// Written by tools/variable_rows from a variable table listing: change the listing or")
    out.append("// the recipe and run the tool again rather than editing these rows.")
    out += ["", "namespace %s {" % namespace, "", "using namespace script_vocabulary;",
            "using namespace handler_ids;", ""]
    for list_name, codes in sorted(code_lists):
        out.append("constexpr std::int32_t %s[] = {%s};" % (list_name, ", ".join(map(str, codes))))
    if code_lists:
        out.append("")
    for key in local_used:
        spec = local[key]
        words = key.split(",")
        out.append("// " + spec["comment"])
        items = ", ".join(cpp_string(w) + ", " + cpp_string(w) for w in words)
        out.append("constexpr const char* k%s[] = {%s};" % (spec["name"], items))
        out.append('constinit const TextTable k%sWords{"%sWords", k%s, TextLayout::ScriptName};'
                   % (spec["name"], spec["name"], spec["name"]))
        out.append("")
    out += ["// The dictionary's shared code list that holds the single code 0.",
            "constexpr std::int32_t kSingleZeroList = 11;", ""]
    out += [block for _, block in blocks]
    out += ["", "} // namespace %s" % namespace]
    for name, _ in blocks:
        out += ["", "void %s(RegistrationContext& context) {" % name,
                "    context.RegisterRows(%s::k%sRows);" % (namespace, name[len("Register"):]), "}"]
    write(os.path.join(TABLES, base + ".cpp"), out)

    header = ["#pragma once"] + ["// " + line for line in recipe["header_comment"]] + [""]
    header += ["class RegistrationContext;", ""]
    header += ["void %s(RegistrationContext& context);" % name for name, _ in blocks]
    write(os.path.join(TABLES, base + ".h"), header)


def registered_functions():
    """The registration functions the tables folder declares, by the header that declares them."""
    found = {}
    for file in sorted(os.listdir(TABLES)):
        if file.endswith(".h") and file != "RegistrationOrder.h":
            text = open(os.path.join(TABLES, file), encoding="utf-8").read()
            for name in re.findall(r"void (\w+)\(RegistrationContext& context\);", text):
                found[name] = file
    return found


def write_call_list(recipe, listing):
    section = section_lines(open(listing, encoding="utf-8").read().splitlines(), recipe["section"])
    paragraph = next((l for l in section if re.match(r"1 \w+;", l)), None)
    if paragraph is None:
        fail("no call list")
    calls = []
    for item in paragraph.rstrip(".").split(";"):
        m = re.fullmatch(r"\s*(\d+) (\w+)( \(again\))?\s*", item)
        if not m:
            fail("cannot read call " + repr(item))
        calls.append((int(m.group(1)), m.group(2)))
    if [p for p, _ in calls] != list(range(1, len(calls) + 1)):
        fail("call positions are not 1 to %d" % len(calls))
    functions = registered_functions()
    headers = sorted({functions[n] for _, n in calls if n in functions})
    out = ['#include "src/variables/tables/RegistrationOrder.h"', ""]
    out += ['#include "src/variables/tables/%s"' % h for h in headers]
    out += ["", "// Written by tools/variable_rows from a variable table listing: change the listing and",
            "// run the tool again rather than editing the list.", "",
            "namespace registration_order {", "",
            "// Every call at its position; a call whose registration has not landed yet has no",
            "// function: the dictionary lists it as waiting.",
            "constexpr RegistrationStep kSteps[] = {"]
    for position, name in calls:
        call = name if name in functions else "nullptr"
        out.append('    {%d, "%s", %s},' % (position, name, call))
    out += ["};", "", "} // namespace registration_order", "",
            "std::span<const RegistrationStep> DictionaryRegistrationSteps() {",
            "    return registration_order::kSteps;", "}"]
    write(os.path.join(TABLES, "RegistrationOrder.cpp"), out)


def write(path, lines):
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("wrote " + os.path.relpath(path, ROOT))


def main():
    if len(sys.argv) != 3:
        fail("usage: variable_rows.py RECIPE LISTING.md")
    recipe = json.load(open(sys.argv[1], encoding="utf-8"))
    if recipe.get("call_list"):
        write_call_list(recipe, sys.argv[2])
    else:
        write_rows(recipe, sys.argv[2])


if __name__ == "__main__":
    main()
