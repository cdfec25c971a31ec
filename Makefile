# The two commands a developer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)
# The chip in the emulated board's socket for `make run`.
CHIP ?= PIC16F684

.PHONY: run test build program configure deps clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the program, the emulated board, every test and benchmark.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only what `make run` starts: the program and the emulated board.
program: configure
	@cmake --build $(BUILD) -j $(JOBS) --target corvex-writer boardsim

run: program
	@CHIP=$(CHIP) scripts/run.sh $(BUILD)

test: build
	@QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
