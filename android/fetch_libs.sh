#!/usr/bin/env bash
# android/fetch_libs.sh [WORK_DIR]
# Places the sources of the libraries the game links where the Android build looks for them
# (app/jni/SDL, SDL_image, SDL_mixer, SDL_ttf, box2d, nlohmann_json, sqlite), at the versions
# the desktop build links: Debian's source packages (tools/debian_sources.sh, the same list
# the web build uses), unpacked once into WORK_DIR (default android/build/deps) and linked in.
# FreeType goes where SDL_ttf builds it from (SDL_ttf/external/freetype), and SQLite as its
# amalgamation. Debian's SDL package leaves out SDL's Java sources (android-project/): those
# are taken from SDL's release of the same version and checked against the digests below.
# Running it again changes nothing that is already in place.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
work=$(realpath -m "${1:-$here/build/deps}")
src="$work/src"
jni="$here/app/jni"
java="$here/app/src/main/java/org/libsdl/app"

source "$here/../tools/debian_sources.sh"

# SDL's Java side, at the release Debian's libsdl2 source package is cut from.
SDL_RELEASE=release-2.26.5
SDL_JAVA_URL="https://raw.githubusercontent.com/libsdl-org/SDL/$SDL_RELEASE/android-project/app/src/main/java/org/libsdl/app"
SDL_JAVA=(
  "e9d8b4edbf3821e366836c30c3f4746d915a5a765938181edae854b12cd975e9  HIDDevice.java"
  "0e14e6b42b933584fd57f0a5587449b11471e4b8ff32f432aaa347f9790e8631  HIDDeviceBLESteamController.java"
  "0b571eb0a49fb3a01505b5066b2e8d7aafa257cf1fa5393fca42a22bc5960cda  HIDDeviceManager.java"
  "a7107eab8cc1a298881b7dd16a68757fd84ac113ce8eb85e63e09b4885ce320f  HIDDeviceUSB.java"
  "50ae7a731a3440a56ad55f102532f60ca808ccc08b1234a7ad0e694b8a978644  SDL.java"
  "f89bac7a5abb01b64705514b3d9c84849713696d9f77c1003a39f0a17ca1e691  SDLActivity.java"
  "8fdaca7a124553dd358aab4887344d5d0d5de830001b0d5c02000b886e1cb937  SDLAudioManager.java"
  "88efa0131edc6566bed15b39239ffa0306124bdaeb078841f6485261fc9a5422  SDLControllerManager.java"
  "0c6fbdd942db85873758367ff1744fe5ce6ad64a981842af0a5e752e4a569fe8  SDLSurface.java"
)

link() {  # target, link name
  [ -d "$1" ] || { echo "android: $1 is missing" >&2; exit 1; }
  ln -sfn "$1" "$2"
}

place_sources() {
  link "$(debian_source_dir "$src" libsdl2)" "$jni/SDL"
  link "$(debian_source_dir "$src" libsdl2-image)" "$jni/SDL_image"
  link "$(debian_source_dir "$src" libsdl2-mixer)" "$jni/SDL_mixer"
  local ttf
  ttf=$(debian_source_dir "$src" libsdl2-ttf)
  mkdir -p "$ttf/external"
  link "$(debian_source_dir "$src" freetype)" "$ttf/external/freetype"
  link "$ttf" "$jni/SDL_ttf"
  link "$(debian_source_dir "$src" box2d)" "$jni/box2d"
  link "$(debian_source_dir "$src" nlohmann-json3)" "$jni/nlohmann_json"
  debian_sqlite_amalgamation "$src" "$work/sqlite"
  mkdir -p "$work/sqlite-amalgamation"
  cp "$work/sqlite/sqlite3.c" "$work/sqlite/sqlite3.h" "$work/sqlite-amalgamation/"
  link "$work/sqlite-amalgamation" "$jni/sqlite"
}

fetch_sdl_java() {
  mkdir -p "$java"
  local entry file
  for entry in "${SDL_JAVA[@]}"; do
    file=${entry##* }
    if ! (cd "$java" && echo "$entry" | sha256sum --check --status 2>/dev/null); then
      echo "android: fetching $file ($SDL_RELEASE)"
      curl -fsSL "$SDL_JAVA_URL/$file" -o "$java/$file.part"
      mv "$java/$file.part" "$java/$file"
    fi
  done
  (cd "$java" && printf '%s\n' "${SDL_JAVA[@]}" | sha256sum --check --quiet) ||
    { echo "android: SDL's Java sources differ from $SDL_RELEASE's" >&2; exit 1; }
}

debian_fetch_sources "$src" "$work/apt" android
place_sources
fetch_sdl_java
echo "android: the libraries' sources are in app/jni/, SDL's Java sources in app/src/main/java/org/libsdl/app/"
