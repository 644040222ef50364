#!/usr/bin/env bash
# Installs the Debian tools that the rooms' tools (tools/make_room1.py) draw pictures with.
set -euo pipefail
need=()
for p in librsvg2-bin pngquant; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
