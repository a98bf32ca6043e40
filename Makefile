# Drives CMake: `make run` builds when needed and starts the program,
# `make test` builds and runs every test.
BUILD ?= build
CMAKE ?= cmake
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build run test bench install package windows test-windows clean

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

# Installs under PREFIX, below DESTDIR when that is given:
#   make install DESTDIR=/tmp/x PREFIX=/usr
PREFIX ?= /usr/local
install: build
	DESTDIR="$(DESTDIR)" $(CMAKE) --install $(BUILD) --prefix "$(PREFIX)"

# The Debian package, orvantide_<version>_<arch>.deb, in the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

# Windows: orvantide.exe cross-compiled with mingw-w64, statically linked so
# that it runs on a bare Windows; `make test-windows` runs the end-to-end
# dialogue tests against it under Wine, expecting CRLF line ends.
WINDOWS_BUILD ?= build-windows
WINE_ENV = WINEPREFIX="$(abspath $(WINDOWS_BUILD))/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

windows:
	@command -v x86_64-w64-mingw32-g++-posix >/dev/null || { echo "make windows: the mingw-w64" \
	  "compiler is missing: install the Debian package g++-mingw-w64-x86-64-posix" >&2; exit 1; }
	$(CMAKE) -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DORVANTIDE_TESTS=OFF -DORVANTIDE_BENCHMARKS=OFF >/dev/null
	$(CMAKE) --build $(WINDOWS_BUILD) -j $(JOBS)
	@echo "built $(WINDOWS_BUILD)/orvantide.exe"

test-windows: windows build
	@command -v wine >/dev/null || { echo "make test-windows: Wine is missing: install the" \
	  "Debian packages wine64 and wine" >&2; exit 1; }
	@$(GTEST_FOUND) || { echo "make test-windows: GoogleTest is missing: install the Debian" \
	  "package libgtest-dev" >&2; exit 1; }
	@[ -d "$(WINDOWS_BUILD)/wine" ] || $(WINE_ENV) wineboot -i >/dev/null 2>&1
	$(WINE_ENV) ORVANTIDE_LINE_END=crlf \
	  ORVANTIDE_PROGRAM="wine $(abspath $(WINDOWS_BUILD))/orvantide.exe" \
	  $(BUILD)/tests/orvantide_end_to_end_tests --gtest_filter='ProgramDialogue.*'

# Speed and memory against references measured in the same run.
bench: build
	bench/run

clean:
	rm -rf $(BUILD)
