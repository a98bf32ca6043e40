# Drives CMake: `make run` builds when needed and starts the program,
# `make test` builds and runs every test. Every path may contain blanks.
BUILD ?= build
CMAKE ?= cmake

# Jobs: make's own -jN when given, else JOBS, else every core.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MAKE_JOBS = $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS)))
BUILD_JOBS = $(if $(MAKE_JOBS),$(MAKE_JOBS),$(JOBS))
# CMake's own make gets the job count, not this make's job server.
CMAKE_BUILD = env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL $(CMAKE) --build

.PHONY: all configure build run test bench install package dist windows test-windows \
	arm64 armhf test-arm64 test-armhf package-arm64 package-armhf wasi web test-wasi test-web clean

# Everything built carries one time stamp, so that the same sources give the
# same bytes: the last commit's time in a git checkout, else the date of the
# latest entry of the changelog (a tree unpacked from a source tarball).
IN_GIT_CHECKOUT = [ "$$(git rev-parse --show-toplevel 2>/dev/null)" = "$$(pwd -P)" ]
ifndef SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH := $(shell if $(IN_GIT_CHECKOUT); then git log -1 --format=%ct; \
  else date -d "$$(sed -n 's/^ -- .*>  //p' CHANGELOG | head -n 1)" +%s; fi)
endif
export SOURCE_DATE_EPOCH
VERSION := $(shell head -n 1 CHANGELOG | cut -d ' ' -f 2 | tr -d '()')

all: build

configure:
	@[ -f "$(BUILD)/CMakeCache.txt" ] || { \
	  command -v $(CMAKE) >/dev/null || { echo "make: cmake is missing: install the Debian package cmake" >&2; exit 1; }; \
	  command -v g++ >/dev/null || { echo "make: g++ is missing: install the Debian package g++" >&2; exit 1; }; \
	  echo $(CMAKE) -S . -B "$(BUILD)" -DCMAKE_BUILD_TYPE=Release; \
	  $(CMAKE) -S . -B "$(BUILD)" -DCMAKE_BUILD_TYPE=Release; }

build: configure
	$(CMAKE_BUILD) "$(BUILD)" -j $(BUILD_JOBS)

run: configure
	@$(CMAKE_BUILD) "$(BUILD)" -j $(BUILD_JOBS) --target orvantide >/dev/null
	@"$(BUILD)/orvantide"

GTEST_FOUND = grep -q '^ORVANTIDE_GTEST_FOUND:INTERNAL=YES' "$(BUILD)/CMakeCache.txt"

test: build
	@$(GTEST_FOUND) || { $(CMAKE) "$(BUILD)" >/dev/null 2>&1 && $(CMAKE_BUILD) "$(BUILD)" -j $(BUILD_JOBS); }
	@$(GTEST_FOUND) || { \
	  echo "make test: GoogleTest is missing: install the Debian package libgtest-dev" \
	       "(apt-get install libgtest-dev), then run make test again" >&2; exit 1; }
	cd "$(BUILD)" && ctest --output-on-failure -j $(BUILD_JOBS)

# Installs under PREFIX (or prefix), below DESTDIR when that is given:
#   make install DESTDIR=/tmp/x PREFIX=/usr
prefix ?= /usr/local
PREFIX ?= $(prefix)
# Folders get mode 0755 and files 0644 or 0755, whatever the caller's umask.
install: build
	umask 022 && DESTDIR="$(DESTDIR)" $(CMAKE) --install "$(BUILD)" --prefix "$(PREFIX)"

# The Debian package, orvantide_<version>_<arch>.deb, in the build folder.
# Files get their modes from the build, not from the umask of the packager.
package: build
	cd "$(BUILD)" && umask 022 && cpack -G DEB

# The source tarball, orvantide-<version>.tar.gz: exactly the tracked
# sources, under orvantide-<version>/.
dist: configure
	@$(IN_GIT_CHECKOUT) || { echo "make dist: needs the git checkout of the sources" >&2; exit 1; }
	git archive --format=tar --prefix=orvantide-$(VERSION)/ HEAD | gzip -9n > "$(BUILD)/orvantide-$(VERSION).tar.gz"
	@echo "built $(BUILD)/orvantide-$(VERSION).tar.gz"

# Windows: orvantide.exe cross-compiled with mingw-w64, statically linked so
# that it runs on a bare Windows; `make test-windows` runs the end-to-end
# tests against it under Wine, expecting CRLF line ends.
WINDOWS_BUILD ?= build-windows
WINE_ENV = WINEPREFIX="$$(cd "$(WINDOWS_BUILD)" && pwd)/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

windows:
	@command -v x86_64-w64-mingw32-g++-posix >/dev/null || { echo "make windows: the mingw-w64" \
	  "compiler is missing: install the Debian package g++-mingw-w64-x86-64-posix" >&2; exit 1; }
	$(CMAKE) --no-warn-unused-cli -S . -B "$(WINDOWS_BUILD)" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DORVANTIDE_TESTS=OFF -DORVANTIDE_BENCHMARKS=OFF >/dev/null
	$(CMAKE_BUILD) "$(WINDOWS_BUILD)" -j $(BUILD_JOBS)
	@echo "built $(WINDOWS_BUILD)/orvantide.exe"

# run-wrapped WRAPPER PROGRAM: the end-to-end tests of the native build, run
# against PROGRAM under WRAPPER.
run-wrapped = ORVANTIDE_WRAPPER="$(1)" ORVANTIDE_PROGRAM="$(2)" \
	"$(BUILD)/tests/orvantide_end_to_end_tests"

test-windows: windows build
	@command -v wine >/dev/null || { echo "make test-windows: Wine is missing: install the" \
	  "Debian packages wine64 and wine" >&2; exit 1; }
	@$(GTEST_FOUND) || { echo "make test-windows: GoogleTest is missing: install the Debian" \
	  "package libgtest-dev" >&2; exit 1; }
	@[ -d "$(WINDOWS_BUILD)/wine" ] || $(WINE_ENV) wineboot -i >/dev/null 2>&1
	$(WINE_ENV) ORVANTIDE_LINE_END=crlf \
	  $(call run-wrapped,wine,$$(cd "$(WINDOWS_BUILD)" && pwd)/orvantide.exe)

# Linux on ARM: arm64 (64-bit) and armhf (32-bit, as on a Raspberry Pi),
# cross-compiled with Debian's cross compilers; `make test-arm64` and
# `make test-armhf` run the end-to-end tests against them under qemu-user,
# and `make package-arm64` and `make package-armhf` write their packages.
ARM64_BUILD ?= build-arm64
ARMHF_BUILD ?= build-armhf

# cross-build FOLDER TOOLCHAIN COMPILER PACKAGE
define cross-build
	@command -v $(3) >/dev/null || { echo "make: the cross compiler $(3) is missing:" \
	  "install the Debian package $(4)" >&2; exit 1; }
	$(CMAKE) --no-warn-unused-cli -S . -B "$(1)" -DCMAKE_TOOLCHAIN_FILE=cmake/$(2).cmake \
	  -DCMAKE_BUILD_TYPE=Release -DORVANTIDE_TESTS=OFF -DORVANTIDE_BENCHMARKS=OFF >/dev/null
	$(CMAKE_BUILD) "$(1)" -j $(BUILD_JOBS)
	@echo "built $(1)/orvantide"
endef

# test-emulated EMULATOR SYSROOT FOLDER
define test-emulated
	@command -v $(1) >/dev/null || { echo "make: the emulator $(1) is missing: install the" \
	  "Debian package qemu-user" >&2; exit 1; }
	@$(GTEST_FOUND) || { echo "make: GoogleTest is missing: install the Debian" \
	  "package libgtest-dev" >&2; exit 1; }
	$(call run-wrapped,$(1) -L $(2),$$(cd "$(3)" && pwd)/orvantide)
endef

arm64:
	$(call cross-build,$(ARM64_BUILD),aarch64-linux-gnu,aarch64-linux-gnu-g++,g++-aarch64-linux-gnu)

armhf:
	$(call cross-build,$(ARMHF_BUILD),arm-linux-gnueabihf,arm-linux-gnueabihf-g++,g++-arm-linux-gnueabihf)

test-arm64: arm64 build
	$(call test-emulated,qemu-aarch64,/usr/aarch64-linux-gnu,$(ARM64_BUILD))

test-armhf: armhf build
	$(call test-emulated,qemu-arm,/usr/arm-linux-gnueabihf,$(ARMHF_BUILD))

package-arm64: arm64
	cd "$(ARM64_BUILD)" && umask 022 && cpack -G DEB

package-armhf: armhf
	cd "$(ARMHF_BUILD)" && umask 022 && cpack -G DEB

# WebAssembly: `make wasi` builds build-web/orvantide.wasm, a WASI command
# module of the same sources; `make test-wasi` runs the end-to-end tests
# against it under node; `make web` writes build-web/orvantide.html, one
# self-contained page that runs it in a browser.
WEB_BUILD ?= build-web
WASI_PARTS = clang++:clang /usr/bin/wasm-ld:lld /usr/lib/wasm32-wasi/libc.a:wasi-libc \
  /usr/lib/wasm32-wasi/libc++.a:libc++-14-dev-wasm32 \
  /usr/lib/wasm32-wasi/libc++abi.a:libc++abi-14-dev-wasm32 \
  /usr/lib/llvm-14/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a:libclang-rt-14-dev-wasm32
# The launcher is named from the top of the tree, where make runs the tests:
# the wrapper is split on blanks, and the checkout's path may contain some.
NODE_WASI = node --no-warnings $(shell node -e 'process.exit(Number(process.versions.node.split(".")[0]) < 20 ? 0 : 1)' 2>/dev/null \
  && echo --experimental-wasi-unstable-preview1) web/run_wasi.mjs

wasi:
	@for part in $(WASI_PARTS); do \
	  file=$${part%%:*}; package=$${part##*:}; \
	  command -v $$file >/dev/null 2>&1 || ls $$file >/dev/null 2>&1 || { \
	    echo "make wasi: $$file is missing: install the Debian package $$package" >&2; exit 1; }; \
	done
	$(CMAKE) --no-warn-unused-cli -S . -B "$(WEB_BUILD)" -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DORVANTIDE_TESTS=OFF -DORVANTIDE_BENCHMARKS=OFF >/dev/null
	$(CMAKE_BUILD) "$(WEB_BUILD)" -j $(BUILD_JOBS) --target orvantide
	@echo "built $(WEB_BUILD)/orvantide.wasm"

web: wasi
	$(CMAKE_BUILD) "$(WEB_BUILD)" -j $(BUILD_JOBS) --target orvantide_page
	@echo "built $(WEB_BUILD)/orvantide.html"

test-wasi: wasi build
	@command -v node >/dev/null || { echo "make test-wasi: node is missing: install the" \
	  "Debian package nodejs" >&2; exit 1; }
	@$(GTEST_FOUND) || { echo "make test-wasi: GoogleTest is missing: install the Debian" \
	  "package libgtest-dev" >&2; exit 1; }
	$(call run-wrapped,$(NODE_WASI),$$(cd "$(WEB_BUILD)" && pwd)/orvantide.wasm)

# The page in headless Chromium, opened from disk: typed lines against what
# the console program prints; screenshots in build-web/screenshots.
test-web: web build
	@command -v chromium >/dev/null || { echo "make test-web: Chromium is missing: install the" \
	  "Debian package chromium" >&2; exit 1; }
	@[ -x /usr/bin/chromedriver ] || { echo "make test-web: ChromeDriver is missing: install the" \
	  "Debian package chromium-driver" >&2; exit 1; }
	@/usr/bin/python3 -c 'import selenium' 2>/dev/null || { echo "make test-web: Selenium is" \
	  "missing: install the Debian package python3-selenium" >&2; exit 1; }
	/usr/bin/python3 tests/browser/page_test.py "$(WEB_BUILD)/orvantide.html" "$(BUILD)/orvantide" \
	  "$(WEB_BUILD)/screenshots"

# Speed and memory against references measured in the same run.
bench: build
	BUILD="$(BUILD)" bench/run

clean:
	rm -rf "$(BUILD)"
