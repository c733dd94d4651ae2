#!/usr/bin/env bash
# The Debian package, built from this build tree with cpack: its dependencies come from the linked libraries and
# name the fonts; everything goes under /usr; installed into a temporary root with dpkg -x, the program answers
# --version and --help there without a display; the desktop entry and the AppStream data validate; lintian finds
# no error (its warnings are printed).
#
# usage: package.sh <cpack> <CPackConfig.cmake>
set -u
CPACK=$1
CONFIG=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli lintian; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# The build tree may look for its data elsewhere than /usr/share (the test's build does); nothing here depends on
# that place.
VARNIX_PACKAGE_ANY_DATA_DIR=1 "$CPACK" -G DEB --config "$CONFIG" -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack failed"; }
deb=$(ls "$WORK"/out/varnix_*.deb 2>/dev/null | head -n1)
[ -n "$deb" ] || fail "cpack made no package"
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The speech libraries are opened at run time: the linker does not see them, the package must still name them.
for wanted in 'libqt6widgets6' 'libqt6gui6' 'libqt6core6' 'libhangul1' 'libxdo3' 'libx11-6' 'libc6' \
              'libespeak-ng1' 'libpcaudio0' 'fonts-nanum' 'fonts-noto-cjk' 'fonts-sil-charis | fonts-noto-core' \
              'fonts-symbola' 'qt6-translations-l10n'; do
  case ", $depends," in *", $wanted"[\ ,]*) ;; *) fail "Depends lacks $wanted";; esac
done

# Everything under /usr, and the pieces of a desktop application present.
outside=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$')
[ -z "$outside" ] || fail "files outside /usr: $outside"
dpkg-deb -x "$deb" "$WORK/root"
for path in usr/bin/varnix usr/share/applications/varnix.desktop usr/share/icons/hicolor/scalable/apps/varnix.svg \
            usr/share/icons/hicolor/48x48/apps/varnix.png usr/share/icons/hicolor/256x256/apps/varnix.png \
            usr/share/man/man1/varnix.1.gz usr/share/doc/varnix/copyright usr/share/doc/varnix/changelog.gz \
            usr/share/Quillmoor/Varnix/Help/index.html usr/share/Quillmoor/Varnix/Tbl/DBPhonet.csv; do
  [ -f "$WORK/root/$path" ] || fail "the package lacks /$path"
done
metainfo=$(ls "$WORK"/root/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
[ -n "$metainfo" ] || fail "the package has no AppStream data"

# The installed program, with no display of any kind.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/root/usr/bin/varnix" --version)
status=$?
[ "$status" -eq 0 ] || fail "the installed varnix --version ended with $status"
[ "$version" = "Varnix $(dpkg-deb -f "$deb" Version)" ] || fail "the installed varnix --version says '$version'"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$WORK/root/usr/bin/varnix" --help | grep -q '使い方' ||
  fail "the installed varnix --help prints no help"
echo "ok: the installed program answers: $version"

# The AppStream screenshots are the guide's pictures, published below the web address: each must be in the guide.
shots=$(sed -n 's#.*<image[^>]*>[^<]*/\(Help/pictures/[^<]*\)</image>.*#\1#p' "$metainfo")
[ -n "$shots" ] || fail "the AppStream data names no screenshot of the guide"
for shot in $shots; do
  [ -f "$WORK/root/usr/share/Quillmoor/Varnix/$shot" ] || fail "the screenshot $shot is not in the guide"
done
desktop-file-validate "$WORK/root/usr/share/applications/varnix.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
echo "ok: the desktop entry and the AppStream data validate"

lintian --fail-on error "$deb" >"$WORK/lintian.log" 2>&1
status=$?
grep -v '^running with root' "$WORK/lintian.log"
[ "$status" -eq 0 ] || fail "lintian reports errors"
echo "ok: lintian reports no error"
echo "PASS"
