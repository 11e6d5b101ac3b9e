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

# The libraries come from dpkg-shlibdeps; the serif faces are ours to name. Qt's translations
# are only recommended: the program runs without them.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in fonts-liberation fonts-freefont-ttf libqt6widgets6 libc6; do
    case ", $depends," in
        *", $package"[\ ,]*) ;;
        *) echo "Depends lacks $package"; exit 1 ;;
    esac
done
case ", $depends," in *qt6-translations-l10n*) echo "Depends names qt6-translations-l10n"; exit 1 ;; esac
recommends=$(dpkg-deb -f "$deb" Recommends)
for package in qt6-translations-l10n fonts-noto-cjk; do # Qt's texts, the Chinese face
    case ", $recommends," in
        *", $package,"*) ;;
        *) echo "Recommends lacks $package"; exit 1 ;;
    esac
done

# The description names the web page and every language the package has: Russian and one for
# each catalogue.
description=$(dpkg-deb -f "$deb" Description)
echo "$description" | grep -q '/usr/share/umbrett/umbrett.html' || { echo "no web page in the description"; exit 1; }
named=$(echo "$description" | tr '\n' ' ' | tr -s ' ' | sed -n 's/.*are in \(.*\)\. The program.*/\1/p' |
    sed 's/ and /, /' | tr ',' '\n' | grep -c .)
catalogues=$(ls "$source"/translations/umbrett_*.ts | wc -l)
[ "$named" -eq $((catalogues + 1)) ] ||
    { echo "the description names $named languages, the package has $((catalogues + 1))"; exit 1; }

# Built again later, with every file of the build newer and in another time zone: the same bytes.
sleep 1
find "$build" -type f -exec touch {} +
TZ=Asia/Almaty "$source/packaging/build-deb.sh" "$source" "$build" "$work/again" >/dev/null
cmp "$deb" "$work/again/$(basename "$deb")" || { echo "a second build gives another .deb"; exit 1; }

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
