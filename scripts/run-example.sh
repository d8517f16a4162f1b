#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build/release -DSVGFILTER_TESTS=OFF -DSVGFILTER_BENCHMARKS=OFF
build/release/tools/svgfilter/svgfilter --help
