#!/usr/bin/env bash
# Drives examples/qt_app in a real window under Xvfb with xdotool, as a person would, and checks
# what it printed and what the screen shows:
#   - a click on a cell of the Orders grid moves its cursor; keys in the line edit (typing, Home,
#     Delete, the arrows) stay in the line edit and reach no grid; the application's menu keeps
#     its keys (Alt+E, D fires Edit > Delete) while the line edit has the focus;
#   - in the grid, Delete clears the cell and the application's Delete action does not fire; a
#     press in the grid leaves the keyboard in its open editor;
#   - Tab moves the focus Orders -> Stock -> line edit -> Orders, Shift+Tab back;
#   - the right button on a cell, a column header and a row header asks for a context menu with
#     what it hit;
#   - the window made larger: the grids reach its new right edge (screenshots in OUT).
#   tests/qt/qt_app_scenario.sh APP OUT
# Exit codes: 0 passed, 1 failed, 77 skipped (no Xvfb, xdotool, xwd or python3).
set -uo pipefail
app="$1"
out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
skipped=77
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null 2>&1 || { echo "qt_app_scenario: SKIPPED: no $tool"; exit $skipped; }
done
mkdir -p "$out"
log="$out/app.log"
display_file=$(mktemp)
xvfb="" app_pid=""
trap 'for p in $app_pid $xvfb; do kill "$p" 2>/dev/null; done; rm -f "$display_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "qt_app_scenario: SKIPPED: Xvfb did not start"; exit $skipped; }
export DISPLAY=":$(head -n1 "$display_file")"
QT_QPA_PLATFORM=xcb "$app" >"$log" 2>"$out/app.err" &
app_pid=$!
win=$(timeout 20 xdotool search --sync --name '^Grid widgets$' | head -n1)
[ -n "$win" ] || { echo "qt_app_scenario: FAILED: no window"; exit 1; }
xdotool windowmove --sync "$win" 0 0
xdotool windowfocus --sync "$win"
sleep 1

failed=0
fail() {
  echo "qt_app_scenario: FAILED: $*"
  failed=1
}
shot() {  # name
  xwd -silent -id "$win" >"$out/$1.xwd"
  python3 "$here/xwd_pixels.py" "$out/$1.xwd" png "$out/$1.png"
}
do_x() {
  xdotool "$@"
  sleep 0.3
}
# The log from line $1 on.
since() { tail -n +"$1" "$log"; }
mark() { echo $(($(wc -l <"$log") + 1)); }
expect() {  # from, line, what
  since "$1" | grep -qx -- "$2" || fail "$3: no line \"$2\" in: $(since "$1" | tr '\n' '|')"
}
expect_none() {  # from, pattern, what
  if since "$1" | grep -q -- "$2"; then fail "$3: $(since "$1" | grep -- "$2" | head -1)"; fi
}

# Where the grids are: their column header rows, top first ("x0 x1 y").
shot start
mapfile -t grids < <(python3 "$here/xwd_pixels.py" "$out/start.xwd" grids)
[ "${#grids[@]}" -ge 2 ] || { fail "two grids on the screen, found ${#grids[@]}"; exit 1; }
read -r ox0 ox1 oy <<<"${grids[0]}"
read -r sx0 _ sy <<<"${grids[1]}"
# Cell (column, row) of a grid whose header row starts at x0, y: a 50-pixel row header, 72-pixel
# columns and 22-pixel rows.
cell_x() { echo $(($1 + 50 + 72 * $2 + 36)); }
cell_y() { echo $(($1 + 22 + 22 * $2 + 11)); }
width=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1/p')
height=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\2/p')
field_x=60
field_y=$((height - 10))

m=$(mark)
do_x mousemove --window "$win" "$(cell_x "$ox0" 1)" "$(cell_y "$oy" 1)" click 1
expect "$m" "Orders cursor 1 1" "a click on a cell"

m=$(mark)
do_x mousemove --window "$win" "$field_x" "$field_y" click 1
do_x type abc
do_x key Home Delete Right Left End
do_x type Z
expect "$m" "text bcZ" "keys in the line edit"
expect_none "$m" "^Orders\|^Stock" "no grid took a key of the line edit"
expect_none "$m" "action Delete" "the line edit keeps its Delete"
m=$(mark)
do_x key alt+e
do_x key d
expect "$m" "action Delete" "the application's menu by its keys"

m=$(mark)
do_x mousemove --window "$win" "$(cell_x "$ox0" 2)" "$(cell_y "$oy" 2)" click 1
do_x key Delete
expect "$m" "Orders cleared" "Delete in the grid"
expect_none "$m" "action Delete" "the focused grid takes its Delete"

# A press elsewhere in the grid leaves the keyboard in its open editor.
m=$(mark)
do_x key Return
do_x mousemove --window "$win" "$(cell_x "$ox0" 4)" "$(cell_y "$oy" 5)" click 1
do_x type 8
do_x key Return
expect "$m" "Orders edited 2 2 8" "typing into the open editor after a press in the grid"

m=$(mark)
do_x key Tab
do_x key Down
expect "$m" "Stock cursor 0 1" "Tab from Orders to Stock"
m=$(mark)
do_x key Tab
do_x type q
expect "$m" "text q" "Tab from Stock to the line edit (which selects its text)"
m=$(mark)
do_x key Tab
do_x key Down
expect "$m" "Orders cursor 2 3" "Tab from the line edit round to Orders"
m=$(mark)
do_x key shift+Tab
do_x type r
expect "$m" "text r" "Shift+Tab back to the line edit"

m=$(mark)
do_x mousemove --window "$win" "$(cell_x "$ox0" 3)" "$(cell_y "$oy" 2)" click 3
shot context-menu
do_x key Escape
do_x mousemove --window "$win" "$(cell_x "$ox0" 1)" "$((oy + 11))" click 3
do_x key Escape
do_x mousemove --window "$win" "$((ox0 + 25))" "$(cell_y "$oy" 4)" click 3
do_x key Escape
expect "$m" "Orders menu 3 2" "the right button on a cell"
expect "$m" "Orders menu 1 -1" "the right button on a column header"
expect "$m" "Orders menu -1 4" "the right button on a row header"

# Larger: the header rows reach near the new right edge (the vertical bar and 3 pixels past it).
before=$((ox1))
do_x windowsize --sync "$win" $((width + 300)) $((height + 200))
sleep 1
shot larger
mapfile -t grids < <(python3 "$here/xwd_pixels.py" "$out/larger.xwd" grids)
[ "${#grids[@]}" -ge 2 ] || fail "two grids after the resize, found ${#grids[@]}"
for g in "${grids[@]:0:2}"; do
  read -r _ x1 _ <<<"$g"
  [ "$x1" -ge $((width + 300 - 40)) ] ||
    fail "a grid's header ends at $x1 after the resize to $((width + 300)) (before: $before)"
done

kill "$app_pid" 2>/dev/null
wait "$app_pid" 2>/dev/null
app_pid=""
if [ "$failed" -ne 0 ]; then
  echo "qt_app_scenario: log: $(tr '\n' '|' <"$log")"
  exit 1
fi
echo "qt_app_scenario: passed (screenshots in $out)"
