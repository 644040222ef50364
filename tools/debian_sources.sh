# Sourced by the scripts that build the game's libraries from source for a port without
# Debian's binary packages (web/build_libs.sh, android/fetch_libs.sh): the one list of source
# packages, at the versions the desktop build links, and how they are fetched.
#
# The sources are Debian's source packages, fetched with `apt-get source` through a private
# sources list (the machine's own list may have no deb-src lines).
#
#   debian_fetch_sources SRC_DIR APT_DIR LABEL   unpack every package missing from SRC_DIR
#   debian_source_dir SRC_DIR PACKAGE            the unpacked folder of PACKAGE (or nothing)
#   debian_sqlite_amalgamation SRC_DIR WORK_DIR  sqlite3.c and sqlite3.h generated in WORK_DIR

# SDL2 and its add-ons, FreeType (for SDL2_ttf), Box2D, SQLite, nlohmann_json.
DEBIAN_SOURCES=(libsdl2 libsdl2-image libsdl2-mixer libsdl2-ttf freetype box2d sqlite3 nlohmann-json3)

debian_apt_opts() {  # apt dir -> the options that keep apt to the private list
  printf '%s\n' -o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$1/parts" \
    -o "Dir::State::Lists=$1/lists" -o "Dir::Cache=$1/cache"
}

# deb-src entries for the Debian archives the machine installs binary packages from (other
# repositories, such as a vendor's, often publish no sources).
debian_write_sources_list() {  # apt dir, label
  local apt_dir=$1 label=$2 f
  rm -rf "$apt_dir/parts"
  mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] && grep -qi '^URIs:.*debian' "$f" || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/parts/$(basename "$f")"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    grep -Ei '^deb [^#]*debian' "$f" | sed 's/^deb /deb-src /' >>"$apt_dir/parts/from-lists.list" || true
  done
  [ -n "$(cat "$apt_dir"/parts/* 2>/dev/null)" ] ||
    { echo "$label: no Debian apt sources to take deb-src entries from" >&2; exit 1; }
}

debian_source_dir() {  # src dir, package -> its unpacked folder
  find "$1" -maxdepth 1 -mindepth 1 -type d -name "$2-[0-9]*" | head -n1
}

debian_fetch_sources() {  # src dir, apt dir, label
  local src=$1 apt_dir=$2 label=$3 missing=() p
  mkdir -p "$src"
  for p in "${DEBIAN_SOURCES[@]}"; do
    [ -n "$(debian_source_dir "$src" "$p")" ] || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "$label: fetching Debian sources: ${missing[*]}"
  debian_write_sources_list "$apt_dir" "$label"
  local opts
  mapfile -t opts < <(debian_apt_opts "$apt_dir")
  apt-get "${opts[@]}" update -qq
  (cd "$src" && apt-get "${opts[@]}" source -qq "${missing[@]}" >/dev/null 2>"$apt_dir/source.log") ||
    { cat "$apt_dir/source.log" >&2; exit 1; }
}

# SQLite's source package holds the full tree, not the amalgamation the ports compile: it is
# generated on the host (needs tclsh).
debian_sqlite_amalgamation() {  # src dir, work dir
  local work=$2
  [ -e "$work/sqlite3.c" ] && [ -e "$work/sqlite3.h" ] && return 0
  mkdir -p "$work"
  (cd "$work" && "$(debian_source_dir "$1" sqlite3)/configure" >configure.log 2>&1 &&
    make sqlite3.c >make.log 2>&1) || { tail -n 40 "$work"/*.log >&2; exit 1; }
}
