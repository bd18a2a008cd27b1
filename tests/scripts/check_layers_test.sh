#!/usr/bin/env bash
# scripts/check-layers on copies of this tree: the copy as it is passes, and each planted climb
# (a floor including a floor above it, a public header including a library folder, a file
# other than the apply point fitting the view, a data source including the library's own folders)
# fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy() {  # a fresh copy of the library's folders in $work/tree
  rm -rf "$work/tree"
  mkdir -p "$work/tree"
  cp -r "$root"/{include,host,model,format,layout,render,interact,clipboard,api,sources} "$work/tree"/
}

copy
"$root/scripts/check-layers" "$work/tree" >/dev/null || { echo "the unchanged copy failed" >&2; exit 1; }

plants=(
  "model/planted.h:render/viewport.h"
  "host/planted.cpp:model/records.h"
  "render/planted.cpp:interact/cursor.h"
  "include/gridgadget/planted.h:model/records.h"
  "interact/planted.cpp:render/view_fit.h"
  "sources/sqlite/planted.cpp:model/records.h"
)
for plant in "${plants[@]}"; do
  file=${plant%%:*} header=${plant#*:}
  copy
  printf '#include "%s"\n' "$header" >"$work/tree/$file"
  if "$root/scripts/check-layers" "$work/tree" 2>/dev/null; then
    echo "check-layers passed $file including $header" >&2
    exit 1
  fi
done
echo "check-layers: the copy passes and every planted climb fails"
