#!/usr/bin/env bash
# Checks that every tracked C++ source and header is formatted with the committed .clang-format.
# Lists the files that are not and exits non-zero; changes nothing (clang-format -i FILE fixes one).
set -euo pipefail
cd "$(dirname "$0")/.."

format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "check-format: $format not found" >&2
  exit 2
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  # A source tree without git (an unpacked archive): every source outside the build folders.
  mapfile -t files < <(find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
fi
[ ${#files[@]} -eq 0 ] && exit 0

# One run over all files; each finding is reported as FILE:LINE:COL: error: ...
status=0
report=$(printf '%s\0' "${files[@]}" | xargs -0 -n 100 "$format" --dry-run --Werror 2>&1) || status=$?
if [ $status -ne 0 ]; then
  bad=$(printf '%s\n' "$report" | grep -oE '^[^:]+:[0-9]+:[0-9]+: error' | cut -d: -f1 | sort -u || true)
  echo "Not formatted with .clang-format (fix with: $format -i FILE):" >&2
  if [ -n "$bad" ]; then
    printf '%s\n' "$bad" | sed 's/^/  /' >&2
  else
    printf '%s\n' "$report" >&2
  fi
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
