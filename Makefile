# A thin wrapper over ./setup for those who have make: `make run`, `make test`,
# `make web` (the page built into build-web/site and served on 127.0.0.1:8000),
# `make package` (the Debian package in build-package/).

.PHONY: run test web package clean

run:
	./setup run

test:
	./setup test

web:
	./setup web

package:
	./setup package

clean:
	rm -rf build build-asan build-asan-clang build-fuzz build-web build-package
