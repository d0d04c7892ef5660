# make run          build and start the program
# make test         build and run every test
# make test SANITIZE=1   the same under AddressSanitizer and UndefinedBehaviorSanitizer
# make bench        build and run the benchmarks
JOBS ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-asan
CMAKE_FLAGS += -DIZLAB_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
else
BUILD ?= build
CMAKE_FLAGS += -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif

.PHONY: deps configure build run test bench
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

bench: deps
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DIZLAB_BENCH=ON
	cmake --build build-bench -j $(JOBS) --target izlab_bench
	build-bench/bench/izlab_bench
