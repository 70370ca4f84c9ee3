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

.PHONY: setup build play test bench fuzz monkey clean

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

# Fuzzing with libFuzzer (clang): each target for FUZZ_SECONDS (default 60). New inputs go to build-fuzz/corpus/;
# a crash leaves its input in build-fuzz/ and stops the run.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := kv_store sprite_set asset_headers scene save_lists text_table script
fuzz:
	@WITH_FUZZ=1 bash scripts/setup.sh
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCATDAYS_FUZZ=ON -DCATDAYS_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))
	@for t in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$t; \
	  echo "== fuzz_$$t for $(FUZZ_SECONDS) s"; \
	  (cd build-fuzz && ./tests/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    corpus/$$t ../tests/fuzz/corpus/$$t) || exit 1; \
	done

# The monkey on the whole game from the logo scene for MONKEY_SECONDS of game time (default an hour), per seed in
# MONKEY_SEEDS; a failing run leaves its play script in $(BUILD)/monkey-game-SEED.txt.
MONKEY_SECONDS ?= 3600
MONKEY_SEEDS ?= 1 2 3
monkey: build
	@for s in $(MONKEY_SEEDS); do ./$(BUILD)/app/catdays --monkey $(MONKEY_SECONDS) --seed $$s --log $(BUILD)/monkey-$$s.log \
	  --reproduce $(BUILD)/monkey-game-$$s.txt || exit 1; done

clean:
	rm -rf build build-san build-bench build-fuzz
