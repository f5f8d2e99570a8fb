# The two commands of the README: `make run` and `make test`. Both set up everything first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps-run deps-test format

run: deps-run build
	$(BUILD)/app/vellaro

test: deps-test build
	tests/run-tests.sh $(BUILD) $(JOBS)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

deps-run:
	scripts/install-deps.sh run

deps-test:
	scripts/install-deps.sh test

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
