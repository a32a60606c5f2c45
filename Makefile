# One-command set-up: `make run` opens the program, `make test` builds and runs every test.
# Every build tree is a CMake preset (CMakePresets.json); the default one is build/.
BUILD    := build
JOBS     ?= 2
# cmake --workflow takes no -j: its build and test steps read these.
export CMAKE_BUILD_PARALLEL_LEVEL := $(JOBS)
export CTEST_PARALLEL_LEVEL := $(JOBS)

# Debian packages: what building and running the program needs (make run); what the tests,
# the benchmarks and the package need besides (make test).
RUN_PACKAGES   = cmake ninja-build g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev \
                 fonts-liberation2 qt6-l10n-tools gettext
BUILD_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core dpkg-dev
TEST_PACKAGES  = xvfb xauth x11-utils desktop-file-utils appstream lintian groff-base \
                 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus xdotool weston qt6-wayland \
                 dunst libnotify-bin openbox qt6-translations-l10n locales devscripts gnupg \
                 debian-keyring osslsigncode gcc-mingw-w64-x86-64 openssl zip unzip valgrind
# make run: a build tree of its own with the program alone (preset run: no tests, no benchmarks).
RUN_BUILD := build-run

# The version every build says and every artefact is named with: version.sh's for the commit
# checked out (the project's for the commit tagged v<version>, <version>+git.<hash> for any
# other), as make release names it; given to each configure (the CMake cache keeps the last).
BIDQUILL_VERSION := $(shell scripts/release/version.sh $(CURDIR) 2>/dev/null | sed -n 's/^version=//p')
VERSION_CACHE     = $(if $(BIDQUILL_VERSION),-DBIDQUILL_VERSION=$(BIDQUILL_VERSION))

.PHONY: all deps test-deps configure build test check run bench clean

all: build

deps:
	@scripts/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@scripts/install-deps.sh $(TEST_PACKAGES)

configure: deps
	@cmake --preset default $(VERSION_CACHE) >/dev/null

build: configure
	@cmake --build --preset default -j$(JOBS)

# deb-test: the Debian package built (make deb) and tested as installed by autopkgtest
# (debian.mk).
test: test-deps build test-sanitize cross-test cross-test-i686 cross-test-windows deb-test
	ctest --preset default -j$(JOBS)

# The quick inner loop: the default tree alone, set up (packages, configure) only when it is not
# configured yet, then built and its tests run. make test runs these and every other tree's.
check:
	@[ -f $(BUILD)/CMakeCache.txt ] || $(MAKE) --no-print-directory test-deps configure
	@cmake --build --preset default -j$(JOBS)
	ctest --preset default -j$(JOBS)

# Builds the program, the launcher's defaults and nothing else, and starts it through the
# launcher with ARGS (make run ARGS=debug).
run:
	@scripts/run.sh --check-display
	@scripts/install-deps.sh $(RUN_PACKAGES)
	@cmake --preset run $(VERSION_CACHE) >/dev/null
	@cmake --build --preset run -j$(JOBS)
	@scripts/run.sh $(RUN_BUILD) $(ARGS)

bench: build bench-startup
	scripts/bid_bench.sh $(BUILD)

clean:
	rm -rf build build-*

# --- Reliability: sanitizers, aarch64, i686, fuzzing, soak ----------------------------------
.PHONY: test-sanitize cross-test cross-deps cross-test-i686 fuzz fuzz-deps soak
FUZZ_BUILD     := build-fuzz
FUZZ_SECONDS   ?= 60
SOAK_COUNT     ?= 100000000

# The core's and the window's tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (preset sanitize); any report fails the run. The vptr check is off: it probes memory through
# a pipe, which fails in the test children that run with no file handles left (RLIMIT_NOFILE)
# and then reports every object as having an invalid vptr.
test-sanitize: test-deps
	cmake --workflow --preset sanitize

cross-deps:
	@scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user

# The core's tests built for aarch64 (long double of 113 bits) and run under qemu.
cross-test: cross-deps
	cmake --workflow --preset aarch64

# The same for 32-bit x86 (-m32, where the compiler may keep values in x87 registers),
# under qemu-i386. (g++-12-multilib, not g++-multilib: that one conflicts with the aarch64 cross
# compiler, and installing either would remove the other.)
cross-test-i686: deps
	@scripts/install-deps.sh g++-12-multilib qemu-user
	cmake --workflow --preset i686

fuzz-deps: deps
	@scripts/install-deps.sh clang libclang-rt-14-dev

# Each libFuzzer target for FUZZ_SECONDS from the committed seed corpus, built in the preset
# fuzz's tree (FUZZ_BUILD).
fuzz: fuzz-deps
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j$(JOBS)
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# CalculateBid against the hardware's long double for SOAK_COUNT random inputs.
soak: configure
	@cmake --build $(BUILD) -j$(JOBS) --target bid_soak
	$(BUILD)/tests/reliability/bid_soak $(SOAK_COUNT)

# The window rendered in a real X window under Xvfb, for the README.
.PHONY: screenshot
screenshot: test-deps build
	@LANG=C.UTF-8 scripts/screenshot.sh $(BUILD) docs/screenshot.png
	@LANG=C.UTF-8 QT_SCALE_FACTOR=2 scripts/screenshot.sh $(BUILD) docs/screenshot@2x.png
	@LANG=C.UTF-8 WINDOW=factors scripts/screenshot.sh $(BUILD) docs/screenshot-factors.png
	@for language in de_DE:de pl_PL:pl; do \
		LANG=$${language%:*}.UTF-8 scripts/screenshot.sh $(BUILD) docs/screenshot-$${language#*:}.png && \
		LANG=$${language%:*}.UTF-8 WINDOW=factors scripts/screenshot.sh $(BUILD) \
			docs/screenshot-factors-$${language#*:}.png; \
	done

# --- Start-up benchmark ---------------------------------------------------------------------
.PHONY: bench-startup
STARTUP_ROUNDS  ?= 30
STARTUP_PACKAGES = xvfb xauth x11-apps galculator libx11-dev libxdamage-dev python3 valgrind

# The program's start-up time and memory beside the toolkit's floor for its window, an empty
# Qt window, xcalc and galculator, under a private Xvfb, STARTUP_ROUNDS rounds interleaved;
# first each window's instructions to its first paint beside its floor's (callgrind). Both
# parts run; the target fails when either misses a budget.
bench-startup: deps
	@scripts/install-deps.sh $(STARTUP_PACKAGES)
	@$(MAKE) --no-print-directory build
	@status=0; bench/startup/startup_count.sh $(BUILD) || status=1; \
	bench/startup/startup_bench.sh $(BUILD) $(STARTUP_ROUNDS) || status=1; exit $$status

# The instruction count alone.
.PHONY: bench-count
bench-count: deps
	@scripts/install-deps.sh $(STARTUP_PACKAGES)
	@$(MAKE) --no-print-directory build
	bench/startup/startup_count.sh $(BUILD)

# --- Mutation check (by hand, never part of make test) --------------------------------------
.PHONY: mutate
# Each deliberate fault of tests/mutation/mutants.txt alone, in a copy of the tree under
# build-mutate/src/ built by the preset mutate: rebuilt and run against the suites; prints
# killed or survived for each.
mutate: test-deps
	scripts/mutate.py

include windows.mk
include debian.mk
include release.mk
