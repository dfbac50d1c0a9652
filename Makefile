# The two commands a new user needs: `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_EXPORT ?= data/examples/Beispielanlage.xml
DEMO_EARLIER ?= data/examples/Beispielanlage-vorher.xml

.PHONY: all deps configure build demo test test-asan test-tsan format format-check clean \
  windows-deps windows-configure windows test-windows

all: build

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

DEMO_COVER = --customer "Klinikum Musterstadt gGmbH" --installation "Brandmeldeanlage Klinikum" \
	--author "M. Mustermann" --checker "K. Beispiel"
DEMO_EPOCH = SOURCE_DATE_EPOCH=$${SOURCE_DATE_EPOCH:-$$(git log -1 --format=%ct 2>/dev/null || date +%s)}

demo: build
	mkdir -p out
	$(DEMO_EPOCH) $(BUILD)/bin/velmora-cli $(DEMO_EXPORT) -o out/Beispielanlage.pdf --quiet $(DEMO_COVER)
	$(DEMO_EPOCH) $(BUILD)/bin/velmora-cli $(DEMO_EXPORT) -o out/Beispielanlage-vektor.pdf --quiet --vector \
	  $(DEMO_COVER)
	$(DEMO_EPOCH) $(BUILD)/bin/velmora-cli $(DEMO_EXPORT) -o out/Beispielanlage-erweitert.pdf --quiet --extended \
	  --csv out/Beispielanlage-melderliste.csv --test-plan-csv out/Beispielanlage-pruefplan.csv \
	  --route-cards-csv out/Beispielanlage-laufkarten.csv $(DEMO_COVER)
	$(DEMO_EPOCH) $(BUILD)/bin/velmora-cli $(DEMO_EXPORT) -o out/Beispielanlage-archiv.pdf --quiet --vector --archive \
	  $(DEMO_COVER)
	$(DEMO_EPOCH) $(BUILD)/bin/velmora-cli $(DEMO_EXPORT) -o out/Beispielanlage-aenderungen.pdf --quiet \
	  --route-cards --links --compare $(DEMO_EARLIER) --changes out/Beispielanlage-aenderungen.csv $(DEMO_COVER)
	@echo "Written: out/Beispielanlage.pdf, out/Beispielanlage-vektor.pdf (bus pictures as vector drawings),"
	@echo "         out/Beispielanlage-erweitert.pdf (every addition, the Prüfplan too),"
	@echo "         out/Beispielanlage-melderliste.csv, out/Beispielanlage-pruefplan.csv,"
	@echo "         out/Beispielanlage-laufkarten.csv (a row per route card),"
	@echo "         out/Beispielanlage-archiv.pdf (vector pictures, archive form PDF/A-1b),"
	@echo "         out/Beispielanlage-aenderungen.pdf and .csv (what changed since Beispielanlage-vorher.xml)"

# Every C++ file of the repository through the repository's .clang-format.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' 2>/dev/null || find . -path ./$(BUILD) -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)

format: deps
	@clang-format -i $(FORMAT_FILES)

format-check: deps
	@clang-format --dry-run --Werror $(FORMAT_FILES) || { echo "Not formatted: run 'make format'."; exit 1; }

test: build format-check
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@echo "Once more under a German locale, where ',' is the decimal separator:"
	cd $(BUILD) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L unit

# The whole suite once more, built with AddressSanitizer and UndefinedBehaviorSanitizer into a
# folder of its own; the fuzzers' seed corpora are replayed there as ordinary tests. A finding
# ends its test. Leaks the system libraries keep for the process's life are listed in
# tests/support/leak_suppressions.txt.
ASAN_BUILD ?= build-asan
ASAN_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/support/leak_suppressions.txt:print_suppressions=0

# Sanitizer builds at -O1 with line tables only: the reports keep their files and lines, and the
# build takes a third less time than at -O2 with full debug information.
SANITIZE_CXX_FLAGS = -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

test-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=address,undefined \
	  $(SANITIZE_CXX_FLAGS) -DCMAKE_CXX_FLAGS=-D_GLIBCXX_ASSERTIONS # the library's own checks too
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests of the code that runs on more than one thread (the image compression pool and the
# document run that feeds it, the Melderliste read beside the run), built with ThreadSanitizer; only
# their executables are built.
TSAN_BUILD ?= build-tsan
TSAN_TESTS ?= pdf_image_deflate_pool_test core_run_document_run_test core_bus_picture_bus_pictures_ahead_test \
  core_lists_element_list_beside_test core_lists_element_list_run_test
TSAN_ENV = TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/support/thread_suppressions.txt"

test-tsan: deps
	cmake -S . -B $(TSAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMORA_SANITIZE=thread $(SANITIZE_CXX_FLAGS)
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	cd $(TSAN_BUILD) && $(TSAN_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -E '_NOT_BUILT$$'

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(TSAN_BUILD) out

# Windows, cross-built here with MinGW-w64: Qt from Debian's own source package and libdeflate
# and GoogleTest are built once into a cache folder outside the tree (the first run takes its
# time, later ones reuse it); the programs into $(WIN_BUILD); the installer is
# out/Velmora-Setup.exe.
WIN_CACHE ?= $(HOME)/.cache/velmora
WIN_QT ?= $(WIN_CACHE)/qt-6.4.2-mingw
WIN_LIBS ?= $(WIN_CACHE)/libs-mingw
WIN_BUILD ?= build-windows
WIN_PROGRAMS = Velmora VelmoraEdit velmora-cli

windows-deps:
	scripts/install-deps --windows
	scripts/windows/build-qt $(WIN_QT) $(JOBS)
	scripts/windows/build-libs $(WIN_LIBS) $(JOBS)

# Without debug information: the installer strips the programs anyway, and for the test
# executables it took a third of the compile time and 4.6 GB; the code is the Linux build's (-O2).
windows-configure: windows-deps
	cmake -S . -B $(WIN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
	  -DCMAKE_TOOLCHAIN_FILE=$(CURDIR)/cmake/mingw-w64-x86_64.cmake \
	  -DVELMORA_WINDOWS_DEPS="$(WIN_QT);$(WIN_LIBS)" -DCMAKE_PREFIX_PATH="$(WIN_QT);$(WIN_LIBS)" \
	  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

windows: windows-configure
	cmake --build $(WIN_BUILD) -j $(JOBS) --target $(WIN_PROGRAMS)
	scripts/windows/make-installer $(WIN_BUILD) $(WIN_QT) $(WIN_LIBS) $(WIN_BUILD)/stage out/Velmora-Setup.exe
	@echo "Written: out/Velmora-Setup.exe"

# The cross-built test suite under Wine (headless, a private prefix in $(WIN_BUILD)); tests that
# cannot run there are skipped by name with the reason (scripts/windows/test-skips). Then the
# installer: installed silently under Wine, its velmora-cli.exe must write the Linux build's bytes
# for the demo export, and it uninstalls.
test-windows: windows build
	cmake --build $(WIN_BUILD) -j $(JOBS)
	scripts/windows/run-tests $(WIN_BUILD) $(WIN_QT) $(WIN_LIBS) $(JOBS)
	scripts/windows/test-installer out/Velmora-Setup.exe $(BUILD)/bin $(WIN_BUILD) $(WIN_QT) $(WIN_LIBS)
