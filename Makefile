# Drives CMake: `make run` builds when needed and starts the program,
# `make test` builds and runs every test.
BUILD ?= build
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench clean

all: build

$(BUILD)/CMakeCache.txt:
	@command -v $(CMAKE) >/dev/null || { echo "make: cmake is missing: install the Debian package cmake" >&2; exit 1; }
	@command -v g++ >/dev/null || { echo "make: g++ is missing: install the Debian package g++" >&2; exit 1; }
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/CMakeCache.txt
	$(CMAKE) --build $(BUILD) -j $(JOBS)

run: $(BUILD)/CMakeCache.txt
	@$(CMAKE) --build $(BUILD) -j $(JOBS) --target orvantide >/dev/null
	@$(BUILD)/orvantide

GTEST_FOUND = grep -q '^ORVANTIDE_GTEST_FOUND:INTERNAL=YES' $(BUILD)/CMakeCache.txt

test: build
	@$(GTEST_FOUND) || { $(CMAKE) $(BUILD) >/dev/null 2>&1 && $(CMAKE) --build $(BUILD) -j $(JOBS); }
	@$(GTEST_FOUND) || { \
	  echo "make test: GoogleTest is missing: install the Debian package libgtest-dev" \
	       "(apt-get install libgtest-dev), then run make test again" >&2; exit 1; }
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Speed and memory against references measured in the same run.
bench: build
	bench/run

clean:
	rm -rf $(BUILD)
