#!/usr/bin/env bash
# Installs the build into a scratch root and validates the menu entry and the AppStream
# metadata there; builds the Debian package, checks its file list and its dependencies,
# and runs pelmora-admin from the unpacked package.
# Usage: check_package.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
desktop-file-validate "$work/root/usr/share/applications/com.quarv.pelmora.desktop"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/com.quarv.pelmora.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb="$(ls "$work"/package/*.deb)"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
expected=(
  ./usr/bin/pelmora
  ./usr/bin/pelmora-admin
  ./usr/share/applications/com.quarv.pelmora.desktop
  ./usr/share/metainfo/com.quarv.pelmora.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/com.quarv.pelmora.svg
  ./usr/share/man/man1/pelmora.1.gz
  ./usr/share/man/man1/pelmora-admin.1.gz
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/com.quarv.pelmora.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/files" || fail "$file is not in $(basename "$deb")"
done

# dpkg-shlibdeps found the Qt libraries the programs link, and the platform plugin
# that no library dependency names is there too.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6core6 libqt6widgets6 libc6 qt6-qpa-plugins; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

dpkg-deb -x "$deb" "$work/unpacked"
answer="$("$work/unpacked/usr/bin/pelmora-admin" --version)"
[ "$answer" = "pelmora-admin $version" ] || fail "pelmora-admin --version said: $answer"
echo "package $(basename "$deb") passed: ${#expected[@]} files, Depends: $depends"
