# One-command set-up: `make run` opens the program, `make test` builds and runs every test.
BUILD    ?= build
JOBS     ?= 2
GENERATOR = $(if $(shell command -v ninja 2>/dev/null),-G Ninja,)

# Debian packages the build and the tests need.
BUILD_PACKAGES = cmake ninja-build g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
                 qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core
TEST_PACKAGES  = xvfb xauth x11-utils

.PHONY: all deps test-deps configure build test run bench clean

all: build

deps:
	@scripts/install-deps.sh $(BUILD_PACKAGES)

test-deps: deps
	@scripts/install-deps.sh $(TEST_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: test-deps build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

run: build
	@scripts/run.sh $(BUILD)

bench: build
	$(BUILD)/bench/bid_benchmark

clean:
	rm -rf $(BUILD)
