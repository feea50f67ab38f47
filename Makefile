# The three commands of a developer: play, test, bench. Each installs what is missing first.
JOBS ?= $(shell nproc)
CMAKE ?= cmake

.PHONY: deps play test bench fuzz build web web-serve clean

deps:
	@bash scripts/deps.sh

build: deps
	@$(CMAKE) -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTENFOLD_TESTS=OFF >/dev/null
	@$(CMAKE) --build build/release -j $(JOBS) --target tenfold

play: build
	./build/release/tenfold $(ARGS)

test: deps
	@$(CMAKE) -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTENFOLD_SANITIZE=ON >/dev/null
	@$(CMAKE) --build build/test -j $(JOBS)
	@cd build/test && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS)
	@JOBS=$(JOBS) bash scripts/web.sh test

bench: deps
	@$(CMAKE) -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTENFOLD_TESTS=OFF -DTENFOLD_BENCH=ON >/dev/null
	@$(CMAKE) --build build/bench -j $(JOBS)
	@bash scripts/bench.sh build/bench

# The game as a page for a phone's browser: build/web/index.html, and a server for it on localhost.
web:
	@JOBS=$(JOBS) bash scripts/web.sh build

web-serve:
	@JOBS=$(JOBS) bash scripts/web.sh serve

FUZZ_SECONDS ?= 60
fuzz: deps
	@$(CMAKE) -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DTENFOLD_TESTS=OFF -DTENFOLD_FUZZ=ON >/dev/null
	@$(CMAKE) --build build/fuzz -j $(JOBS)
	@bash scripts/fuzz.sh build/fuzz $(FUZZ_SECONDS)

clean:
	rm -rf build
