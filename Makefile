# make run: build and start the program; make test: build and run every test;
# make test-sanitize: every test again in an AddressSanitizer and UBSan build (build-asan);
# make package: build the Debian package; make web: the web edition, build-web/umbrett.html;
# make fuzz FUZZ_SECONDS=600: fuzz the help file (README).
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
FUZZ_SECONDS ?= 600
FUZZ_JOBS ?= 4

.PHONY: all deps build run test test-sanitize package update-translations web fuzz clean

all: build

deps:
	./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/umbrett

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# After a change of a text in the code or the layout: brings translations/*.ts in step, to translate.
update-translations: build
	cmake --build $(BUILD) --target update-translations

package: deps
	packaging/build-deb.sh . build-package $(BUILD)

web: deps
	./scripts/build-web build-web

# A report of a program that a test started and killed shows only in the log: look there too.
test-sanitize: deps
	cmake -S . -B build-asan -DUMBRETT_SANITIZE=ON
	cmake --build build-asan -j $(JOBS)
	ctest --test-dir build-asan --output-on-failure -j $(JOBS)
	! grep -E 'ERROR: (Address|Leak)Sanitizer|runtime error: ' build-asan/Testing/Temporary/LastTest.log

# libFuzzer with clang in build-fuzz; what it finds goes to build-fuzz/found, to be added to
# tests/fuzz/regression, which `make test` runs.
fuzz: deps
	cmake -S tests/fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++
	cmake --build build-fuzz -j $(JOBS)
	mkdir -p build-fuzz/corpus build-fuzz/seeds build-fuzz/found
	build-fuzz/fuzz_seeds help/Umbrett.hlp build-fuzz/seeds
	ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/fuzz/lsan.supp \
	  build-fuzz/fuzz_help -max_total_time=$(FUZZ_SECONDS) \
	  -fork=$(FUZZ_JOBS) -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 -timeout=10 \
	  -report_slow_units=3 -max_len=131072 -rss_limit_mb=4096 -artifact_prefix=build-fuzz/found/ \
	  build-fuzz/corpus build-fuzz/seeds tests/fuzz/regression
	@echo "found: $$(ls build-fuzz/found | wc -l) inputs in build-fuzz/found"

clean:
	rm -rf $(BUILD) build-asan build-package build-web build-fuzz
