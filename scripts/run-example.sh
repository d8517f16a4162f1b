#!/usr/bin/env bash
# Installs what is missing, builds, and renders the example drawing shipped
# in the repository to out/shapes.png with the svgfilter tool.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh build/release -DSVGFILTER_TESTS=OFF -DSVGFILTER_BENCHMARKS=OFF
mkdir -p out
build/release/tools/svgfilter/svgfilter render examples/shapes.svg -o out/shapes.png
echo "rendered examples/shapes.svg to out/shapes.png"
