#!/bin/sh
# The folders of src/ are layers: a file includes only the folders below its
# own (and its own), and the folders below the window include no Qt widget.
# Prints every include that breaks this and fails when there is one.
src=${1:?usage: layering_test.sh SRC_DIR}
status=0

# folder: the folders it may include
allowed() {
  case $1 in
    base) echo "base" ;;
    controls) echo "controls" ;;
    model) echo "base controls model" ;;
    edit) echo "base controls model edit" ;;
    toolkit) echo "base controls toolkit" ;;
    render) echo "base controls model render" ;;
    desktop) echo "base controls model desktop" ;;
    ui) echo "base controls model edit toolkit render desktop ui" ;;
    app) echo "base controls model edit toolkit render desktop ui app" ;;
    *) echo "" ;;
  esac
}

for dir in "$src"/*/; do
  layer=$(basename "$dir")
  ok=$(allowed "$layer")
  if [ -z "$ok" ]; then
    echo "$layer: a folder without a place in the layers"
    status=1
    continue
  fi
  for file in $(find "$dir" -name '*.h' -o -name '*.cpp' -o -name '*.inc'); do
    for used in $(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' "$file" | sort -u); do
      case " $ok " in
        *" $used "*) ;;
        *) echo "${file#"$src"/} includes $used/"; status=1 ;;
      esac
    done
    case $layer in
      base|controls|model|edit|desktop)
        if grep -qE '^#include <Q' "$file"; then
          echo "${file#"$src"/} includes Qt below the window"
          status=1
        fi
        ;;
    esac
  done
done
exit $status
