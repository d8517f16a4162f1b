#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once plainly, once
# under AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer. The
# 32-bit layout check of the host and kernel records is part of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)

echo "== plain build and tests"
scripts/build.sh build/release
ctest --test-dir build/release --output-on-failure -j"$jobs"

echo "== sanitizer build and tests"
scripts/build.sh build/sanitize -DSVGFILTER_SANITIZE=ON -DSVGFILTER_BENCHMARKS=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/sanitize --output-on-failure -j"$jobs"
