# A thin wrapper over ./setup for those who have make: `make run`, `make test`.

.PHONY: run test clean

run:
	./setup run

test:
	./setup test

clean:
	rm -rf build build-asan
