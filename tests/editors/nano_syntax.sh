#!/bin/bash
# Opens FILE in nano with only RCFILE read, under a pseudo-terminal, and leaves it
# again: nano must report no mistake in RCFILE, and must draw WORD in yellow (the
# colour of a label), which shows that the MERI-4 syntax was used.
#   nano_syntax.sh RCFILE FILE WORD
set -euo pipefail
rcfile="$1" file="$2" word="$3"
command -v nano >/dev/null || { echo "nano is not installed (scripts/install-deps installs it)" >&2; exit 1; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# nano reads its keys from the terminal: Ctrl+X once it has drawn the file.
(sleep 1; printf '\030') |
  HOME="$scratch" TERM=xterm timeout 20 \
    script -qec "nano --rcfile=$(printf %q "$rcfile") $(printf %q "$file")" /dev/null > "$scratch/screen"
if grep -aq -e 'Error in' -e 'Mistakes in' "$scratch/screen"; then
  grep -ao $'Error in[^\r]*' "$scratch/screen" >&2 || true
  echo "nano found mistakes in $rcfile" >&2
  exit 1
fi
if ! grep -aq $'\e\\[33m'"$word" "$scratch/screen"; then
  echo "nano did not draw $word in yellow: the syntax of $rcfile was not used for $file" >&2
  exit 1
fi
