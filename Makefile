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

.PHONY: setup build play test bench fuzz monkey clean web serve-web web-test

setup:
	@bash scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) $(CONFIG) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/app/catdays $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
ifeq ($(SAN),0)
	@$(MAKE) --no-print-directory web-test
endif

# The browser build (scripts/build_web.sh): the page's static files in build-web/, served by `make serve-web` on
# 127.0.0.1 (WEB_PORT, default 8032). `make web-test` plays the play scripts under node and the page in Chromium
# (tests/web/run.sh); `make test` runs it after the native tests.
WEB_BUILD ?= build-wasm
WEB_PORT ?= 8032
web:
	@WITH_WEB=1 bash scripts/setup.sh
	@JOBS=$(JOBS) bash scripts/build_web.sh $(WEB_BUILD)

serve-web: web
	@python3 tools/serve_web.py build-web --port $(WEB_PORT)

web-test:
	@JOBS=$(JOBS) bash tests/web/run.sh $(WEB_BUILD) $(BUILD); rc=$$?; [ $$rc -eq 77 ] || exit $$rc

bench: setup
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || true; done

# Fuzzing with libFuzzer (clang): each target for FUZZ_SECONDS (default 60), on its seed corpus and what earlier
# runs found (build-fuzz/corpus/NAME/). `make fuzz -j11` runs the targets side by side. Each target's output goes
# to build-fuzz/fuzz-NAME.log and its last line is printed; a crash leaves its input as build-fuzz/crashes/NAME-*
# and fails the target. Each target's inputs may be as large as what it reads needs: a scene file as large as the
# menu (about 130 KB) with room to grow, a save nested deep enough to matter, a save or a list or a table a few
# times the game's own, a play script of the 40 lines a run plays.
FUZZ_SECONDS ?= 60
FUZZ_TARGETS := kv_store sprite_set asset_headers scene command_line save_lists text_table script lose_table \
  script_run save_game
FUZZ_MAX_LEN_scene := 262144
FUZZ_MAX_LEN_kv_store := 131072
FUZZ_MAX_LEN_save_game := 16384
FUZZ_MAX_LEN_save_lists := 8192
FUZZ_MAX_LEN_lose_table := 4096
FUZZ_MAX_LEN_script_run := 4096
FUZZ_MAX_LEN_DEFAULT := 65536
.PHONY: fuzz-build $(addprefix fuzz-,$(FUZZ_TARGETS))
fuzz: $(addprefix fuzz-,$(FUZZ_TARGETS))

fuzz-build:
	@WITH_FUZZ=1 bash scripts/setup.sh
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCATDAYS_FUZZ=ON -DCATDAYS_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

$(addprefix fuzz-,$(FUZZ_TARGETS)): fuzz-%: fuzz-build
	@mkdir -p build-fuzz/corpus/$* build-fuzz/crashes
	@echo "== fuzz_$* for $(FUZZ_SECONDS) s"
	@cd build-fuzz && if ./tests/fuzz_$* -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -max_len=$(or $(FUZZ_MAX_LEN_$*),$(FUZZ_MAX_LEN_DEFAULT)) -artifact_prefix=crashes/$*- -print_final_stats=1 \
	    corpus/$* ../tests/fuzz/corpus/$* >fuzz-$*.log 2>&1; then \
	  echo "fuzz_$*: $$(grep -E '^#[0-9]+' fuzz-$*.log | tail -n 1)"; \
	else tail -n 40 fuzz-$*.log; echo "fuzz_$*: FAILED (build-fuzz/fuzz-$*.log, build-fuzz/crashes/)"; exit 1; fi

# The monkey on the whole game from the logo scene for MONKEY_SECONDS of game time (default an hour), per seed in
# MONKEY_SEEDS; a failing run leaves its play script in $(BUILD)/monkey-game-SEED.txt.
MONKEY_SECONDS ?= 3600
MONKEY_SEEDS ?= 1 2 3
monkey: build
	@for s in $(MONKEY_SEEDS); do ./$(BUILD)/app/catdays --monkey $(MONKEY_SECONDS) --seed $$s --log $(BUILD)/monkey-$$s.log \
	  --reproduce $(BUILD)/monkey-game-$$s.txt || exit 1; done

clean:
	rm -rf build build-san build-bench build-fuzz build-wasm build-web
