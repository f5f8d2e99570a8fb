# The commands of the README: `make run`, `make test` and `make bench`. Each sets up everything
# first.
BUILD ?= build
JOBS ?= $(shell nproc)
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60

.PHONY: run test test-sanitizers fuzz bench bench-quick configure deps-run deps-test deps-bench format

run: deps-run configure
	cmake --build $(BUILD) -j $(JOBS) --target app
	$(BUILD)/app/vellaro

# The suite, then the suite again under the sanitizers, then each fuzz target for a minute.
test: deps-test configure
	cmake --build $(BUILD) -j $(JOBS)
	tests/run-tests.sh $(BUILD) $(JOBS)
	$(MAKE) --no-print-directory test-sanitizers
	$(MAKE) --no-print-directory fuzz

# A second build with AddressSanitizer and UndefinedBehaviorSanitizer; its own build folder.
test-sanitizers: deps-test
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  "-DCMAKE_CXX_FLAGS=$(SANITIZE_FLAGS)"
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	tests/sanitizers/run-tests.sh $(SANITIZE_BUILD) $(JOBS)

# The libFuzzer targets, built with clang in their own folder; longer by hand: FUZZ_SECONDS=3600.
fuzz: deps-test
	JOBS=$(JOBS) fuzz/run-fuzzers.sh $(FUZZ_SECONDS) $(FUZZ_BUILD)

# The benchmark suite against the real program; prints a table and writes build/bench/*.csv.
bench: deps-bench configure
	cmake --build $(BUILD) -j $(JOBS) --target vellaro_bench_tools
	tests/with-sound-server.sh tools/bench/bench.sh $(BUILD) full

bench-quick: deps-bench configure
	cmake --build $(BUILD) -j $(JOBS) --target vellaro_bench_tools
	tests/with-sound-server.sh tools/bench/bench.sh $(BUILD) quick

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps-run:
	scripts/install-deps.sh run

deps-test:
	scripts/install-deps.sh test

deps-bench:
	scripts/install-deps.sh bench

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
