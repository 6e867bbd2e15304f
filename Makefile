# A thin wrapper over ./setup for those who have make: `make run`, `make test`,
# `make web` (the page built into build-web/site and served on 127.0.0.1:8000).

.PHONY: run test web clean

run:
	./setup run

test:
	./setup test

web:
	./setup web

clean:
	rm -rf build build-asan build-asan-clang build-fuzz build-web build-package
