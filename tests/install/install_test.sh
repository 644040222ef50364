#!/usr/bin/env bash
# Installs the game into a temporary root twice, with `cmake --install` (DESTDIR) and from the
# .deb that CPack makes, and plays the full-game script with each installed binary: it must
# find its installed content by itself and write nothing but its save store in the per-user
# data folder.
#   install_test.sh CMAKE CPACK BUILD_DIR SOURCE_DIR
set -euo pipefail
cmake=$1 cpack=$2 build=$3 source=$4
id=org.escape.Escape
script=$source/tests/scripts/full_game.script
expected=$source/tests/scripts/full_game.expected
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() { echo "install test: $*" >&2; exit 1; }

check_layout() {  # root
  local usr=$1/usr
  for f in bin/escape share/escape/content/settings.json share/escape/content/scenes/splash.json \
           share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
           share/icons/hicolor/scalable/apps/$id.svg; do
    [ -e "$usr/$f" ] || fail "$f is not installed"
  done
  for n in 16 24 32 48 64 128 256 512; do
    [ -e "$usr/share/icons/hicolor/${n}x$n/apps/$id.png" ] || fail "no ${n}x$n icon"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$usr/share/applications/$id.desktop" || fail "the .desktop file is refused"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
      fail "the metainfo is refused"
  fi
}

# Everything under a folder with its size, to tell whether a run wrote anything there.
listing() { (cd "$1" && find . -printf '%p %s\n' | sort); }

play_installed() {  # root, name
  local root=$1 home=$tmp/home-$2 work=$tmp/work-$2
  mkdir -p "$home" "$work"
  local before
  before=$(listing "$root")
  local actual
  actual=$(cd "$work" && env -u XDG_DATA_HOME HOME="$home" "$root/usr/bin/escape" --headless \
           --script "$script") || fail "$2: the installed binary failed the full-game script"
  diff -u "$expected" <(printf '%s\n' "$actual") || fail "$2: the full-game script printed something else"
  [ "$(listing "$root")" = "$before" ] || fail "$2: the run wrote into the installed tree"
  [ -z "$(ls -A "$work")" ] || fail "$2: the run wrote into its working folder: $(ls -A "$work")"
  [ -f "$home/.local/share/escape/save.db" ] || fail "$2: no save store in the per-user data folder"
  local outside
  outside=$(cd "$home" && find . -mindepth 1 -not -path ./.local -not -path ./.local/share \
            -not -path './.local/share/escape' -not -path './.local/share/escape/*')
  [ -z "$outside" ] || fail "$2: the run wrote outside the data folder: $outside"
  # The content it played is the installed one: without a scene the same run now fails.
  rm "$root/usr/share/escape/content/scenes/titel.json"
  if (cd "$work" && env -u XDG_DATA_HOME HOME="$home" "$root/usr/bin/escape" --headless \
      --script "$script" >/dev/null 2>&1); then
    fail "$2: the binary read some other content than the installed one"
  fi
}

DESTDIR=$tmp/root "$cmake" --install "$build" --prefix /usr >/dev/null
check_layout "$tmp/root"
play_installed "$tmp/root" destdir

"$cpack" -G DEB -B "$tmp/deb" --config "$build/CPackConfig.cmake" >/dev/null
deb=$(ls "$tmp"/deb/escape_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libbox2d2 \
         libsqlite3-0 libstdc++6 fonts-noto-cjk; do
  grep -q "\b$p\b" <<<"$depends" || fail "the package does not depend on $p: $depends"
done
dpkg-deb -x "$deb" "$tmp/debroot"
check_layout "$tmp/debroot"
play_installed "$tmp/debroot" deb
echo "installed and played: cmake --install and $(basename "$deb")"
