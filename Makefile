# Build entry points.
#
#   make demo    set up, build, and create a company database (company.db) in this folder
#   make test    set up, build, and run every test, then the same in build-asan/ with the
#                sanitizers (make test-plain and make test-asan run one side alone)
#   make bench   set up, build with the benchmarks (build-bench/), and run every one of them,
#                naming at the end each that failed
#   make soak    build, then soak one company in random operations: SEEDS="1 2 3" (each a
#                seed) and OPS=300 (operations per seed); a failing seed prints the shortest
#                sequence of calicore commands that still fails; CALICORE_SOAK_KINDS=all in the
#                environment adds the kinds of operation that show faults still open
#
# Each target installs the missing Debian packages (scripts/setup.sh), configures CMake with
# Ninja in Release (no debug information) when the build folder is not configured yet, and
# builds; ninja picks the number of parallel jobs. The times of the build and of the tests
# are printed at the end.

SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.NOTPARALLEL:
.DEFAULT_GOAL := help

BUILD_DIR := build
BENCH_DIR := build-bench
ASAN_DIR  := build-asan
JOBS      := $(shell nproc 2>/dev/null || echo 2)
DEMO_CMD  := $(BUILD_DIR)/bin/calicore demo --db company.db

# ccache (used by CMake when present): share hits between clones in other folders, and
# accept precompiled headers.
export CCACHE_BASEDIR    ?= $(CURDIR)
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

# ctest starts the tests that took longest first, by the times it keeps of the last runs in a
# build folder. A fresh clone has none, and a long test started last would keep one core busy
# while the others idle: a build folder without times starts from scripts/test-costs.txt (the
# tests that took 5 s or more; `make test-costs` writes it again from the times in build/), and
# the sanitized run from the times its plain run just kept, which put the tests in the same order.
TEST_COSTS := scripts/test-costs.txt
COSTS       = $(1)/Testing/Temporary/CTestCostData.txt
SEED_COSTS  = if [[ ! -s $(call COSTS,$(2)) && -s $(1) ]]; then \
                mkdir -p $(dir $(call COSTS,$(2))) && sed '/^---$$/,$$d' $(1) > $(call COSTS,$(2)); fi

TIMED     := scripts/timed
TIMINGS    = $(1)/.timings
SUMMARY    = $(TIMED) --summary $(call TIMINGS,$(1))

.PHONY: help setup demo test test-plain soak bench configure build configure-asan build-asan \
        test-asan test-costs configure-bench build-bench run-bench clean

help:
	@echo "make demo    build, then create company.db with the calicore host program"
	@echo "make test    build, then run every test; then the same with the sanitizers in $(ASAN_DIR)/"
	@echo "make test-plain  build, then run every test (the plain build alone)"
	@echo "make test-asan  build with the sanitizers in $(ASAN_DIR)/, then run every test there"
	@echo "make bench   build with the benchmarks in $(BENCH_DIR)/, then run them"
	@echo "make soak    build, then soak a company: SEEDS=\"1 2 3\" OPS=300 (see the header)"
	@echo "make clean   remove $(BUILD_DIR)/, $(ASAN_DIR)/ and $(BENCH_DIR)/"

setup:
	@scripts/setup.sh

# --- build/ -------------------------------------------------------------------------------

configure: setup
	@mkdir -p $(BUILD_DIR) && rm -f $(call TIMINGS,$(BUILD_DIR))
	@CALICORE_TIMINGS=$(call TIMINGS,$(BUILD_DIR)) $(TIMED) configure scripts/configure.sh $(BUILD_DIR)

build: configure
	@CALICORE_TIMINGS=$(call TIMINGS,$(BUILD_DIR)) $(TIMED) build cmake --build $(BUILD_DIR) \
	  || { $(call SUMMARY,$(BUILD_DIR)); exit 1; }

# Every test twice: in the plain build, then in the sanitized one. Both always run, and a
# failure in either fails the target.
test:
	@rc=0; $(MAKE) --no-print-directory test-plain || rc=1; \
	$(MAKE) --no-print-directory test-asan || rc=1; exit $$rc

test-plain: build
	@$(call SEED_COSTS,$(TEST_COSTS),$(BUILD_DIR))
	@rc=0; CALICORE_TIMINGS=$(call TIMINGS,$(BUILD_DIR)) $(TIMED) tests \
	  ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -j $(JOBS) || rc=$$?; \
	$(call SUMMARY,$(BUILD_DIR)); exit $$rc

test-costs:
	@awk 'NF == 3 && $$3 >= 5 { printf "%s %s %.1f\n", $$1, 1, $$3 }' $(call COSTS,$(BUILD_DIR)) \
	  | sort -k3,3nr > $(TEST_COSTS)
	@echo "$(TEST_COSTS): $$(wc -l < $(TEST_COSTS)) tests"

# The soak beside the walks (platform/host/tests/SoakTest.cpp), on more seeds and operations
# than the fixed seed that `make test` runs.
SEEDS ?= 1 2 3
OPS   ?= 300
soak: build
	@CALICORE_SOAK_SEEDS="$(SEEDS)" CALICORE_SOAK_OPS="$(OPS)" \
	  CALICORE_LIB_DIR=$(CURDIR)/$(BUILD_DIR)/lib \
	  $(BUILD_DIR)/tests/calicorehost_tests --gtest_filter='SoakTest.Seeds'

demo: build
	@$(call SUMMARY,$(BUILD_DIR))
	$(DEMO_CMD)

# --- build-asan/ --------------------------------------------------------------------------
# The same tree built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer, at
# -O1 and without the benchmarks (see CALICORE_SANITIZE in CMakeLists.txt).

configure-asan: setup
	@mkdir -p $(ASAN_DIR) && rm -f $(call TIMINGS,$(ASAN_DIR))
	@CALICORE_TIMINGS=$(call TIMINGS,$(ASAN_DIR)) $(TIMED) configure \
	  scripts/configure.sh $(ASAN_DIR) -DCALICORE_SANITIZE=ON

build-asan: configure-asan
	@CALICORE_TIMINGS=$(call TIMINGS,$(ASAN_DIR)) $(TIMED) build cmake --build $(ASAN_DIR) \
	  || { $(call SUMMARY,$(ASAN_DIR)) "times under the sanitizers ($(ASAN_DIR)/)"; exit 1; }

# What the sanitizers are told, inherited by every test and every `calicore` a test starts:
# leaks are faults, and a fault exits with a status no program of ours uses, so that a test
# expecting `calicore` to refuse (exit 1) cannot take a memory fault for the refusal.
# The leaks of system libraries that are no fault of ours are named, with why, in
# scripts/lsan-suppressions.txt.
# Undefined behaviour traps (see CALICORE_SANITIZE) and kills the process with SIGILL, which is
# left to the system: handled by AddressSanitizer (handle_sigill), the charts' runs under load
# died reporting a fault inside its own handler, where left alone they pass.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:check_initialization_order=1:exitcode=86 \
                 LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt:print_suppressions=0

test-asan: build-asan
	@$(call SEED_COSTS,$(firstword $(wildcard $(call COSTS,$(BUILD_DIR))) $(TEST_COSTS)),$(ASAN_DIR))
	@rc=0; CALICORE_TIMINGS=$(call TIMINGS,$(ASAN_DIR)) $(SANITIZER_ENV) $(TIMED) tests \
	  ctest --test-dir $(ASAN_DIR) --output-on-failure --no-tests=error -j $(JOBS) || rc=$$?; \
	$(call SUMMARY,$(ASAN_DIR)) "times under the sanitizers ($(ASAN_DIR)/)"; exit $$rc

# --- build-bench/ -------------------------------------------------------------------------

configure-bench: setup
	@mkdir -p $(BENCH_DIR) && rm -f $(call TIMINGS,$(BENCH_DIR))
	@CALICORE_TIMINGS=$(call TIMINGS,$(BENCH_DIR)) $(TIMED) configure \
	  scripts/configure.sh $(BENCH_DIR) -DCALICORE_BENCH=ON

build-bench: configure-bench
	@CALICORE_TIMINGS=$(call TIMINGS,$(BENCH_DIR)) $(TIMED) build cmake --build $(BENCH_DIR) \
	  || { $(call SUMMARY,$(BENCH_DIR)); exit 1; }

bench:
	@if [[ ! -f bench/CMakeLists.txt ]]; then \
	  echo "No benchmarks yet: bench/ has no CMakeLists.txt."; exit 0; fi; \
	$(MAKE) --no-print-directory run-bench

run-bench: build-bench
	@$(call SUMMARY,$(BENCH_DIR))
	@shopt -s nullglob; found=0; failed=(); \
	for b in $(BENCH_DIR)/bin/*_bench; do \
	  [[ -f $$b && -x $$b ]] || continue; \
	  found=1; echo "==> $$b"; \
	  $(TIMED) "$$(basename $$b)" "$$b" || failed+=("$$(basename $$b)"); \
	done; \
	if [[ $$found -eq 0 ]]; then echo "No benchmarks yet: $(BENCH_DIR)/bin/ has no *_bench program."; fi; \
	if [[ $${#failed[@]} -gt 0 ]]; then \
	  echo "$${#failed[@]} benchmark(s) failed: $${failed[*]}"; exit 1; fi

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(BENCH_DIR)
