#!/usr/bin/env bash
# Runs every benchmark program of a build folder, passing on any further options:
#   ./bench/run.sh build [--benchmark_filter=...]
set -euo pipefail
build=${1:-build}
shift || true
programs=()
while IFS= read -r program; do programs+=("$program"); done < <(
  find "$build/bench" -type f -name 'bench_*' -perm -u+x 2>/dev/null | sort)
if [ ${#programs[@]} -eq 0 ]; then
  echo "no benchmark programs in $build/bench (configure with -DESCAPE_BENCH=ON)" >&2
  exit 1
fi
for program in "${programs[@]}"; do
  echo "== $(basename "$program") =="
  "$program" "$@"
done
echo "== shipped size =="
"$(dirname "$0")/shipped_size.sh" "$build"
# The window benchmarks need a display and run under their own script.
if [ -d "$build/bench/window" ]; then
  "$(dirname "$0")/window/run.sh" "$build"
fi
