#!/usr/bin/env bash
# ./build.sh play   install what is missing, build, start the game
# ./build.sh test   install what is missing, build (plain and with sanitizers), run all tests
# ./build.sh bench  install what is missing, build, run the benchmarks
# ./build.sh soak [SECONDS]  random play from a first run under the sanitizers (default 300 s)
# ./build.sh fuzz [SECONDS]  build the fuzz targets with clang and run each (default 60 s each)
# ./build.sh web    install what is missing, build the web page into build-web/site/
# ./build.sh serve-web [PORT]  build the web page and serve it on 127.0.0.1 (default 8080)
# ./build.sh format [--check]  format the C++ sources as .clang-format says (--check: only list
#                              the files that differ, and fail if there are any)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  cmake g++ make pkg-config python3
  libsqlite3-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libbox2d-dev
  fonts-noto-cjk fonts-dejavu-core iso-codes librsvg2-bin python3-fonttools
  xvfb xauth clang-format
  pngquant netpbm
  dpkg-dev desktop-file-utils appstream
  emscripten tcl ninja-build nodejs chromium
  default-jdk-headless
  clang-14 libc++-14-dev libc++abi-14-dev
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

# The web page: the libraries from Debian's sources once (web/build_libs.sh keeps them in
# build-web/deps), then the game. Debian's emscripten runs its tools with the machine's node,
# which finds the modules they need there.
build_web() {
  export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
  web/build_libs.sh build-web/deps
  local prefix=$PWD/build-web/deps/prefix
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DESCAPE_BENCH=OFF \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" >/dev/null
  cmake --build build-web -j"$jobs"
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
    echo "== web page =="
    build_web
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
  web)
    install_missing
    build_web
    echo "the page is in build-web/site/"
    ;;
  serve-web)
    install_missing
    build_web
    exec node web/serve.mjs build-web/site "${2:-8080}"
    ;;
  format)
    install_missing
    if [ "${2:-}" = "--check" ]; then
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    else
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
    fi
    ;;
  *)
    echo "usage: ./build.sh play|test|bench|soak [SECONDS]|fuzz [SECONDS]|web|serve-web [PORT]|format [--check]" >&2
    exit 2
    ;;
esac
