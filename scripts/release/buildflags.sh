#!/usr/bin/env bash
# The compiler and linker flags the Debian package is built with: dpkg-buildflags' defaults
# (-O2, stack protector, _FORTIFY_SOURCE, format checks, relro) with BIND_NOW as well, without
# its file-path maps (release.sh maps its scratch folder itself).
# Usage: buildflags.sh cxx     the C++ compiler's flags (CXXFLAGS and CPPFLAGS)
#        buildflags.sh ld      the linker's flags
set -euo pipefail
export DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath,-fixdebugpath"
unset DEB_CXXFLAGS_APPEND DEB_CPPFLAGS_APPEND DEB_LDFLAGS_APPEND DEB_BUILD_OPTIONS \
    DEB_CXXFLAGS_SET DEB_CPPFLAGS_SET DEB_LDFLAGS_SET DEB_CXXFLAGS_PREPEND DEB_CPPFLAGS_PREPEND \
    DEB_LDFLAGS_PREPEND DEB_CXXFLAGS_STRIP DEB_CPPFLAGS_STRIP DEB_LDFLAGS_STRIP
case ${1:-} in
cxx) echo "$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" ;;
ld) dpkg-buildflags --get LDFLAGS ;;
*)
    echo "usage: buildflags.sh cxx|ld" >&2
    exit 2
    ;;
esac
