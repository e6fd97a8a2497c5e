#!/usr/bin/env bash
# Runs every fuzzer in BUILD_DIR/fuzz for SECONDS each, starting from its seed corpus
# fuzz/corpus/<name>/ (copied, so the kept seeds stay as they are). Fails on any finding.
set -euo pipefail
build_dir=${1:?build directory}
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for src in "$here"/*_fuzz.cpp; do
  name=$(basename "$src" .cpp)
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "$here/corpus/$name" ]; then cp -r "$here/corpus/$name/." "$corpus/"; fi
  echo "fuzzing $name for ${seconds}s"
  ASAN_OPTIONS=detect_leaks=1 "$build_dir/fuzz/$name" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" "$corpus" 2>"$work/$name.log" || {
    tail -n 60 "$work/$name.log"
    echo "fuzzer $name found a fault"
    exit 1
  }
  grep -E '^stat::number_of_executed_units' "$work/$name.log" || true
done
