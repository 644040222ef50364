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
# ./build.sh packages VERB     print the Debian packages VERB installs, one a line
set -euo pipefail
cd "$(dirname "$0")"

# One list per need; each verb installs the lists it uses (packages_for), so a player's
# machine gets no test or web tools. `./build.sh packages VERB` prints a verb's list.
BUILD_TOOLS=(cmake g++ make pkg-config python3)
GAME_LIBS=(libsqlite3-dev nlohmann-json3-dev libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev
  libsdl2-ttf-dev libbox2d-dev)
FONTS=(fonts-noto-cjk fonts-dejavu-core)
TEST_LIBS=(libgtest-dev libgmock-dev)
BENCH_LIBS=(libbenchmark-dev)
DISPLAY_TOOLS=(xvfb xauth)  # the window tests and benchmarks run under xvfb-run
# Remaking and checking the content: rasterised drawings, reduced palettes, pixel comparison,
# the country list, the font subset.
CONTENT_TOOLS=(librsvg2-bin pngquant iso-codes python3-fonttools)
PACKAGE_TOOLS=(dpkg-dev desktop-file-utils appstream)  # the .deb and its checked files
# Debian's sources (apt-get source needs dpkg-dev), sqlite's configure (tcl), the compiler.
WEB_TOOLS=(dpkg-dev emscripten tcl ninja-build nodejs)
WEB_TEST_TOOLS=(chromium)
# The Android side this machine checks: the JNI bridges (JDK), the native sources compiled
# with clang 14 and libc++ 14.
ANDROID_CHECK_TOOLS=(default-jdk-headless clang-14 libc++-14-dev libc++abi-14-dev)
FUZZ_TOOLS=(clang-14 libclang-rt-14-dev)
FORMAT_TOOLS=(clang-format)

packages_for() {  # verb -> its packages, one a line
  local lists
  case "$1" in
    play) lists="BUILD_TOOLS GAME_LIBS FONTS" ;;
    test) lists="BUILD_TOOLS GAME_LIBS FONTS TEST_LIBS BENCH_LIBS DISPLAY_TOOLS CONTENT_TOOLS
                 PACKAGE_TOOLS WEB_TOOLS WEB_TEST_TOOLS ANDROID_CHECK_TOOLS" ;;
    bench) lists="BUILD_TOOLS GAME_LIBS FONTS TEST_LIBS BENCH_LIBS DISPLAY_TOOLS" ;;
    soak) lists="BUILD_TOOLS GAME_LIBS FONTS TEST_LIBS" ;;
    fuzz) lists="BUILD_TOOLS GAME_LIBS FONTS TEST_LIBS FUZZ_TOOLS" ;;
    web | serve-web) lists="BUILD_TOOLS WEB_TOOLS" ;;
    format) lists="FORMAT_TOOLS" ;;
    *) echo "build.sh: no package list for '$1'" >&2; return 2 ;;
  esac
  local list
  for list in $lists; do
    local -n packages=$list
    printf '%s\n' "${packages[@]}"
  done | awk '!seen[$0]++'
}

install_missing() {  # verb
  local wanted missing=()
  mapfile -t wanted < <(packages_for "$1")
  for p in "${wanted[@]}"; do
    installed "$p" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

installed() {  # package...
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || return 1
  done
}

# `play` installs no test or benchmark libraries, so it builds the tests and benchmarks only
# where they are installed already: a developer's build/ keeps them, a player's goes without.
built_where_installed() {  # option, package...
  local option=$1; shift
  if installed "$@"; then echo "-D$option=ON"; else echo "-D$option=OFF"; fi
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
    install_missing play
    configure_and_build build "$(built_where_installed ESCAPE_TESTS "${TEST_LIBS[@]}")" \
      "$(built_where_installed ESCAPE_BENCH "${BENCH_LIBS[@]}")"
    shift
    exec ./build/escape "$@"
    ;;
  test)
    install_missing test
    configure_and_build build-asan -DESCAPE_SANITIZE=ON -DESCAPE_BENCH=OFF -DESCAPE_TESTS=ON
    echo "== tests with AddressSanitizer and UndefinedBehaviorSanitizer =="
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir build-asan --output-on-failure -j"$jobs"
    configure_and_build build -DESCAPE_TESTS=ON -DESCAPE_BENCH=ON
    echo "== web page =="
    build_web
    echo "== tests =="
    ctest --test-dir build --output-on-failure -j"$jobs"
    ;;
  bench)
    install_missing bench
    configure_and_build build -DCMAKE_BUILD_TYPE=Release -DESCAPE_BENCH=ON
    shift
    ./bench/run.sh build "$@"
    ;;
  soak)
    install_missing soak
    seconds=${2:-300}
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_SANITIZE=ON \
      -DESCAPE_BENCH=OFF >/dev/null
    cmake --build build-asan -j"$jobs" --target escape_soak
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ./build-asan/soak/escape_soak --seconds "$seconds"
    ;;
  fuzz)
    install_missing fuzz
    ./fuzz/run.sh "${2:-60}"
    ;;
  web)
    install_missing web
    build_web
    echo "the page is in build-web/site/"
    ;;
  serve-web)
    install_missing serve-web
    build_web
    exec node web/serve.mjs build-web/site "${2:-8080}"
    ;;
  format)
    install_missing format
    if [ "${2:-}" = "--check" ]; then
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    else
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
    fi
    ;;
  packages)
    packages_for "${2:-}"
    ;;
  *)
    echo "usage: ./build.sh play|test|bench|soak [SECONDS]|fuzz [SECONDS]|web|serve-web [PORT]|format [--check]|packages VERB" >&2
    exit 2
    ;;
esac
