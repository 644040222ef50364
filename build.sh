#!/usr/bin/env bash
# ./build.sh play   install what is missing, build, start the game
# ./build.sh test   install what is missing, build (plain and with sanitizers), run all tests
# ./build.sh bench  install what is missing, build, run the benchmarks
# ./build.sh soak [SECONDS]  random play from a first run under the sanitizers (default 300 s)
# ./build.sh fuzz [SECONDS]  build the fuzz targets with clang and run each (default 60 s each)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake g++ make pkg-config python3
  libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev
  fonts-noto-cjk fonts-dejavu-core iso-codes librsvg2-bin python3-fonttools
  xvfb xauth
  pngquant
  dpkg-dev desktop-file-utils appstream
  default-jdk-headless
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

configure_and_build() {  # folder, extra cmake options...
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

case "${1:-}" in
  play)
    install_missing
    configure_and_build build
    shift
    exec ./build/escape "$@"
    ;;
  test)
    install_missing
    configure_and_build build-asan -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF
    echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j"$jobs"
    configure_and_build build
    echo "== tests =="
    ctest --test-dir build --output-on-failure -j"$jobs"
    ;;
  bench)
    install_missing
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DESCAPE_BENCH=ON
    shift
    ./bench/run.sh build "$@"
    ;;
  soak)
    install_missing
    seconds=${2:-300}
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_SANITIZE=ON \
      -DESCAPE_BENCH=OFF >/dev/null
    cmake --build build-asan -j"$jobs" --target escape_soak
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ./build-asan/soak/escape_soak --seconds "$seconds"
    ;;
  fuzz)
    install_missing
    PACKAGES=(clang-14 libclang-rt-14-dev)
    install_missing
    ./fuzz/run.sh "${2:-60}"
    ;;
  *)
    echo "usage: ./build.sh play|test|bench|soak [SECONDS]|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
