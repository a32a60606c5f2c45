# --- Releases ------------------------------------------------------------------------------
# make release         the release of the commit checked out in dist/: source archive, .deb,
#                      Windows zip and installer, the Qt DLLs' source, the zip's SPDX bill of
#                      materials, notes, the record of the build (.buildinfo), SHA256SUMS
#                      (scripts/release/release.sh). A release of version X is made from the
#                      commit tagged vX; any other commit gives X+git.<hash>, not a release.
# make release SIGN_KEY=<gpg key id>
#                      the same, with SHA256SUMS.asc, gpg's detached signature of SHA256SUMS
#                      Before it: make deb-clean, deb-test and deb-reprotest (debian.mk)
# make release WINDOWS_CERT=<certificate, PEM> WINDOWS_KEY=<its key, PEM>
#              [WINDOWS_TIMESTAMP=<RFC 3161 time-stamping address>]
#                      the same, with the Windows programs, the installer and its uninstaller
#                      signed (Authenticode); unsigned by default. Both signings go together.
# make release-check   builds the release twice and compares; says what differs (diffoscope)
#                      and which packages differ between the two builds' records; with
#                      WINDOWS_CERT and WINDOWS_KEY, both builds signed, the Windows files
#                      compared with their signatures removed
# make release-check AGAINST=<published .buildinfo>
#                      builds the release once and compares it with a published record
.PHONY: release release-check release-deps
RELEASE_PACKAGES = git xz-utils dpkg-dev diffoscope-minimal devscripts gnupg python3 \
                   debian-keyring gpgv
DIST ?= dist
SIGN_KEY ?=
AGAINST ?=
# The packages the release is built with, which its record lists with what they depend on.
RELEASE_ENV = BIDQUILL_BUILD_PACKAGES='$(sort $(BUILD_PACKAGES) $(WINDOWS_PACKAGES) $(RELEASE_PACKAGES) $(DEB_PACKAGES))'

release-deps: deps windows-deps deb-deps
	@scripts/install-deps.sh $(RELEASE_PACKAGES)

# Before the release, the Debian package's own checks (debian.mk): built clean without network
# to the same bytes (which may make build-deb/ again, with the archive's packages), then that
# package tested as installed (autopkgtest), and reproducible under reprotest.
release: release-deps deb-clean deb-test deb-reprotest
	$(RELEASE_ENV) $(WINDOWS_SIGNING) SIGN_KEY='$(SIGN_KEY)' scripts/release/release.sh $(DIST)

release-check: release-deps
	$(RELEASE_ENV) $(WINDOWS_SIGNING) scripts/release/check.sh $(if $(AGAINST),--against '$(AGAINST)')
