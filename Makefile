# The two commands: `make run` (the app, development build) and `make test` (every test,
# sanitized). Both install what is missing first. `make release` builds the app as released.
JOBS ?= $(shell nproc)
ARGS ?=
# cmake's build runs make again below: no "Entering directory" lines.
MAKEFLAGS += --no-print-directory

export ASAN_OPTIONS ?= detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS ?= print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS ?= suppressions=$(CURDIR)/tools/lsan.supp

.PHONY: deps test build-test tsan run build-run release bench fuzz clean

deps:
	@tools/install-deps.sh

build-test: deps
	cmake --preset test >/dev/null
	cmake --build --preset test -j $(JOBS)

test: build-test
	ctest --preset test -j $(JOBS)

# Every test under ThreadSanitizer (tools/tsan.supp; not part of `make test`).
tsan: deps
	cmake --preset tsan >/dev/null
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# Development build: info and warning lines are compiled in.
build-run: deps
	@cmake --preset dev >/dev/null
	@cmake --build --preset dev -j $(JOBS) --target quintar

run: build-run
	@./build/dev/quintar $(ARGS)

# As released: only errors and exceptions are logged.
release: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target quintar

bench: deps
	cmake --preset bench >/dev/null
	cmake --build --preset bench -j $(JOBS)
	@for b in build/bench/bench/*_bench; do [ -x "$$b" ] && "$$b"; done

fuzz:
	@tools/install-deps.sh --fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	@tools/run-fuzz.sh build/fuzz

clean:
	rm -rf build
