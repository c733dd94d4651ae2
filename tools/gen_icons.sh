#!/usr/bin/env bash
# Renders the program icon data/varnix.svg into the PNG sizes of the hicolor icon theme, data/icons/<n>x<n>/varnix.png.
# The PNGs are committed like the rest of data/: the build embeds them as the window icon and installs them, so
# building needs no SVG renderer. Re-run after changing the SVG (needs rsvg-convert, Debian package librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/.."
command -v rsvg-convert >/dev/null || { echo "gen_icons: rsvg-convert is missing (apt install librsvg2-bin)" >&2; exit 1; }
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p "data/icons/${size}x${size}"
  rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio data/varnix.svg \
    --output "data/icons/${size}x${size}/varnix.png"
done
echo "gen_icons: data/icons/ written"
