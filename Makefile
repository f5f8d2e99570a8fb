# The commands of the README: `make run`, `make test` and `make bench`. Each sets up everything
# first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench bench-quick configure deps-run deps-test deps-bench format

run: deps-run configure
	cmake --build $(BUILD) -j $(JOBS) --target app
	$(BUILD)/app/vellaro

test: deps-test configure
	cmake --build $(BUILD) -j $(JOBS)
	tests/run-tests.sh $(BUILD) $(JOBS)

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
