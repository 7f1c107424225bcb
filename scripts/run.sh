#!/usr/bin/env bash
# Builds the reader and starts it on the sample library (or the options given).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/setup.sh"
"$here/scripts/build.sh"
exec "$here/build/tessavelle" --library "$here/library" "$@"
