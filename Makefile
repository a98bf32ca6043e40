# Short names for the builds of CMakePresets.json, where every build
# configuration is written; `make help` lists them. `make run` builds when
# needed and starts the program, `make test` builds and runs every test.
# Every path may contain blanks.
CMAKE ?= cmake
CTEST ?= ctest
NEED = packaging/need

# Jobs: make's own -jN when given, else every core. CMake's build tool and
# CTest take them from the environment (read when a recipe runs); CMake's own
# make gets no part of this make's job server.
BUILD_JOBS = $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc 2>/dev/null || echo 2))
export CMAKE_BUILD_PARALLEL_LEVEL = $(BUILD_JOBS)
export CTEST_PARALLEL_LEVEL = $(BUILD_JOBS)
CLEAN_ENV = env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL

# configure PRESET FOLDER: configures once; CMake configures again by itself
# whenever a CMake file, the changelog or the commit changes.
configure = @[ -f "$(2)/CMakeCache.txt" ] || $(CLEAN_ENV) $(CMAKE) --preset $(1)
build = $(CLEAN_ENV) $(CMAKE) --build --preset $(1)

.PHONY: all help build run test test-sanitizers fuzz memcheck bench install package dist \
	release windows package-windows test-windows arm64 armhf test-arm64 test-armhf package-arm64 package-armhf \
	wasi web test-wasi test-web clean

all: build

help:
	@echo "make run              build when needed and start the program"
	@echo "make test             build, then run every test"
	@echo "make build            build the program, its tests and benchmarks in build/"
	@echo "make test-sanitizers  every test under AddressSanitizer and UBSan (build-sanitize/)"
	@echo "make fuzz             a minute of libFuzzer on the dialogue (build-fuzz/)"
	@echo "make memcheck         valgrind memcheck, heap use and own memory (build-memcheck/)"
	@echo "make bench            speed and memory against references"
	@echo "make install          install under PREFIX (/usr/local), below DESTDIR"
	@echo "make package          the Debian package, build/orvantide_<version>_amd64.deb"
	@echo "make dist             the source tarball, build/orvantide-<version>.tar.gz"
	@echo "make release          build/release/: the packages, zips, tarball and SHA256SUMS"
	@echo "make windows          build-windows/orvantide.exe and orvantide-ics.exe (mingw-w64)"
	@echo "make package-windows  build-windows/orvantide-<version>-windows-x86_64.zip"
	@echo "make test-windows     the end-to-end tests and the zip's checks under Wine"
	@echo "make arm64 armhf      the ARM builds, build-arm64/ and build-armhf/"
	@echo "make test-arm64       the end-to-end tests against arm64 under qemu-user"
	@echo "make test-armhf       the end-to-end tests against armhf under qemu-user"
	@echo "make package-arm64    build-arm64/orvantide_<version>_arm64.deb"
	@echo "make package-armhf    build-armhf/orvantide_<version>_armhf.deb"
	@echo "make wasi             the WebAssembly modules and their launchers, build-web/*-wasi"
	@echo "make web              build-web/orvantide.html, the self-contained page, and build-web/site/"
	@echo "make test-wasi        the end-to-end tests against the modules under node"
	@echo "make test-web         the page and the site in headless Chromium"
	@echo "make clean            remove everything any target wrote"

build:
	@$(NEED) build
	$(call configure,release,build)
	$(call build,release)

run:
	@$(NEED) build
	$(call configure,release,build)
	@$(call build,release) --target orvantide >/dev/null
	@build/orvantide

test: build
	@$(NEED) test
	$(CTEST) --preset release

test-sanitizers:
	@$(NEED) build sanitizers
	$(CLEAN_ENV) $(CMAKE) --workflow --preset sanitize

# A minute of coverage-guided fuzzing, seeded from tests/fuzz/corpus; a
# failing input is left in build-fuzz/.
fuzz:
	@$(NEED) build fuzz
	$(call configure,fuzz,build-fuzz)
	$(call build,fuzz)
	tests/fuzz/run build-fuzz

memcheck:
	@$(NEED) build memcheck
	$(call configure,memcheck,build-memcheck)
	$(call build,memcheck)
	tests/memory_check build-memcheck/orvantide

bench: build
	@$(NEED) bench
	bench/run

# Installs under PREFIX (or prefix), below DESTDIR when that is given:
#   make install DESTDIR=/tmp/x PREFIX=/usr
# Folders get mode 0755 and files 0644 or 0755, whatever the caller's umask.
prefix ?= /usr/local
PREFIX ?= $(prefix)
install: build
	umask 022 && DESTDIR="$(DESTDIR)" $(CMAKE) --install build --prefix "$(PREFIX)"

# package FOLDER: the Debian package, orvantide_<version>_<arch>.deb, in the
# folder; files get their modes from the build, not from the packager's umask.
package = cd "$(1)" && umask 022 && cpack -G DEB

package: build
	@$(NEED) package
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package: dpkg-shlibdeps is missing:" \
	  "install the Debian package dpkg-dev" >&2; exit 1; }
	$(call package,build)

# Everything a release publishes, in build/release/ (see packaging/release).
release:
	packaging/release

dist:
	$(call configure,release,build)
	$(call build,release) --target dist

windows:
	@$(NEED) windows
	$(call configure,windows,build-windows)
	$(call build,windows)

package-windows: windows
	$(call build,windows) --target package_windows

# The tests run from the native build, against the other build's programs.
test-windows: package-windows build
	@$(NEED) test-windows
	@[ -d build-windows/wine ] || WINEPREFIX="$$(pwd)/build-windows/wine" WINEDEBUG=-all \
	  WINEDLLOVERRIDES="mscoree,mshtml=" wineboot -i >/dev/null 2>&1
	$(CTEST) --preset windows

arm64:
	@$(NEED) arm64
	$(call configure,arm64,build-arm64)
	$(call build,arm64)

armhf:
	@$(NEED) armhf
	$(call configure,armhf,build-armhf)
	$(call build,armhf)

test-arm64: arm64 build
	@$(NEED) test-arm
	$(CTEST) --preset arm64

test-armhf: armhf build
	@$(NEED) test-arm
	$(CTEST) --preset armhf

package-arm64: arm64
	$(call package,build-arm64)

package-armhf: armhf
	$(call package,build-armhf)

wasi:
	@$(NEED) wasi
	$(call configure,wasi,build-web)
	$(call build,wasi) --target orvantide orvantide_launcher

web: wasi
	@$(NEED) web
	$(call build,wasi)

test-wasi: wasi build
	@$(NEED) test-wasi
	$(CTEST) --preset wasi

# The page in headless Chromium, opened from disk and as a site served on
# 127.0.0.1: typed lines against what the console program prints;
# screenshots in build-web/screenshots.
test-web: web build
	@$(NEED) browser
	@$(NEED) --npm build-web/npm browser
	/usr/bin/python3 tests/browser/page_test.py build-web/orvantide.html build/orvantide \
	  build-web/screenshots build-web/site .

clean:
	rm -rf build build-sanitize build-fuzz build-memcheck build-windows build-arm64 \
	  build-armhf build-web
