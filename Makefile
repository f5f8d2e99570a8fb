# The two commands of the README: `make run` and `make test`. Both set up everything first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test configure deps-run deps-test format

run: deps-run configure
	cmake --build $(BUILD) -j $(JOBS) --target app
	$(BUILD)/app/vellaro

test: deps-test configure
	cmake --build $(BUILD) -j $(JOBS)
	tests/run-tests.sh $(BUILD) $(JOBS)

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps-run:
	scripts/install-deps.sh run

deps-test:
	scripts/install-deps.sh test

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
