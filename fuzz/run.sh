#!/usr/bin/env bash
# ./fuzz/run.sh [SECONDS]: builds the fuzz targets with clang 14 (build-fuzz/) and runs each
# for SECONDS (default 60) from the seed corpus in fuzz/corpus/NAME. Inputs that crash or
# hang are written to build-fuzz/findings/NAME-*; the run fails if there is any.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=$(nproc 2>/dev/null || echo 2)
jobs=$(( jobs > 4 ? 4 : jobs ))
# Store files are synced at every save; a folder in memory keeps that from slowing the run.
[ -d /dev/shm ] && export TMPDIR=/dev/shm
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DESCAPE_FUZZ=ON -DESCAPE_WERROR=OFF -DESCAPE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzz_scene fuzz_content fuzz_store
mkdir -p build-fuzz/findings
status=0
for target in scene content store; do
  work=build-fuzz/corpus/$target
  mkdir -p "$work"
  echo "== fuzz_$target for ${seconds} s =="
  # The working corpus grows in build-fuzz/; the seeds in the repository stay as they are.
  if ! ASAN_OPTIONS=detect_leaks=1 ./build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" \
      -timeout=10 -rss_limit_mb=4096 -max_len=200000 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$target-" "$work" "fuzz/corpus/$target"; then
    status=1
  fi
done
ls build-fuzz/findings
exit $status
