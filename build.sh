#!/usr/bin/env bash
# Build, test and run the SUI.
#   ./build.sh deps            install what is missing (Debian packages, when root)
#   ./build.sh build [--asan]  configure and build
#   ./build.sh test  [--asan]  build and run every test
#   ./build.sh test  --tsan    ThreadSanitizer build and run of the link, opcodes, data, core and
#                              load tests, of the report writer shared by two threads and of the
#                              platform base's locks and waits (only their targets are built and
#                              registered)
#   ./build.sh test  --asan --link-tests   the same with AddressSanitizer, and the tests of the
#                              platform base (the registry reader) and of the simulator
#   ./build.sh run   [args]    build and start the program
#   ./build.sh bench           build (release) and run the benchmarks
#   ./build.sh fuzz            build the fuzz targets with clang and run each for a short time
#   ./build.sh format [--check] format the sources (or only check them, and check that every
#                              include points down the layer order: tools/check_layers.py)
set -euo pipefail
cd "$(dirname "$0")"

cmd=${1:-test}
shift || true
# The variant: debug, or a sanitizer build. Each has its own build folder.
variant=debug
link_tests=0
rest=()
for arg in "$@"; do
  case "$arg" in
    --asan) variant=asan ;;
    --tsan) variant=tsan ;;
    --link-tests) link_tests=1 ;;
    *) rest+=("$arg") ;;
  esac
done
# Under CI=true: warnings are errors, every target compiles in unity batches, debug information is
# line tables only (a sanitizer build keeps full information), each test executable runs whole,
# ccache is used only when its cache is not empty, and the debug build compiles the benchmarks
# and the fuzz targets too. CI builds go to their own folder, so a
# developer's per-file build is never switched back and forth.
ci=0
[ "${CI:-}" = "true" ] && ci=1

jobs=${SUI_JOBS:-$(nproc 2>/dev/null || echo 2)}

# What the sanitizer builds compile and run: the link and the layers right on it; under
# AddressSanitizer also the other readers of outside input (the registry file, the simulator).
# Only these programs are registered with ctest in such a build, so it runs all it lists.
link_test_targets=(test_core test_core_gzip test_link test_opcodes test_data test_load)
if [ "$variant" = asan ]; then link_test_targets+=(test_platform_base test_sim); fi
if [ "$variant" = tsan ]; then link_tests=1; link_test_targets+=(test_report_threads test_platform_base); fi

# The program's own packages come with the build's: the faces the dialogs and reports are drawn in
# (DejaVu Sans Condensed, Liberation Sans and Mono) and Qt's translations of its own buttons and
# dialogs.
base_packages=(cmake ninja-build g++ ccache qt6-base-dev qt6-base-private-dev libgtest-dev libgmock-dev libbenchmark-dev
               zlib1g-dev libsecret-1-dev pkg-config clang-format poppler-utils python3
               fonts-dejavu-extra fonts-liberation2 qt6-translations-l10n)
# The unversioned runtime package follows the release's clang.
fuzz_packages=(clang libclang-rt-dev)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "build.sh: missing packages: ${missing[*]} (run as root, or install them with apt-get)" >&2
    return 1
  fi
  echo "build.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

variant_args() {
  case "$variant" in
    asan) echo -DSUI_SANITIZE=ON ;;
    tsan) echo -DSUI_TSAN=ON ;;
  esac
}

ci_args() {
  [ $ci -eq 1 ] || return 0
  echo -DSUI_WERROR=ON -DSUI_UNITY=ON -DSUI_WHOLE_TESTS=ON -DSUI_CCACHE=IF_FILLED
  # The CI build also compiles every other program the README offers: the benchmarks, and the fuzz
  # targets with the main that replays their seed corpus as a test (no clang build needed).
  [ "$variant" = debug ] &&
    echo -DSUI_LIGHT_DEBUG_INFO=ON -DSUI_BUILD_BENCH=ON -DSUI_BUILD_FUZZ=ON -DSUI_FUZZ_REPLAY=ON
  return 0
}

# The test programs ctest knows of: all, or only those a --link-tests build compiles.
test_program_args() {
  if [ $link_tests -eq 1 ]; then
    local IFS=';'
    echo "-DSUI_TEST_PROGRAMS=${link_test_targets[*]}"
  else
    echo "-DSUI_TEST_PROGRAMS="
  fi
}

configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
  else
    cmake -S . -B "$dir" "$@" >/dev/null
  fi
}

build_dir() {
  if [ $ci -eq 1 ]; then echo "build/$variant-ci"; else echo "build/$variant"; fi
}

# Wall time of each step, printed at the end of a test run.
timings=()
timed() {
  local name=$1; shift
  local start=$SECONDS status=0
  "$@" || status=$?
  timings+=("$name $((SECONDS - start)) s")
  return $status
}

do_build() {
  local dir
  dir=$(build_dir)
  # shellcheck disable=SC2046
  timed configure configure "$dir" $(variant_args) $(ci_args) $(test_program_args)
  if [ $link_tests -eq 1 ]; then
    timed build cmake --build "$dir" -j "$jobs" --target "${link_test_targets[@]}"
  else
    timed build cmake --build "$dir" -j "$jobs"
  fi
}

case "$cmd" in
  deps)
    install_missing "${base_packages[@]}"
    ;;
  build)
    install_missing "${base_packages[@]}"
    do_build
    ;;
  test)
    install_missing "${base_packages[@]}"
    do_build
    export QT_QPA_PLATFORM=offscreen
    if [ "$variant" = asan ]; then
      export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
      export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
      export LSAN_OPTIONS=suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0
    fi
    if [ "$variant" = tsan ]; then
      export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tests/support/tsan.supp
    fi
    status=0
    timed tests ctest --test-dir "$(build_dir)" --output-on-failure -j "$jobs" --timeout 900 \
      "${rest[@]}" || status=$?
    echo "build.sh: wall time: ${timings[*]/%/,}" | sed 's/,$//'
    exit $status
    ;;
  run)
    install_missing "${base_packages[@]}"
    do_build
    exe="$(build_dir)/sui"
    if [ ! -x "$exe" ]; then
      echo "build.sh: $exe was not built." >&2
      exit 1
    fi
    exec "$exe" "${rest[@]}"
    ;;
  bench)
    install_missing "${base_packages[@]}"
    configure build/release -DCMAKE_BUILD_TYPE=Release -DSUI_BUILD_BENCH=ON -DSUI_BUILD_TESTS=OFF
    cmake --build build/release -j "$jobs"
    # The benchmarks that make widgets need no display.
    export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
    found=0
    failed=()
    for b in build/release/bench/bench_*; do
      [ -x "$b" ] || continue
      found=1
      echo "== $b"
      # One program that fails does not stop the others; each failure is named at the end.
      status=0
      "$b" "${rest[@]}" || status=$?
      [ $status -eq 0 ] || failed+=("$(basename "$b") (exit $status)")
    done
    [ $found -eq 1 ] || echo "build.sh: no benchmarks yet"
    if [ ${#failed[@]} -gt 0 ]; then
      echo "build.sh: failed benchmarks: ${failed[*]}" >&2
      exit 1
    fi
    ;;
  fuzz)
    install_missing "${base_packages[@]}" "${fuzz_packages[@]}"
    [ -f build/fuzz/build.ninja ] || cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DSUI_BUILD_FUZZ=ON -DSUI_BUILD_TESTS=OFF >/dev/null
    cmake --build build/fuzz -j "$jobs"
    secs=${FUZZ_SECONDS:-30}
    found=0
    failed=()
    rates=()
    mkdir -p build/fuzz/logs
    for f in build/fuzz/fuzz/fuzz_*; do
      [ -x "$f" ] || continue
      found=1
      name=$(basename "$f")
      corpus="build/fuzz/corpus/$name"
      mkdir -p "$corpus"
      seeds=()
      [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
      echo "== $name ($secs s)"
      # Each target gets a temporary folder of its own: whatever it leaves there is named and
      # counts as a failure, and the folder goes.
      tmp=$(mktemp -d "${TMPDIR:-/tmp}/sui-fuzz-$name-XXXXXX")
      log="build/fuzz/logs/$name.log"
      status=0
      TMPDIR="$tmp" "$f" -max_total_time="$secs" -print_final_stats=1 "$corpus" "${seeds[@]}" \
        2>&1 | tee "$log" || status=$?
      [ $status -eq 0 ] || failed+=("$name (exit $status)")
      left=$(find "$tmp" -mindepth 1 | head -5)
      if [ -n "$left" ]; then
        failed+=("$name (left files: $(echo "$left" | tr '\n' ' '))")
      fi
      rm -rf "$tmp"
      runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
      rates+=("$name ${runs:-?} inputs in $secs s")
    done
    [ $found -eq 1 ] || echo "build.sh: no fuzz targets yet"
    [ ${#rates[@]} -eq 0 ] || printf 'build.sh: %s\n' "${rates[@]}"
    if [ ${#failed[@]} -gt 0 ]; then
      echo "build.sh: failed fuzz targets: ${failed[*]}" >&2
      exit 1
    fi
    ;;
  format)
    files=$(git ls-files --cached --others --exclude-standard '*.h' '*.cpp')
    if [ "${rest[0]:-}" = "--check" ]; then
      clang-format --dry-run --Werror $files
      python3 tools/check_layers.py
      python3 tools/test_check_layers.py -q
    else
      clang-format -i $files
    fi
    ;;
  *)
    echo "usage: $0 {deps|build|test|run|bench|fuzz|format} [--asan|--tsan] [--link-tests]" >&2
    exit 2
    ;;
esac
