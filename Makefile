# Cat Days — the two commands a person needs are `make play` and `make test`.
# Both install what is missing (scripts/setup.sh), configure and build first.

SAN ?= 0
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
ifeq ($(SAN),1)
  BUILD ?= build-san
  CONFIG := -DCMAKE_BUILD_TYPE=Debug -DCATDAYS_SANITIZE=ON
else
  BUILD ?= build
  CONFIG := -DCMAKE_BUILD_TYPE=RelWithDebInfo
endif
ARGS ?=

.PHONY: setup build play test bench clean

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(CONFIG) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/catdays $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || true; done

clean:
	rm -rf build build-san build-bench
