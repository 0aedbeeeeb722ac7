#!/usr/bin/env bash
# The program installed for all users, into a fresh prefix as a teacher's machine would get it:
# the menu entry is valid and names the command and the icon that the install provides, the
# icon is the logo, and the command in bin/ starts the bundled program with its pictures.
#   installed_layout.sh CMAKE BUILD_DIR LOGO_SVG
set -euo pipefail
cmake=$1 build=$2 logo=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (package desktop-file-utils)"

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/vorlix-system.desktop
[ -f "$entry" ] || fail "no desktop entry at $entry"
report=$(desktop-file-validate "$entry" 2>&1) || fail "the desktop entry does not validate: $report"
[ -z "$report" ] || fail "desktop-file-validate has remarks: $report"

# The value of a key of the entry's main group.
value() {
    sed -n '/^\[Desktop Entry\]$/,/^\[/p' "$entry" | sed -n "s/^$1=//p"
}
[ "$(value Type)" = Application ] || fail "Type is '$(value Type)'"
[ "$(value Name)" = "Vorlix System" ] || fail "Name is '$(value Name)'"
[ "$(value Terminal)" = false ] || fail "Terminal is '$(value Terminal)'"
[[ ";$(value Categories)" == *";Education;"* ]] || fail "Categories is '$(value Categories)'"
[ -n "$(value Comment)" ] || fail "no Comment"

# The icon theme looks the icon up by the entry's name for it.
icon=$prefix/share/icons/hicolor/scalable/apps/$(value Icon).svg
[ -f "$icon" ] || fail "no icon at $icon"
cmp -s "$icon" "$logo" || fail "the icon $icon is not the logo $logo"

# The menu starts Exec through PATH, so it must name the link in bin/, and the link must lead to
# the bundle's executable by a relative path, so a staged install (DESTDIR) keeps working.
command=$prefix/bin/$(value Exec)
[ -L "$command" ] || fail "$command is not a link"
bundled=$prefix/lib/vorlix-system/bin/vorlix-system
[ "$(readlink -f "$command")" = "$(readlink -f "$bundled")" ] ||
    fail "$command leads to $(readlink -f "$command"), not to $bundled"
[[ "$(readlink "$command")" != /* ]] || fail "$command is an absolute link: $(readlink "$command")"
[ -x "$bundled" ] || fail "$bundled is not executable"

# Started through the link, the program must find its bundle's pictures and keep running; it
# is stopped after a few seconds. A program that cannot open its pictures says so at once.
status=0
output=$(QT_QPA_PLATFORM=offscreen timeout 5 "$command" 2>&1) || status=$?
[ "$status" = 124 ] || fail "started through the link, the program ended with status $status: $output"
if grep -q "could not be opened" <<<"$output"; then
    fail "started through the link, the program misses its resources: $output"
fi
echo "PASS: installed layout under $prefix"
