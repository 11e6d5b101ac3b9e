# make run: build and start the program; make test: build and run every test;
# make test-sanitize: every test again in an AddressSanitizer and UBSan build (build-asan);
# make package: build the Debian package; make web: the web edition, build-web/umbrett.html.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps build run test test-sanitize package update-translations web clean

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

clean:
	rm -rf $(BUILD) build-asan build-package build-web
