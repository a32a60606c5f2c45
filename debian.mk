# --- The Debian package ---------------------------------------------------------------------
# make deb             the source package and the binary packages of the commit checked out,
#                      in build-deb/: scripts/debian/source.sh makes the source package from
#                      the source archive (version.sh's version), dpkg-buildpackage builds it
#                      (scripts/debian/build.sh), lintian checks both (scripts/debian/lint.sh)
# make package         the same (the one way a .deb is made)
# make deb-test        autopkgtest (debian/tests) on build-deb/'s package, installed on this
#                      machine (the null runner; run as root, the tests make an ordinary user)
# make deb-clean       the source package built again in a minimal Debian 12 system made on
#                      the spot, without network (scripts/debian/clean-build.sh), into
#                      build-deb-clean/; its .debs must be build-deb/'s, byte for byte. Where
#                      this machine's build packages are older than the archive's, they are
#                      first brought to the versions the clean build used
#                      (scripts/debian/match-build-packages.sh) and build-deb/ made again
# make deb-reprotest   reprotest on the source package under every variation that applies,
#                      against build-deb/ as the ordinary build
#                      (scripts/debian/reprotest.sh)
.PHONY: deb package deb-deps deb-test deb-clean deb-reprotest
DEB_BUILD      := build-deb
DEB_CLEAN      := build-deb-clean
DEB_ARCH        = $(shell dpkg-architecture -q DEB_HOST_ARCH 2>/dev/null || echo amd64)
# What building the source package needs (its Build-Depends) and what checks it.
DEB_PACKAGES   = debhelper dpkg-dev devscripts lintian cmake ninja-build gettext qt6-base-dev \
                 qt6-l10n-tools git xz-utils
DEB_TEST_PACKAGES = autopkgtest at-spi2-core dbus gir1.2-atspi-2.0 python3-pyatspi xauth \
                 xdotool xvfb x11-utils
DEB_CLEAN_PACKAGES = mmdebstrap util-linux
DEB_REPROTEST_PACKAGES = reprotest faketime disorderfs diffoscope-minimal locales sudo acl

deb-deps:
	@scripts/install-deps.sh $(DEB_PACKAGES)

deb: deb-deps
	@rm -rf $(DEB_BUILD)
	scripts/debian/source.sh . $(DEB_BUILD)
	JOBS=$(JOBS) scripts/debian/build.sh $(DEB_BUILD)/bidquill_*.dsc $(DEB_BUILD)
	scripts/debian/lint.sh $(DEB_BUILD)/bidquill_*.dsc $(DEB_BUILD)/bidquill_*_$(DEB_ARCH).deb
	scripts/debian/fields.sh $(DEB_BUILD)/bidquill_*_$(DEB_ARCH).deb \
		"$$(scripts/release/version.sh . | sed -n 's/^version=//p')"

package: deb

deb-test: deb
	@scripts/install-deps.sh $(DEB_TEST_PACKAGES)
	scripts/debian/autopkgtest.sh $(DEB_BUILD)

deb-clean: deb
	@scripts/install-deps.sh $(DEB_CLEAN_PACKAGES)
	@rm -rf $(DEB_CLEAN)
	JOBS=$(JOBS) scripts/debian/clean-build.sh $(DEB_BUILD)/bidquill_*.dsc $(DEB_CLEAN)
	@changed=$$(scripts/debian/match-build-packages.sh \
	    $(DEB_CLEAN)/bidquill_*_$(DEB_ARCH).buildinfo) || exit 1; \
	if [ -n "$$changed" ]; then \
	    echo "This machine's build packages taken to the clean build's versions:" $$changed; \
	    echo "The ordinary build again, with them:"; \
	    $(MAKE) --no-print-directory deb; \
	fi
	scripts/debian/compare.sh $(DEB_BUILD) $(DEB_CLEAN)

deb-reprotest: deb
	@scripts/install-deps.sh $(DEB_REPROTEST_PACKAGES)
	scripts/debian/reprotest.sh $(DEB_BUILD)/bidquill_*.dsc $(DEB_BUILD)
