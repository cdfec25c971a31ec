# The two commands a developer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The chip in the emulated board's socket for `make run`.
CHIP ?= PIC16F684

.PHONY: run test build deps clean

deps:
	@scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@CHIP=$(CHIP) scripts/run.sh $(BUILD)

test: build
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
