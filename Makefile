# Thin wrapper over CMake and CTest.
#   make build   both builds: build/linux/corvane, build/win32/corvane.exe, build/win32/corvane-cli.exe
#   make test    set-up, both builds, every test (Windows tests under Wine)
#   make run     save an article's audio (LINK="..."), or show the offline demo without one
#   make gui     start corvane.exe under Wine
#   make bench   benchmarks;  make fuzz   the fuzz target for a bounded time;  make dist   the zip
JOBS ?= $(shell nproc)
LINUX_DIR := build/linux
WIN32_DIR := build/win32
BENCH_DIR := build/bench
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: all setup build linux win32 test test-linux test-win32 run gui bench fuzz fuzz-smoke dist clean

all: build

setup:
	@bash scripts/setup

$(LINUX_DIR)/CMakeCache.txt:
	cmake -S . -B $(LINUX_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(WIN32_DIR)/CMakeCache.txt:
	cmake -S . -B $(WIN32_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake -DCMAKE_BUILD_TYPE=Release

linux: $(LINUX_DIR)/CMakeCache.txt
	cmake --build $(LINUX_DIR) -j $(JOBS)

win32: $(WIN32_DIR)/CMakeCache.txt
	cmake --build $(WIN32_DIR) -j $(JOBS)

build: linux win32

test: setup
	$(MAKE) build
	$(MAKE) fuzz-smoke test-linux test-win32

test-linux:
	cd $(LINUX_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS)

test-win32:
	bash scripts/wine-prefix start
	cd $(WIN32_DIR) && ctest --output-on-failure --timeout 600 -j $(JOBS); rc=$$?; cd $(CURDIR) && bash scripts/wine-prefix stop; exit $$rc

run: setup linux
	@bash scripts/run "$(LINK)"

gui: setup win32
	bash scripts/gui

$(BENCH_DIR)/CMakeCache.txt:
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DCORVANE_BENCH=ON -DCORVANE_TESTS=OFF

bench: setup $(BENCH_DIR)/CMakeCache.txt
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash bench/run $(BENCH_DIR)

$(FUZZ_DIR)/CMakeCache.txt:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_FUZZ=ON -DCORVANE_TESTS=OFF

fuzz: setup $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	$(FUZZ_DIR)/tests/fuzz/text_walk_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1

fuzz-smoke: $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS)
	@$(FUZZ_DIR)/tests/fuzz/text_walk_fuzz -max_total_time=10 >$(FUZZ_DIR)/smoke.log 2>&1 \
	  && echo "fuzz: text walk matches its reference walker" \
	  || { tail -40 $(FUZZ_DIR)/smoke.log; exit 1; }

dist: setup win32
	bash scripts/dist

clean:
	rm -rf build
