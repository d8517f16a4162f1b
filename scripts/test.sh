#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. The
# 32-bit layout check of the host and kernel records is part of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

# Both builds leave out full debug information, which costs much compile
# time and is not needed to run the tests; the sanitizer build keeps line
# tables (-g1) for its reports and optimises lightly.
echo "== plain build and tests"
scripts/build.sh build/test-plain -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2"
ctest --test-dir build/test-plain --output-on-failure -j"$jobs"

echo "== sanitizer build and tests"
scripts/build.sh build/test-sanitize -DSVGFILTER_SANITIZE=ON -DSVGFILTER_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/test-sanitize --output-on-failure -j"$jobs"
