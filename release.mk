# --- Releases ------------------------------------------------------------------------------
# make release         the release of the commit checked out in dist/: source archive, .deb,
#                      Windows zip and installer, the Qt DLLs' source, notes, SHA256SUMS
#                      (scripts/release/release.sh)
# make release-check   builds the release twice and compares; says what differs (diffoscope)
.PHONY: release release-check release-deps
RELEASE_PACKAGES = git xz-utils dpkg-dev diffoscope-minimal
DIST ?= dist

release-deps: deps windows-deps
	@scripts/install-deps.sh $(RELEASE_PACKAGES)

release: release-deps
	scripts/release/release.sh $(DIST)

release-check: release-deps
	scripts/release/check.sh
