#!/bin/sh
# Builds the Debian package as a distribution would: a build tree of its own, compiled with
# dpkg-buildflags' hardening flags (fortify, stack protector, relro, bind-now, PIE), then CPack.
# Usage: packaging/build-deb.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR
set -eu
source=$(cd "$1" && pwd)
build=$2
output=$3
mkdir -p "$build" "$output"
# As Debian's tools do: the package's time stamps are those of its latest changelog entry, so that
# any two builds of one commit give the same .deb.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source/packaging/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH

flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
# CMake reads the compiler flags from the environment when a tree is first configured.
CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" LDFLAGS="$(flags LDFLAGS)" \
    cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DUMBRETT_PACKAGE=ON >"$build/configure.log" 2>&1 || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" >"$build/build.log" 2>&1 ||
    { cat "$build/build.log"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$output" >"$build/cpack.log" 2>&1 ||
    { cat "$build/cpack.log"; exit 1; }
ls "$output"/umbrett_*.deb
