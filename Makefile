# Short names for the builds of CMakePresets.json, where every build
# configuration is written; `make help` lists them. `make run` builds when
# needed and starts the program, `make test` builds the native programs and
# runs their tests; the other builds have test targets of their own.
# Each target first checks what its purpose needs (packaging/prerequisites)
# and installs what is missing; ORVANTIDE_NO_INSTALL=1 only checks. Every
# path may contain blanks.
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

# The platforms besides the native one. Each has configure, build and test
# presets of its name, a build folder, and purposes NAME and test-NAME in
# packaging/prerequisites; the Linux ones also a Debian package.
LINUX_PLATFORMS = arm64 armhf
PLATFORMS = windows $(LINUX_PLATFORMS) wasi
# The Linux platforms with a Python wheel of their own, and the qemu that
# runs that platform's CPython for its tests; purposes python-NAME and
# test-python-NAME in packaging/prerequisites.
PYTHON_PLATFORMS = arm64
QEMU_arm64 = qemu-aarch64
folder = $(if $(filter wasi,$(1)),build-web,build-$(1))

# configure PRESET: every time, in well under a second, so that an edited
# preset, a newly installed tool or another toolchain takes effect in an
# existing build folder. CMake's own output only on failure.
configure = $(CLEAN_ENV) $(CMAKE) --preset $(1) >/dev/null
build = $(CLEAN_ENV) $(CMAKE) --build --preset $(1)

.PHONY: all help list-platforms list-linux-platforms build run test test-sanitizers fuzz memcheck bench install package dist \
	release web test-web npm test-npm python test-python clean $(PLATFORMS) $(addprefix test-,$(PLATFORMS)) \
	package-rpm $(addprefix package-,windows $(LINUX_PLATFORMS)) list-python-platforms \
	$(addprefix python-,$(PYTHON_PLATFORMS)) $(addprefix test-python-,$(PYTHON_PLATFORMS))

all: build

help:
	@echo "Each target first installs what it needs (packaging/prerequisites): as root, or"
	@echo "through sudo; with ORVANTIDE_NO_INSTALL=1 it only names what is missing."
	@echo
	@echo "make all              the same as make build"
	@echo "make run              build when needed and start the program"
	@echo "make test             build, then run the native build's tests (test-* for the others)"
	@echo "make build            build the programs, their tests and benchmarks in build/"
	@echo "make test-sanitizers  every test under AddressSanitizer and UBSan (build-sanitize/)"
	@echo "make fuzz             a minute of libFuzzer on the dialogue (build-fuzz/)"
	@echo "make memcheck         valgrind memcheck, heap use and own memory (build-memcheck/)"
	@echo "make bench            speed and memory against references"
	@echo "make install          install under PREFIX (/usr/local), below DESTDIR"
	@echo "make package          the Debian packages, build/orvantide_<version>_amd64.deb and liborvantide-dev"
	@echo "make package-rpm      the RPM package, build/orvantide-<version>-1.x86_64.rpm"
	@echo "make dist             the source tarball, build/orvantide-<version>.tar.gz"
	@echo "make release          build/release/: the packages, zips, tarball and SHA256SUMS"
	@echo "make windows          the Windows programs, build-windows/*.exe (mingw-w64)"
	@echo "make package-windows  build-windows/orvantide-<version>-windows-x86_64.zip"
	@$(foreach p,$(LINUX_PLATFORMS),printf 'make %-16s the Linux %s build, build-%s/\n' $(p) $(p) $(p);)
	@$(foreach p,$(LINUX_PLATFORMS),printf 'make %-16s build-%s/orvantide_<version>_%s.deb\n' package-$(p) $(p) $(p);)
	@echo "make wasi             the WebAssembly modules and their launchers, build-web/*-wasi"
	@echo "make web              build-web/orvantide.html, the self-contained page, and build-web/site/"
	@$(foreach p,$(PLATFORMS),printf 'make %-16s the end-to-end tests against the %s build\n' test-$(p) $(p);)
	@echo "make test-web         the page and the site in headless Chromium"
	@echo "make npm              the npm package, build-web/orvantide-<version>.tgz"
	@echo "make test-npm         the npm package in node, tsc, a bundle and a browser"
	@echo "make python           the Python wheel, build/orvantide-<version>-cp311-abi3-<platform>.whl"
	@echo "make test-python      the wheel in a fresh venv: pytest and mypy --strict"
	@$(foreach p,$(PYTHON_PLATFORMS),printf 'make %-16s the %s wheel, build-%s/orvantide-<version>-cp311-abi3-<platform>.whl\n' python-$(p) $(p) $(p);)
	@$(foreach p,$(PYTHON_PLATFORMS),printf 'make %-16s the %s wheel on its own CPython under qemu: pytest\n' test-python-$(p) $(p);)
	@echo "make clean            remove everything any target wrote"
	@echo "make list-platforms   the platforms besides the native one, for scripts"
	@echo "make list-linux-platforms  the Linux ones among them, for scripts"
	@echo "make list-python-platforms  those with a Python wheel of their own, for scripts"
	@echo "make help             this list"

# The lists, for scripts (CI, the release).
list-platforms:
	@echo $(PLATFORMS)
list-linux-platforms:
	@echo $(LINUX_PLATFORMS)
list-python-platforms:
	@echo $(PYTHON_PLATFORMS)

build:
	@$(NEED) build
	$(call configure,release)
	$(call build,release)

run:
	@$(NEED) build
	@$(call configure,release)
	@$(call build,release) --target orvantide_programs >/dev/null
	@build/orvantide

test:
	@$(NEED) build test
	$(call configure,release)
	$(call build,release)
	$(CTEST) --preset release

test-sanitizers:
	@$(NEED) build sanitizers
	$(CLEAN_ENV) $(CMAKE) --workflow --preset sanitize

# A minute of coverage-guided fuzzing, seeded from tests/fuzz/corpus; a
# failing input is left in build-fuzz/.
fuzz:
	@$(NEED) build fuzz
	$(call configure,fuzz)
	$(call build,fuzz)
	tests/fuzz/run build-fuzz

memcheck:
	@$(NEED) build memcheck
	$(call configure,memcheck)
	$(call build,memcheck)
	tests/memory_check build-memcheck/orvantide

bench:
	@$(NEED) build bench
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

package:
	@$(NEED) build package
	@command -v dpkg-shlibdeps >/dev/null || { echo "make package: dpkg-shlibdeps is missing:" \
	  "install the Debian package dpkg-dev" >&2; exit 1; }
	$(call configure,release)
	$(call build,release) --target orvantide_packaged
	$(call package,build)

# The RPM package, build/orvantide-<version>-1.x86_64.rpm (see packaging/rpm).
package-rpm:
	@$(NEED) build rpm
	$(call configure,release)
	$(call build,release) --target orvantide_packaged
	packaging/rpm/make_rpm build

# Everything a release publishes, in build/release/ (see packaging/release).
release:
	packaging/release

dist:
	@$(NEED) build
	$(call configure,release)
	$(call build,release) --target dist

# Each platform: its build, and its end-to-end tests, run from the native
# build against that platform's programs.
define platform_rules
$(1):
	@$$(NEED) $(1)
	$$(call configure,$(1))
	$$(call build,$(1)) $$(TARGETS_$(1))
test-$(1): $(1) build
	@$$(NEED) test-$(1)
	$$(CTEST) --preset $(1)
endef
$(foreach p,$(PLATFORMS),$(eval $(call platform_rules,$(p))))

$(addprefix package-,$(LINUX_PLATFORMS)): package-%: %
	@$(NEED) package
	$(call package,build-$*)

package-windows: windows
	$(call build,windows) --target package_windows

# Under Wine, also the zip's checks, in a Wine prefix of the build's own.
test-windows: package-windows | build-windows/wine
build-windows/wine:
	@$(NEED) test-windows
	WINEPREFIX="$$(pwd)/build-windows/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
	  wineboot -i >/dev/null 2>&1

# `make wasi` builds the modules and their launchers; `make web` the page
# and the site as well.
TARGETS_wasi = --target orvantide_programs
web: wasi
	@$(NEED) web
	$(call configure,wasi)
	$(call build,wasi)

# The page in headless Chromium, opened from disk and as a site served on
# 127.0.0.1: typed lines against what the console program prints;
# screenshots in build-web/screenshots.
test-web: web build
	@$(NEED) browser
	@$(NEED) --npm build-web/npm browser
	PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 -m pytest -p no:cacheprovider -q tests/browser \
	  --page build-web/orvantide.html --program build/orvantide --screenshots build-web/screenshots \
	  --site build-web/site --source-dir .

# The Python package: build/orvantide-<version>-cp311-abi3-<platform>.whl,
# and its tests in a fresh venv installed from it, with no index.
python:
	@$(NEED) build python
	$(call configure,release)
	$(call build,release) --target python_wheel
# The wheel this build made, which its stamp names (an older release's may
# lie beside it).
python_wheel_file = build/$$(cat build/python/wheel.stamp)
test-python: python build
	@$(NEED) test-python
	rm -rf build/python-venv
	/usr/bin/python3 -m venv --system-site-packages build/python-venv
	build/python-venv/bin/python -m pip install --no-index --quiet "$(python_wheel_file)"
	cd build && ORVANTIDE_WHEEL="$$(pwd)/$$(cat python/wheel.stamp)" ORVANTIDE_BUILD="$$(pwd)" \
	  ORVANTIDE_SOURCE="$$(cd .. && pwd)" PYTHONDONTWRITEBYTECODE=1 \
	  python-venv/bin/python -m pytest -p no:cacheprovider -q ../tests/python

# The Python package for another Linux machine: its wheel cross-compiled
# against that machine's own CPython headers, which python/make_root unpacks
# from Debian's packages into build-NAME/python-root/; and the same tests as
# test-python, run on that CPython under qemu with the wheel installed there.
$(addprefix python-,$(PYTHON_PLATFORMS)): python-%:
	@$(NEED) $* python-$*
	python/make_root $* build-$*/python-root
	$(call configure,$*)
	$(call build,$*) --target python_wheel
$(addprefix test-python-,$(PYTHON_PLATFORMS)): test-python-%: python-% build
	@$(NEED) test-python-$*
	tests/python/run_emulated $(QEMU_$*) build-$*/python-root/root \
	  "build-$*/$$(cat build-$*/python/wheel.stamp)" build

# The npm package: the feasts' module and its JavaScript, packed by npm.
npm: wasi
	@$(NEED) npm
	$(call configure,wasi)
	$(call build,wasi) --target npm_package

# The packed file, named by the package's version (an older release's may lie
# beside it), against the programs, the command and the tests' reference in
# node; then with tsc, a bundle of esbuild's and a page's module script in
# Chromium.
npm_package_file = build-web/orvantide-$$(/usr/bin/python3 -c 'import json; print(json.load(open("build-web/npm-package/package.json"))["version"])').tgz
test-npm: npm build
	@$(NEED) test-npm
	@$(NEED) --npm build-web/npm test-npm
	ORVANTIDE_NPM_PACKAGE="$(npm_package_file)" ORVANTIDE_BUILD=build ORVANTIDE_SOURCE=. \
	  node --test tests/npm/
	/usr/bin/python3 tests/npm/check_consumers.py "$(npm_package_file)" build-web/npm build \
	  build-web/npm-consumers

clean:
	rm -rf build build-sanitize build-fuzz build-memcheck $(foreach p,$(PLATFORMS),$(call folder,$(p)))
