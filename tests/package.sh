#!/bin/sh
# Builds the Debian package from a build tree, as `make package` does, and checks it with lintian.
set -eu
build=$1
cpack=${2:-cpack}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/umbrett_*.deb)

# The libraries come from dpkg-shlibdeps; the serif faces are ours to name.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation libqt6widgets6 libc6; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) echo "Depends lacks $package"; exit 1 ;;
    esac
done

# lintian warns that it runs as root, and fails on errors only.
lintian --fail-on error "$deb"
