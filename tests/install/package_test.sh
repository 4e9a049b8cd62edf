#!/usr/bin/env bash
# Builds the Debian package of the build and checks it as a maintainer
# would: its control fields (name, version, the libraries the program links
# and the font package it reads), its file list against the install (the
# program in /usr/games, the manual page and changelog gzipped), lintian
# with no error (warnings are printed), and the packaged program starting
# from its unpacked tree.
#   package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ostrel-package.XXXXXX")
trap '[[ -n ${KEEP:-} ]] || rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || fail "$tool is missing (dpkg-dev)"
done

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.txt" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.txt")"
debs=("$work"/pkg/*.deb)
[[ ${#debs[@]} -eq 1 ]] || fail "not one package: ${debs[*]}"
deb=${debs[0]}
version=$("$build/ostrel" --version | awk '{print $2}')
arch=$(dpkg --print-architecture)
[[ $(basename "$deb") == "ostrel_${version}_${arch}.deb" ]] || fail "package file $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == ostrel ]] || fail "Package: $(field Package)"
[[ $(field Version) == "$version" ]] || fail "Version: $(field Version), not $version"
[[ $(field Architecture) == "$arch" ]] || fail "Architecture: $(field Architecture)"
[[ $(field Section) == games ]] || fail "Section: $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
depends=$(field Depends)
# One dependency for each shared library the program links, and the fonts.
for package in 'libsdl2-2\.0-0' 'libgif[0-9]+' 'zlib1g' 'libc6' 'console-data'; do
  grep -qE "(^|, )$package( \(|,|$)" <<<"$depends" || fail "Depends has no $package: $depends"
done

# The same files as an install under /usr, as Debian lays them out.
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/root" && find . -type f | sed -e 's#^\./usr/bin/#./usr/games/#' \
   -e 's#/man6/ostrel\.6$#/man6/ostrel.6.gz#' -e 's#/doc/ostrel/changelog$#/doc/ostrel/changelog.gz#' |
   sort) >"$work/installed.txt"
dpkg-deb -x "$deb" "$work/unpacked"
(cd "$work/unpacked" && find . -type f | sort) >"$work/packaged.txt"
diff "$work/installed.txt" "$work/packaged.txt" || fail "the package's files differ from the install"
(cd "$work/root/usr/share/ostrel" && sha256sum *) >"$work/scenario.txt"
(cd "$work/unpacked/usr/share/ostrel" && sha256sum -c --quiet "$work/scenario.txt") ||
  fail "the packaged scenario differs from the installed one"
for gz in usr/share/man/man6/ostrel.6.gz usr/share/doc/ostrel/changelog.gz; do
  gzip -t "$work/unpacked/$gz" || fail "$gz is not gzip"
done
zcat "$work/unpacked/usr/share/doc/ostrel/changelog.gz" | head -1 | grep -q "^ostrel ($version)" ||
  fail "the changelog's first entry is not version $version"

# The packaged program finds its scenario from /usr/games as from /usr/bin.
mkdir -p "$work/play"
printf 'key Enter\nwait 0.3\ndump started.json\nkey Esc\nwait 0.3\nkey Enter\n' >"$work/play/s.txt"
(cd "$work/play" && XDG_DATA_HOME=$work/xdg "$work/unpacked/usr/games/ostrel" --script s.txt \
   >out.txt 2>&1) || fail "the packaged program: $(cat "$work/play/out.txt")"
[[ -f $work/play/started.json ]] || fail "the packaged program did not start a game"

command -v lintian >/dev/null || fail "lintian is missing"
status=0
lintian --no-tag-display-limit --fail-on error "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -E '^W: ' "$work/lintian.txt" | sed 's/^/lintian warning: /' || true
[[ $status -eq 0 ]] || fail "lintian (status $status): $(cat "$work/lintian.txt")"
echo "package test passed: $(basename "$deb"), Depends: $depends"
