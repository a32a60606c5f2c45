# One-command set-up: `make run` opens the program, `make test` builds and runs every test.
BUILD    ?= build
JOBS     ?= 2
GENERATOR = $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)

# Debian packages: what building and running the program needs (make run); what the tests,
# the benchmarks and the package need besides (make test).
RUN_PACKAGES   = cmake ninja-build g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev \
                 fonts-liberation2
BUILD_PACKAGES = $(RUN_PACKAGES) libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core dpkg-dev
TEST_PACKAGES  = xvfb xauth x11-utils desktop-file-utils appstream lintian \
                 at-spi2-core python3-pyatspi gir1.2-atspi-2.0 dbus xdotool
# make run: a build tree of its own with the program alone (no tests, no benchmarks).
RUN_BUILD ?= build-run

.PHONY: all deps test-deps configure build test run package bench clean

all: build

deps:
	@scripts/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@scripts/install-deps.sh $(TEST_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: test-deps build test-sanitize cross-test cross-test-i686
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Builds the program, the launcher's defaults and nothing else, and starts it through the
# launcher with ARGS (make run ARGS=debug).
run:
	@scripts/run.sh --check-display
	@scripts/install-deps.sh $(RUN_PACKAGES)
	@cmake -S . -B $(RUN_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DBIDQUILL_BUILD_TESTS=OFF -DBIDQUILL_BUILD_BENCH=OFF >/dev/null
	@cmake --build $(RUN_BUILD) -j$(JOBS)
	@scripts/run.sh $(RUN_BUILD) $(ARGS)

# The Debian package, in the build directory.
package: build
	cd $(BUILD) && cpack -G DEB

bench: build bench-startup
	scripts/bid_bench.sh $(BUILD)

clean:
	rm -rf $(BUILD)

# --- Reliability: sanitizers, aarch64, fuzzing, soak ---------------------------------------
.PHONY: test-sanitize cross-test cross-deps fuzz fuzz-deps soak
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS  = -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all \
                  -fno-omit-frame-pointer
AARCH64_BUILD  ?= build-aarch64
FUZZ_BUILD     ?= build-fuzz
FUZZ_SECONDS   ?= 60
SOAK_COUNT     ?= 100000000

# The core's and the window's tests built with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report fails the run. (The packaging tests check the install, not the code: left out.) The vptr check is off: it probes memory through a pipe, which fails in the
# test children that run with no file handles left (RLIMIT_NOFILE) and then reports every
# object as having an invalid vptr.
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DBIDQUILL_BUILD_UI=ON -DBIDQUILL_BUILD_BENCH=OFF \
	    -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
	    UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS) -LE packaging

cross-deps:
	@scripts/install-deps.sh g++-aarch64-linux-gnu qemu-user

# The core's tests built for aarch64 (long double of 113 bits) and run under qemu-user.
cross-test: cross-deps
	scripts/cross-test.sh scripts/toolchains/aarch64-linux-gnu.cmake $(AARCH64_BUILD) $(JOBS)

fuzz-deps: deps
	@scripts/install-deps.sh clang libclang-rt-14-dev

# Each libFuzzer target for FUZZ_SECONDS from the committed seed corpus.
fuzz: fuzz-deps
	@cmake -S fuzz -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build $(FUZZ_BUILD) -j$(JOBS)
	scripts/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The same for 32-bit x86 (-m32, where the compiler may keep values in x87 registers),
# under qemu-i386.
.PHONY: cross-test-i686
I686_BUILD ?= build-i686
cross-test-i686: deps
	@scripts/install-deps.sh g++-multilib qemu-user
	scripts/cross-test.sh scripts/toolchains/i686-linux-gnu.cmake $(I686_BUILD) $(JOBS)

# CalculateBid against the hardware's long double for SOAK_COUNT random inputs.
soak: configure
	@cmake --build $(BUILD) -j$(JOBS) --target bid_soak
	$(BUILD)/tests/reliability/bid_soak $(SOAK_COUNT)

# The window rendered in a real X window under Xvfb, for the README.
.PHONY: screenshot
screenshot: test-deps build
	@scripts/screenshot.sh $(BUILD) docs/screenshot.png
	@QT_SCALE_FACTOR=2 scripts/screenshot.sh $(BUILD) docs/screenshot@2x.png

# --- Start-up benchmark ---------------------------------------------------------------------
.PHONY: bench-startup
STARTUP_ROUNDS  ?= 30
STARTUP_PACKAGES = xvfb xauth x11-apps galculator libx11-dev libxdamage-dev python3

# The program's start-up time and memory beside the toolkit's floor for its window, an empty
# Qt window, xcalc and galculator, under a private Xvfb, STARTUP_ROUNDS rounds interleaved.
bench-startup: deps
	@scripts/install-deps.sh $(STARTUP_PACKAGES)
	@$(MAKE) --no-print-directory build
	bench/startup/startup_bench.sh $(BUILD) $(STARTUP_ROUNDS)
