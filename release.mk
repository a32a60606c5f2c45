# --- Releases ------------------------------------------------------------------------------
# make release         the release of the commit checked out in dist/: source archive, .deb,
#                      Windows zip and installer, the Qt DLLs' source, the zip's SPDX bill of
#                      materials, notes, the record of the build (.buildinfo), SHA256SUMS
#                      (scripts/release/release.sh). A release of version X is made from the
#                      commit tagged vX; any other commit gives X+git.<hash>, not a release.
# make release SIGN_KEY=<gpg key id>
#                      the same, with SHA256SUMS.asc, gpg's detached signature of SHA256SUMS
#                      Before it: make deb-test, deb-clean and deb-reprotest (debian.mk)
# make release-check   builds the release twice and compares; says what differs (diffoscope)
#                      and which packages differ between the two builds' records
# make release-check AGAINST=<published .buildinfo>
#                      builds the release once and compares it with a published record
.PHONY: release release-check release-deps
RELEASE_PACKAGES = git xz-utils dpkg-dev diffoscope-minimal devscripts gnupg python3
DIST ?= dist
SIGN_KEY ?=
AGAINST ?=
# The packages the release is built with, which its record lists with what they depend on.
RELEASE_ENV = BIDQUILL_BUILD_PACKAGES='$(sort $(BUILD_PACKAGES) $(WINDOWS_PACKAGES) $(RELEASE_PACKAGES) $(DEB_PACKAGES))'

release-deps: deps windows-deps deb-deps
	@scripts/install-deps.sh $(RELEASE_PACKAGES)

# Before the release, the Debian package's own checks (debian.mk): tested as installed
# (autopkgtest), built clean without network to the same bytes, reproducible under reprotest.
release: release-deps deb-test deb-clean deb-reprotest
	$(RELEASE_ENV) SIGN_KEY='$(SIGN_KEY)' scripts/release/release.sh $(DIST)

release-check: release-deps
	$(RELEASE_ENV) scripts/release/check.sh $(if $(AGAINST),--against '$(AGAINST)')
