#!/usr/bin/env bash
# web/build_libs.sh BUILD_DIR
# Builds the libraries the game links (SDL2, SDL2_image, SDL2_mixer, SDL2_ttf with FreeType,
# Box2D, SQLite, nlohmann_json) for the browser, as static libraries in BUILD_DIR/prefix.
# The sources are Debian's source packages (tools/debian_sources.sh), fetched once. Each
# library is built once: a stamp in BUILD_DIR/stamps marks it done, so later builds only relink the game.
# Every library is cut down to what the game uses: PNG pictures, WAV effects and OGG music,
# one TrueType/OpenType font without shaping, no joystick, haptics or threads.
set -euo pipefail

build=$(realpath -m "$1")
src="$build/src"
prefix="$build/prefix"
stamps="$build/stamps"
apt_dir="$build/apt"
jobs=$(nproc 2>/dev/null || echo 2)
mkdir -p "$src" "$prefix" "$stamps"

# The source packages and how they are fetched, shared with the Android build.
source "$(dirname "$0")/../tools/debian_sources.sh"

source_dir() {  # package -> its unpacked folder
  debian_source_dir "$src" "$1"
}

# One CMake library into the prefix, once.
cmake_lib() {  # name, source folder, cmake options...
  local name=$1 dir=$2; shift 2
  [ -e "$stamps/$name" ] && return 0
  echo "web: building $name"
  local started=$SECONDS
  emcmake cmake -S "$dir" -B "$build/libs/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$build/libs-$name.log" 2>&1 ||
    { tail -n 40 "$build/libs-$name.log" >&2; exit 1; }
  cmake --build "$build/libs/$name" -j"$jobs" >>"$build/libs-$name.log" 2>&1 &&
    cmake --install "$build/libs/$name" >>"$build/libs-$name.log" 2>&1 ||
    { tail -n 40 "$build/libs-$name.log" >&2; exit 1; }
  touch "$stamps/$name"
  echo "web: $name took $((SECONDS - started)) s"
}

# SQLite's amalgamation, compiled for the browser without threads or extension loading.
build_sqlite() {
  [ -e "$stamps/sqlite3" ] && return 0
  echo "web: building sqlite3"
  local work="$build/libs/sqlite3"
  mkdir -p "$prefix/include" "$prefix/lib"
  debian_sqlite_amalgamation "$src" "$work"
  emcc -O2 -c "$work/sqlite3.c" -o "$work/sqlite3.o" -DSQLITE_THREADSAFE=0 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 -DSQLITE_DQS=0
  emar rcs "$prefix/lib/libsqlite3.a" "$work/sqlite3.o"
  cp "$work/sqlite3.h" "$prefix/include/"
  touch "$stamps/sqlite3"
}

# The static builds name their targets NAME::NAME-static; the game links NAME::NAME, as the
# desktop's shared packages call them.
add_plain_target_names() {
  local pkg config
  for pkg in SDL2 SDL2_image SDL2_mixer SDL2_ttf; do
    config="$prefix/lib/cmake/$pkg/${pkg}Config.cmake"
    grep -q "plain target name" "$config" && continue
    printf '%s\n' "# plain target name for the static library" \
      "if(TARGET $pkg::$pkg-static AND NOT TARGET $pkg::$pkg)" \
      "  add_library($pkg::$pkg INTERFACE IMPORTED)" \
      "  set_target_properties($pkg::$pkg PROPERTIES INTERFACE_LINK_LIBRARIES $pkg::$pkg-static)" \
      "endif()" >>"$config"
  done
}

main() {
  debian_fetch_sources "$src" "$apt_dir" web
  cmake_lib nlohmann_json "$(source_dir nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON
  build_sqlite
  cmake_lib box2d "$(source_dir box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF \
    -DBOX2D_BUILD_DOCS=OFF
  cmake_lib sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF \
    -DSDL_HIDAPI=OFF -DSDL_POWER=OFF -DSDL_FILE=ON -DSDL_FILESYSTEM=ON
  cmake_lib freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  cmake_lib sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SAVE=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
    -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
  # Its package file asks for libpng whatever decoder it was built with; stb_image needs none.
  sed -i 's/^\( *\)find_dependency(PNG)/\1# decoded by stb_image: no libpng/' \
    "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  cmake_lib sdl2_mixer "$(source_dir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
  cmake_lib sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
  add_plain_target_names
}

main
