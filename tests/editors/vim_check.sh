#!/bin/bash
# Runs a check script of this folder in vim, with the project's editors/vim first
# on vim's runtime path, from the top of the source tree; prints what it found.
# No swap files (-n): the checks edit the same examples at the same time.
#   vim_check.sh SOURCE_DIR SCRIPT [FILE]
set -euo pipefail
source_dir="$1" script="$2"
shift 2
command -v vim >/dev/null || { echo "vim is not installed (scripts/install-deps installs it)" >&2; exit 1; }
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
cd "$source_dir"
status=0
VARPU_VIM_LOG="$log" vim -es -N -n -u NONE -i NONE --cmd "set rtp^=$source_dir/editors/vim" \
  -S "$script" "$@" </dev/null >/dev/null 2>&1 || status=$?
cat "$log" >&2
[ "$status" -eq 0 ] && [ ! -s "$log" ]
