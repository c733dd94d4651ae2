#!/usr/bin/env bash
# Installs the Debian packages Varnix needs to build, run and test.
# Idempotent: when everything is present it only runs dpkg-query and returns.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  # the formatting check of CI
  clang-format
  qt6-base-dev qt6-base-dev-tools
  libhangul-dev libhangul-data libespeak-ng-dev libpcaudio-dev libxdo-dev libx11-dev libxkbcommon-dev libgl-dev
  libicu-dev libbenchmark-dev
  # fonts: Hangul, Japanese and phonetic glyphs; Symbola for the dingbats of the symbol library that no other
  # font draws (✅ ✊ ✨ ❌ ➕ ➰ ➿ …)
  fonts-nanum fonts-noto-cjk fonts-sil-charis fonts-noto-core fonts-symbola
  # the Korean voice of the speech synthesiser
  espeak-ng-data
  # Qt's own Japanese translation for the standard dialogs
  qt6-translations-l10n
  # running and testing on a virtual X11 desktop
  xvfb xauth openbox xclip xdotool x11-utils unrtf
  # data generators
  unicode-data python3 bzip2
  # content types of sound files (a word book may only start audio files)
  shared-mime-info
  # the reference of the word search benchmark
  ripgrep
  # the Debian package and its checks: cpack's dependency scan, the desktop entry, the AppStream data, the icons
  dpkg-dev file lintian desktop-file-utils appstream librsvg2-bin
  # the start-up benchmark's window probe (paint reports)
  libxdamage-dev
  # checking the HTML candidate table pages
  tidy
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "Varnix: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
  fi
fi
echo "Varnix: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=900 update -qq
$SUDO apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
