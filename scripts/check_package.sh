#!/usr/bin/env bash
# Proves that the Debian package works as a user gets it: builds it, checks it
# with lintian, desktop-file-validate and appstreamcli, installs it with apt
# (which fetches its dependencies), runs the installed program through the
# end-to-end window tests and purges it again, leaving nothing behind.
#
# Runs the end-to-end tests built in build/, so it comes after scripts/test.sh
# has built everything. Installs into the running system: use it on a machine
# or container that may be changed.
set -euo pipefail
cd "$(dirname "$0")/.."

exe=/usr/bin/tavimora-typing-tutor
app_id=org.tavimora.TypingTutor

fail() {
  echo "check_package: $*" >&2
  exit 1
}
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

scripts/package.sh
debs=(build/package/*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package in build/package/, found ${debs[*]}"
deb=${debs[0]}
pkg=$(dpkg-deb -f "$deb" Package)
echo "== checking $deb ($(du -k "$deb" | cut -f1) KB)"
dpkg-deb -f "$deb" Package Version Section Maintainer Depends

# Only the program's own files: anything else (a test, a static library, a
# header) means an install rule leaked in.
doc=./usr/share/doc/$pkg
expected=$(
  printf '%s\n' ./usr/bin/tavimora-typing-tutor \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
    "$doc/LICENSE" "$doc/OFL.txt" "$doc/copyright" "$doc/changelog.gz"
  for size in 16 22 24 32 48 64 128 256; do
    echo "./usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  done
)
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $6 }')
if [ "$(sort <<<"$expected")" != "$(sort <<<"$actual")" ]; then
  diff <(sort <<<"$expected") <(sort <<<"$actual") >&2 || true
  fail "the package's files differ from the expected ones (< expected, > in the package)"
fi

lintian --fail-on error "$deb" || fail "lintian found errors"

work=$(mktemp -d)
cleanup() {
  # An interrupted check must not leave the package installed.
  if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'installed'; then
    $sudo apt-get purge -y -q "$pkg" >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
dpkg-deb -x "$deb" "$work/root"
out=$(desktop-file-validate "$work/root/usr/share/applications/$app_id.desktop" 2>&1) || true
[ -z "$out" ] || fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net --no-color "$work/root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
  fail "appstreamcli: $out"
if grep -qE '^[EWI]: ' <<<"$out"; then fail "appstreamcli: $out"; fi
# The theme picks an icon by the folder's size, not the picture's.
for size in 16 22 24 32 48 64 128 256; do
  file "$work/root/usr/share/icons/hicolor/${size}x$size/apps/$app_id.png" | grep -q "PNG image data, $size x $size," ||
    fail "the ${size}x$size icon is not a $size px PNG"
done

echo "== installing"
if dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'installed'; then
  $sudo apt-get purge -y -q "$pkg"
fi
$sudo apt-get install -y -q --no-install-recommends "./$deb"
[ "$(dpkg-query -W -f='${Status}' "$pkg")" = "install ok installed" ] || fail "$pkg did not install"
[ -x "$exe" ] || fail "$exe is missing after installing"
files=$(dpkg -L "$pkg")

echo "== running $exe"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$work/runtime}
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
e2e="TAVIMORA_E2E_PROGRAM=$exe dbus-run-session -- xvfb-run -a -s '-screen 0 1920x1200x24 -noreset' build/tests/e2e/e2e_tests"

# This machine has every QML module installed for the build, so a module missing
# from Depends would go unnoticed. The QML engine opens modules by path at run
# time, which no tool can see in the executable; so where mount namespaces are
# allowed the tests run with the QML folder showing only what the packages in
# Depends install, as a clean machine would.
qml_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/qt6/qml
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//' | sort -u)
if unshare -m true 2>/dev/null; then
  mkdir "$work/qml"
  for p in $depends; do
    dpkg -L "$p" | { grep "^$qml_dir/" || true; } | while read -r f; do
      if [ -f "$f" ]; then
        mkdir -p "$work/qml/$(dirname "${f#"$qml_dir"/}")"
        cp -a "$f" "$work/qml/${f#"$qml_dir"/}"
      fi
    done
  done
  echo "QML modules visible: $(cd "$work/qml" && find . -name qmldir -printf '%h ' | sed 's|\./||g')"
  unshare -m bash -c "mount -t tmpfs tmpfs '$qml_dir' && cp -a '$work/qml/.' '$qml_dir/' && $e2e" ||
    fail "the end-to-end tests failed on $exe with only the QML modules of its Depends"
else
  echo "check_package: no mount namespaces here: the QML modules in Depends are not checked" >&2
  bash -c "$e2e" || fail "the end-to-end tests failed on $exe"
fi

echo "== purging"
$sudo apt-get purge -y -q "$pkg"
if dpkg -L "$pkg" >/dev/null 2>&1; then fail "dpkg still lists files of $pkg after purging"; fi
left=$(while read -r f; do
  if [ -e "$f" ] && ! [ -d "$f" ]; then echo "$f"; fi
done <<<"$files")
[ -z "$left" ] || fail "purging left files behind: $left"
[ ! -e "/usr/share/doc/$pkg" ] || fail "purging left /usr/share/doc/$pkg behind"
echo "== the package installs, runs and purges cleanly"
