#!/usr/bin/env bash
# Runs every libFuzzer target of a fuzz build for a bounded time.
#   tools/run-fuzz.sh build/fuzz [seconds]
# Each target gets a scratch corpus folder (new inputs go there, the repository's
# seed corpus fuzz/corpus/<target>/ is only read) and writes crash inputs to
# <build>/fuzz-artifacts/. Exits non-zero when any target finds a failure.
set -euo pipefail

build_dir=${1:?usage: tools/run-fuzz.sh <fuzz build dir> [seconds]}
seconds=${2:-30}
repo_dir=$(cd "$(dirname "$0")/.." && pwd)
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$artifacts"

shopt -s nullglob
targets=("$build_dir"/fuzz/*_fuzz)
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzz: no fuzz targets in $build_dir/fuzz (configure with the fuzz preset)" >&2
  exit 1
fi

status=0
for target in "${targets[@]}"; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/quintar-fuzz-$name.XXXXXX")
  corpora=("$scratch")
  [ -d "$repo_dir/fuzz/corpus/$name" ] && corpora+=("$repo_dir/fuzz/corpus/$name")
  echo "== $name (${seconds}s)"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$artifacts/$name-" "${corpora[@]}"; then
    echo "run-fuzz: $name failed; inputs in $artifacts" >&2
    status=1
  fi
  rm -rf "$scratch"
done
exit $status
