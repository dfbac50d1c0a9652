# The two commands a new user needs: `make demo` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_EXPORT ?= data/examples/Beispielanlage.xml

.PHONY: all deps configure build demo test clean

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
	  --csv out/Beispielanlage-melderliste.csv $(DEMO_COVER)
	@echo "Written: out/Beispielanlage.pdf, out/Beispielanlage-vektor.pdf (bus pictures as vector drawings),"
	@echo "         out/Beispielanlage-erweitert.pdf (every addition), out/Beispielanlage-melderliste.csv"

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@echo "Once more under a German locale, where ',' is the decimal separator:"
	cd $(BUILD) && LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L unit

clean:
	rm -rf $(BUILD) out
