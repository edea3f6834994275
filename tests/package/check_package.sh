#!/usr/bin/env bash
# Installs the build into a scratch root and validates the menu entry and the AppStream
# metadata there; builds the Debian package, checks its file list, its dependencies, its
# description, its copyright file and its purge script, and runs pelmora-admin from the
# unpacked package.
# Usage: check_package.sh BUILD_DIR VERSION SYSTEM_CONFIG_DIR SYSTEM_CONFIG_IS_SCRATCH
set -euo pipefail
build="$1"
version="$2"
system_config="$3"
system_config_is_scratch="$4"
for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
# Not even a hint (such as one about more than one main category).
for entry in com.quarv.pelmora com.quarv.pelmora.class; do
  report="$(desktop-file-validate "$work/root/usr/share/applications/$entry.desktop" 2>&1)" ||
    fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate: $report"
done
appstreamcli validate --no-net "$work/root/usr/share/metainfo/com.quarv.pelmora.metainfo.xml"

(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) ||
  { cat "$work/cpack.log"; fail "cpack -G DEB"; }
deb="$(ls "$work"/package/*.deb)"
dpkg-deb -c "$deb" | awk '{print $6}' >"$work/files"
expected=(
  ./usr/bin/pelmora
  ./usr/bin/pelmora-admin
  ./usr/bin/pelmora-class
  ./usr/share/applications/com.quarv.pelmora.desktop
  ./usr/share/applications/com.quarv.pelmora.class.desktop
  ./usr/share/metainfo/com.quarv.pelmora.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/com.quarv.pelmora.svg
  ./usr/share/man/man1/pelmora.1.gz
  ./usr/share/man/man1/pelmora-admin.1.gz
  ./usr/share/man/man1/pelmora-class.1.gz
  ./usr/share/doc/pelmora/copyright
)
for size in 16 24 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/com.quarv.pelmora.png")
done
for file in "${expected[@]}"; do
  grep -qxF "$file" "$work/files" || fail "$file is not in $(basename "$deb")"
done

# dpkg-shlibdeps found the libraries the programs link (Qt's, and minizip, with which
# pelmora-admin reads an answer key workbook), and the library the program
# opens for a workbook (libxlsxwriter) and the platform plugin, which no linked library
# names, are there too.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6core6 libqt6widgets6 libxlsxwriter4 libminizip1 libc6 qt6-qpa-plugins; do
  [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

# The summary once, then the long description as a paragraph: each line indented by
# one space, none by two (which shows a line as preformatted text).
dpkg-deb -f "$deb" Description >"$work/description"
summary="$(sed -n 1p "$work/description")"
[ "$summary" = "simulated UV-Vis absorption experiment for chemistry students" ] ||
  fail "Description's summary: $summary"
dpkg-deb -I "$deb" control | awk -v summary="$summary" '
  /^Description:/ { inside = 1; next }
  inside && /^[^ ]/ { inside = 0 }
  inside { lines++; if ($0 ~ /^  /) bad = bad "\n  preformatted: " $0 }
  inside && index($0, summary) { bad = bad "\n  repeats the summary: " $0 }
  END { if (!lines) bad = bad "\n  no long description"; if (bad) { print bad; exit 1 } }
' || fail "the package's long description"

dpkg-deb -x "$deb" "$work/unpacked"

# The copyright file in Debian's machine-readable format: the format line, a Files
# paragraph for everything with its copyright holder, and a licence with its text.
copyright="$work/unpacked/usr/share/doc/pelmora/copyright"
[ "$(sed -n 1p "$copyright")" = \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file does not start with its Format line"
awk '
  /^Files: \*$/ { files = 1 }
  files && /^Copyright: .*Quarv Limited/ { holder = 1 }
  files && /^License: [^ ]+$/ { licence = 1; next }
  licence && /^ [^ ]/ { text = 1 }
  END { exit !(files && holder && licence && text) }
' "$copyright" || fail "the copyright file lacks Files: *, Copyright, License or its text"

# Purging the package removes the system-wide settings; removing it keeps them.
dpkg-deb -e "$deb" "$work/control"
postrm="$work/control/postrm"
[ -x "$postrm" ] || fail "the package has no executable postrm"
sh -n "$postrm" || fail "postrm is not a valid shell script"
settings="$system_config/Quarv/Pelmora.ini"
grep -qF "$settings" "$postrm" || fail "postrm does not name $settings"
if [ "$system_config_is_scratch" = 1 ] && [ ! -e "$system_config/Quarv" ]; then
  # This build's own folder, empty at the start and left so.
  made_folder=0
  [ -d "$system_config" ] || { mkdir -p "$system_config"; made_folder=1; }
  cleanup_settings() {
    rm -rf "$system_config/Quarv"
    [ "$made_folder" = 0 ] || rmdir "$system_config"
  }
  trap 'cleanup_settings; rm -rf "$work"' EXIT
  mkdir "$system_config/Quarv"
  echo "[Supervisor]" >"$settings"
  "$postrm" remove
  [ -f "$settings" ] || fail "postrm remove deleted $settings"
  "$postrm" purge
  [ ! -e "$settings" ] || fail "postrm purge left $settings"
  [ ! -e "$system_config/Quarv" ] || fail "postrm purge left the empty $system_config/Quarv"
  mkdir "$system_config/Quarv"
  touch "$system_config/Quarv/Other.ini"
  "$postrm" purge
  [ -f "$system_config/Quarv/Other.ini" ] || fail "postrm purge removed another program's file"
fi

answer="$("$work/unpacked/usr/bin/pelmora-admin" --version)"
[ "$answer" = "pelmora-admin $version" ] || fail "pelmora-admin --version said: $answer"
# The class window's menu entry starts the program the package installs.
grep -qxF "Exec=pelmora-class" "$work/unpacked/usr/share/applications/com.quarv.pelmora.class.desktop" ||
  fail "the class window's menu entry does not start pelmora-class"
answer="$(QT_QPA_PLATFORM=offscreen "$work/unpacked/usr/bin/pelmora-class" --version)"
[ "$answer" = "pelmora-class $version" ] || fail "pelmora-class --version said: $answer"
echo "package $(basename "$deb") passed: ${#expected[@]} files, Depends: $depends"
