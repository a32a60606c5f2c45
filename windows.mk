# --- Windows: built here with MinGW-w64, run and tested under Wine --------------------------
# make windows         Qt for Windows (cache), the programs (bidquill.exe, bidquill-factors.exe,
#                      bidquill-settings.exe), the zip and the installer in $(WINDOWS_OUT),
#                      named with the commit's version as make release names it
#                      (bidquill-1.0.0+git.<hash>-windows-x86_64.zip for an untagged commit)
# make windows WINDOWS_CERT=<certificate, PEM> WINDOWS_KEY=<its key, PEM>
#                      [WINDOWS_TIMESTAMP=<RFC 3161 time-stamping address>]
#                      the same with the programs, the installer and its uninstaller signed
#                      (Authenticode, scripts/windows/authenticode.sh); unsigned by default
# make test-windows    all of that, then every Windows test under Wine: core, record files, the
#                      command, the widget suites, the programs from the zip in real windows,
#                      in English and in German, the installer
# make test            runs cross-test-windows: when Qt for Windows is at hand (the cache, or the
#                      prebuilt archive, which unpacks in seconds), the core, record-file and
#                      command tests, the programs' resources, the licences in the zip, the
#                      calculator and the factors window from the zip in real windows (in
#                      English and in German) and the installer; else the core, record-file and command tests only, and says
#                      so. The long widget suites under Wine stay in make test-windows.
.PHONY: windows windows-deps windows-qt windows-build test-windows test-windows-core \
        test-windows-program cross-test-windows screenshot-windows

WINDOWS_PACKAGES   = mingw-w64 wine wine64 googletest cmake ninja-build binutils zip unzip nsis \
                     xz-utils xvfb xauth xdotool xclip fonts-liberation2 icoutils python3 \
                     qt6-translations-l10n locales osslsigncode
# Authenticode signing, for make windows and make release: the certificate (with its chain)
# and the key, PEM files, and an optional time-stamping address.
WINDOWS_CERT      ?=
WINDOWS_KEY       ?=
WINDOWS_TIMESTAMP ?=
WINDOWS_SIGNING    = BIDQUILL_WINDOWS_CERT='$(WINDOWS_CERT)' BIDQUILL_WINDOWS_KEY='$(WINDOWS_KEY)' \
                     BIDQUILL_WINDOWS_TIMESTAMP='$(WINDOWS_TIMESTAMP)'
WINDOWS_SCREENSHOT_PACKAGES = x11-apps netpbm
# The build trees are the presets windows-core and windows (CMakePresets.json).
WINDOWS_CORE_BUILD  = build-windows-core
WINDOWS_BUILD       = build-windows
WINDOWS_OUT        ?= $(WINDOWS_BUILD)/dist
WINDOWS_QT          = $(shell scripts/windows/build-qt.sh --prefix 2>/dev/null)
WINDOWS_QT_AT_HAND  = $(shell scripts/windows/build-qt.sh --at-hand 2>/dev/null)
# This commit's (older commits' files may lie beside them).
WINDOWS_ZIP         = $(WINDOWS_OUT)/bidquill-$(or $(BIDQUILL_VERSION),*)-windows-x86_64.zip
WINDOWS_SETUP       = $(WINDOWS_OUT)/bidquill-$(or $(BIDQUILL_VERSION),*)-windows-x86_64-setup.exe

windows-deps:
	@scripts/install-deps.sh $(WINDOWS_PACKAGES)

# Unpacks the prebuilt Qt beside the repository if it is there, else builds it (about 50 min).
windows-qt: windows-deps
	@scripts/windows/build-qt.sh >/dev/null

# The programs and what the packer needs; the tests are built by test-windows.
windows-build: windows-qt
	@BIDQUILL_QT_PREFIX=$(WINDOWS_QT) cmake --preset windows $(VERSION_CACHE) >/dev/null
	@cmake --build --preset windows -j$(JOBS) --target windows_programs

windows: windows-build
	$(WINDOWS_SIGNING) scripts/windows/pack.sh $(WINDOWS_BUILD) $(WINDOWS_QT) $(WINDOWS_OUT)

test-windows: windows
	@cmake --build --preset windows -j$(JOBS)
	scripts/windows/wine-test.sh $(WINDOWS_BUILD) -j$(JOBS)
	QT_PREFIX=$(WINDOWS_QT) tests/release/licences_check.sh $(WINDOWS_ZIP)
	tests/windows/window_check.sh $(WINDOWS_ZIP)
	tests/windows/factors_window_check.sh $(WINDOWS_ZIP)
	tests/windows/language_check.sh $(WINDOWS_ZIP)
	tests/windows/installer_check.sh $(WINDOWS_SETUP) $(WINDOWS_ZIP)

# What make test runs of the Windows programs: their resources, read from the .exe files, the
# licences in the zip, the calculator and the factors window from the zip in real windows
# under Wine, in English and in German, and the installer.
test-windows-program: windows
	ctest --test-dir $(WINDOWS_BUILD) -L release --output-on-failure
	QT_PREFIX=$(WINDOWS_QT) tests/release/licences_check.sh $(WINDOWS_ZIP)
	tests/windows/window_check.sh $(WINDOWS_ZIP)
	tests/windows/factors_window_check.sh $(WINDOWS_ZIP)
	tests/windows/language_check.sh $(WINDOWS_ZIP)
	tests/windows/installer_check.sh $(WINDOWS_SETUP) $(WINDOWS_ZIP)

# The core's tests, the Windows record-file layer's and the command's, without Qt.
test-windows-core: windows-deps
	@cmake --preset windows-core $(VERSION_CACHE) >/dev/null
	@cmake --build --preset windows-core -j$(JOBS)
	scripts/windows/wine-test.sh $(WINDOWS_CORE_BUILD) -j$(JOBS)

cross-test-windows: windows-deps test-windows-core
	@if [ -n "$(WINDOWS_QT_AT_HAND)" ]; then \
	    $(MAKE) --no-print-directory test-windows-program && \
	    echo "The Windows widget suites under Wine run in 'make test-windows'."; \
	else \
	    echo "The Windows program not tested: Qt for Windows is neither in $(WINDOWS_QT) nor at hand as a prebuilt archive; 'make test-windows' builds it (about 50 minutes) and tests it."; \
	fi

# The program and the factors window from the zip in their real windows under Wine, to
# docs/screenshot-windows.png and docs/screenshot-factors-windows.png.
screenshot-windows: windows
	@scripts/install-deps.sh $(WINDOWS_SCREENSHOT_PACKAGES)
	tests/windows/window_check.sh $(WINDOWS_ZIP) docs/screenshot-windows.png
	tests/windows/factors_window_check.sh $(WINDOWS_ZIP) docs/screenshot-factors-windows.png
