# make run          build and start the program
# make test         build and run every test
# make test SANITIZE=1   the same under AddressSanitizer and UndefinedBehaviorSanitizer
# make test SANITIZE=thread   the same under ThreadSanitizer
# make bench        build and run the benchmarks
# make fuzz         build the fuzz targets with clang and run each for FUZZ_SECONDS (60)
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DIZLAB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else ifeq ($(SANITIZE),thread)
BUILD ?= build-tsan
CMAKE_FLAGS += -DIZLAB_SANITIZE_THREAD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Any report fails the test that made it; the toolkit's own libraries are not instrumented.
export TSAN_OPTIONS ?= halt_on_error=1 second_deadlock_stack=1 suppressions=$(CURDIR)/tests/tsan-suppressions.txt
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

FUZZ_SECONDS ?= 60

.PHONY: deps configure build run test bench fuzz
deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/izlab

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	scripts/install-deps bench
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DIZLAB_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target izlab_bench
	build-bench/bench/izlab_bench

fuzz:
	scripts/install-deps fuzz
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DIZLAB_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS) --target izlab_fuzz
	scripts/run-fuzz build-fuzz $(FUZZ_SECONDS)
