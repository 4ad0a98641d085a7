#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
# The manual page renders without a warning and names the options the program's --help names:
# the same options in OPTIONS as in the help's option lines, the same in SYNOPSIS as in its usage
# lines, and every variable of the help's environment in ENVIRONMENT. Names are compared, not
# texts, so that a new option fails here with the names to add.
# Arguments: the program, the manual page's source.
set -euo pipefail
program=$1
page=$2
source "$(dirname "$0")/checks.sh"
need man man-db

work=$(mktemp -d "${TMPDIR:-/tmp}/thermalog-man.XXXXXX")
trap 'rm -rf -- "$work"' EXIT

# Wide, so that no tag or usage line is broken; plain text (the output is no terminal).
LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l "$page" >"$work/page.txt" 2>"$work/warnings.txt" \
  || { cat "$work/warnings.txt" >&2; fail "man cannot render $page"; }
[ ! -s "$work/warnings.txt" ] || { cat "$work/warnings.txt" >&2; fail "man --warnings warns about $page"; }
"$program" --help >"$work/help.txt" || fail "$program --help ended with status $?"

# The lines of the page's section $1 (its heading at the start of a line, up to the next one).
section() {
  awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/page.txt"
}
# The help's lines from the one starting with $1 up to the first empty line.
help_block() {
  awk -v head="$1" 'index($0, head) == 1 { inside = 1 } inside && /^$/ { exit } inside' "$work/help.txt"
}
# Option names among the words read: --long, -s and the window's /switches, one a line, sorted.
names() {
  grep -oE '(^|[][ |,])(--?[A-Za-z][-A-Za-z]*|/[a-z]+)' | sed 's/^[][ |,]//' | sort -u
}
# The names of the tags of a section's items or a help's option lines: what stands before the
# text, at the given indentation (the help's two columns are split by two spaces at least).
tags() {
  local indent=$1
  grep -E "^ {$indent}[-/]" | sed -E "s/^ {$indent}//; s/  .*//" | names
}
compare() {
  local what=$1 want=$2 got=$3 missing extra
  missing=$(comm -23 <(echo "$want") <(echo "$got") | xargs)
  extra=$(comm -13 <(echo "$want") <(echo "$got") | xargs)
  [ -z "$missing" ] || fail "$page: $what lacks $missing (in --help); add it"
  [ -z "$extra" ] || fail "$page: $what has $extra, which --help does not name; remove it"
}

help_options=$(grep -E '^  [-/]' "$work/help.txt" | tags 2)
[ -n "$help_options" ] || fail "no option lines found in --help"
compare OPTIONS "$help_options" "$(section OPTIONS | tags 7)"

usage=$(help_block "Usage:" | names)
[ -n "$usage" ] || fail "no usage lines found in --help"
compare SYNOPSIS "$usage" "$(section SYNOPSIS | names)"

variables=$(help_block "Environment:" | sed -nE 's/^  ([A-Z_][A-Z0-9_]*)( .*)?$/\1/p' | sort -u)
[ -n "$variables" ] || fail "no environment variables found in --help"
documented=$(section ENVIRONMENT | sed -nE 's/^       ([A-Z_][A-Z0-9_]*)( .*)?$/\1/p' | sort -u)
missing=$(comm -23 <(echo "$variables") <(echo "$documented") | xargs)
[ -z "$missing" ] || fail "$page: ENVIRONMENT lacks $missing (in --help); add it"

for heading in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" ENVIRONMENT FILES "SEE ALSO"; do
  [ -n "$(section "$heading")" ] || fail "$page has no $heading section"
done
echo "ok: $(echo "$help_options" | xargs) in OPTIONS and SYNOPSIS, $(echo "$variables" | xargs) in ENVIRONMENT"
