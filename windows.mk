# --- Windows: built here with MinGW-w64, run and tested under Wine --------------------------
# make windows         Qt for Windows (cache), bidquill.exe, the zip and the installer in $(WINDOWS_OUT)
# make test-windows    all of that, then every Windows test under Wine: core, record files,
#                      the widget suites, the program from the zip in a real window, the installer
# make test            runs cross-test-windows: the above when the Qt cache is there, else the
#                      core and record-file tests only, and says so
.PHONY: windows windows-deps windows-qt windows-build test-windows test-windows-core \
        cross-test-windows screenshot-windows

WINDOWS_PACKAGES   = mingw-w64 wine wine64 googletest cmake ninja-build binutils zip unzip nsis \
                     xz-utils xvfb xauth xdotool xclip fonts-liberation2
WINDOWS_SCREENSHOT_PACKAGES = x11-apps netpbm
# The build trees are the presets windows-core and windows (CMakePresets.json).
WINDOWS_CORE_BUILD  = build-windows-core
WINDOWS_BUILD       = build-windows
WINDOWS_OUT        ?= $(WINDOWS_BUILD)/dist
WINDOWS_QT          = $(shell scripts/windows/build-qt.sh --prefix 2>/dev/null)

windows-deps:
	@scripts/install-deps.sh $(WINDOWS_PACKAGES)

# Unpacks the prebuilt Qt beside the repository if it is there, else builds it (about 50 min).
windows-qt: windows-deps
	@scripts/windows/build-qt.sh >/dev/null

windows-build: windows-qt
	@BIDQUILL_QT_PREFIX=$(WINDOWS_QT) cmake --preset windows >/dev/null
	@cmake --build --preset windows -j$(JOBS)

windows: windows-build
	scripts/windows/pack.sh $(WINDOWS_BUILD) $(WINDOWS_QT) $(WINDOWS_OUT)

test-windows: windows
	scripts/windows/wine-test.sh $(WINDOWS_BUILD) -j$(JOBS)
	tests/windows/window_check.sh $(WINDOWS_OUT)/bidquill-*-windows-x86_64.zip
	tests/windows/installer_check.sh $(WINDOWS_OUT)/bidquill-*-windows-x86_64-setup.exe

# The core's tests and the Windows record-file layer's, without Qt.
test-windows-core: windows-deps
	@cmake --preset windows-core >/dev/null
	@cmake --build --preset windows-core -j$(JOBS)
	scripts/windows/wine-test.sh $(WINDOWS_CORE_BUILD) -j$(JOBS)

cross-test-windows: windows-deps
	@if [ -d "$(WINDOWS_QT)" ]; then \
	    $(MAKE) --no-print-directory test-windows; \
	else \
	    $(MAKE) --no-print-directory test-windows-core && \
	    echo "Windows window tests not run: Qt for Windows is not in $(WINDOWS_QT); 'make test-windows' builds it and runs them."; \
	fi

# The program from the zip in its real window under Wine, to docs/screenshot-windows.png.
screenshot-windows: windows
	@scripts/install-deps.sh $(WINDOWS_SCREENSHOT_PACKAGES)
	tests/windows/window_check.sh $(WINDOWS_OUT)/bidquill-*-windows-x86_64.zip docs/screenshot-windows.png
