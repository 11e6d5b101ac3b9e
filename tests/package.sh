#!/bin/sh
# Builds the Debian package as `make package` does, into a tree of its own, and checks it with
# lintian at its most pedantic: no tag at all, of any level.
# Usage: tests/package.sh SOURCE_DIR PACKAGE_BUILD_DIR
set -eu
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$source/packaging/build-deb.sh" "$source" "$build" "$work" >/dev/null
deb=$(ls "$work"/umbrett_*.deb)

# The libraries come from dpkg-shlibdeps; the serif faces and Qt's translations are ours to name.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation qt6-translations-l10n libqt6widgets6 libc6; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) echo "Depends lacks $package"; exit 1 ;;
    esac
done

# Built with the distribution's hardening flags: what lintian checks, read off the binary too.
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/bin/umbrett"
readelf -d "$program" | grep -q 'BIND_NOW' || { echo "no bind-now"; exit 1; }
readelf -l "$program" | grep -q 'GNU_RELRO' || { echo "no relro"; exit 1; }
readelf -h "$program" | grep -q 'DYN' || { echo "not PIE"; exit 1; }
nm -D "$program" | grep -q '__stack_chk_fail' || { echo "no stack protector"; exit 1; }

# lintian warns on stderr that it runs as root; every tag it prints goes to stdout.
tags=$(lintian -I --pedantic "$deb" 2>/dev/null)
if [ -n "$tags" ]; then
    echo "$tags"
    exit 1
fi
