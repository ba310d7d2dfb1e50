#!/bin/sh
# usage: list_types.sh GRAVEFIRE SRC_DIR
# Every class declared with GF_COMPONENT(Name, ...) under SRC_DIR must be
# listed by `gravefire --list-types`; fails naming the ones that are not.
set -eu
bin=$1
src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Declarations only: not the macro's own #define, not a mention in a comment.
grep -rhE --include='*.h' --include='*.cpp' 'GF_COMPONENT[[:space:]]*\(' "$src" |
  grep -vE '^[[:space:]]*#|//.*GF_COMPONENT' |
  sed -nE 's/.*GF_COMPONENT[[:space:]]*\([[:space:]]*([A-Za-z_][A-Za-z0-9_]*).*/\1/p' |
  sort -u >"$tmp/declared"
if [ ! -s "$tmp/declared" ]; then
  echo "no GF_COMPONENT declarations found under $src" >&2
  exit 1
fi

status=0
"$bin" --list-types >"$tmp/listed" || status=$?
if [ "$status" -ne 0 ]; then
  echo "$bin --list-types exited with $status" >&2
  exit 1
fi
sort "$tmp/listed" >"$tmp/listed.sorted"
if [ -n "$(uniq -d "$tmp/listed.sorted")" ]; then
  echo "listed more than once:" >&2
  uniq -d "$tmp/listed.sorted" >&2
  exit 1
fi

missing=$(sort -u "$tmp/listed.sorted" | comm -23 "$tmp/declared" -)
if [ -n "$missing" ]; then
  echo "component types declared in $src but unknown to the binary:" >&2
  echo "$missing" >&2
  exit 1
fi
echo "all $(wc -l <"$tmp/declared") declared component types are registered"
