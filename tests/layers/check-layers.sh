#!/usr/bin/env bash
# Each library of the program may include only the headers of the layers it stands on and of the
# libraries it is built with, and each folder of src/ only those of its own and lower folders.
# The compiler resolves every include of every source and header with the layer's own include
# folders and the definitions the layer is built with (an include behind an #ifdef counts as the
# build sees it), so a header found only through another layer's folders fails to compile here,
# and one reached through a folder that all Qt modules share is caught by name. A call declared
# by hand into a higher folder is caught from the objects' symbols (and one into a higher
# library by the build too, which links each library alone).
# Usage: check-layers.sh CXX LAYER_DIR SOURCE_DIR (LAYER_DIR as the build writes it)
set -euo pipefail
cxx=$1
dir=$2
src=$(cd "$3" && pwd)

declare -A layer_of rank
read -ra folders <"$dir/folders"
for i in "${!folders[@]}"; do
    rank[${folders[$i]}]=$i
done
for list in "$dir"/*.sources; do
    layer=$(basename "$list" .sources)
    while read -r file; do
        [ -n "$file" ] && layer_of[$file]=$layer
    done <"$list"
done

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

for list in "$dir"/*.sources; do
    layer=$(basename "$list" .sources)
    allowed=" $(tr '\n' ' ' <"$dir/$layer.allow") "
    read -ra forbidden <"$dir/$layer.forbid"
    flags=()
    while read -r folder; do
        [ -n "$folder" ] && flags+=("-I$folder")
    done <"$dir/$layer.includes"
    while read -r definition; do
        [ -n "$definition" ] && flags+=("-D$definition")
    done <"$dir/$layer.defines"
    while read -r file; do
        [ -n "$file" ] || continue
        name=${file#"$src"/}
        folder=${name%%/*}
        if ! deps=$("$cxx" -std=c++20 -fPIC -x c++ -M "${flags[@]}" "$file" 2>"$dir/errors"); then
            fail "$name ($layer): does not compile with its layer's include folders:"
            grep -m 3 'error' "$dir/errors" || true
            continue
        fi
        declare -A told=()
        for dep in $(tr -d '\\' <<<"$deps" | tr ' ' '\n' | grep -v -e ':$' -e '^$'); do
            [ "$dep" = "$file" ] && continue
            if [[ $dep == "$src"/* ]]; then
                owner=${layer_of[$dep]:-}
                if [ -z "$owner" ]; then
                    fail "$name ($layer): reaches ${dep#"$src"/}, which belongs to no layer"
                elif [[ $allowed != *" $owner "* ]]; then
                    fail "$name ($layer): reaches ${dep#"$src"/}, a header of $owner"
                fi
                up=${dep#"$src"/}
                up=${up%%/*}
                if [ "${rank[$up]:-0}" -gt "${rank[$folder]:-0}" ]; then
                    fail "$name: reaches ${dep#"$src"/}, in $up, above $folder"
                fi
                continue
            fi
            # The first header of each forbidden folder is enough to point at the include.
            for pattern in "${forbidden[@]}"; do
                if [[ $dep == *"$pattern"* && -z ${told[$pattern]:-} ]]; then
                    told[$pattern]=1
                    fail "$name ($layer): reaches $dep"
                fi
            done
        done
    done <"$list"
done
rm -f "$dir/errors"

# Calls between folders: each object may use only what its own folder or a lower one defines
# (or a library outside the program). A call declared by hand into a higher folder of the same
# library links, so the objects' symbols are compared. Objects outside the folders (moc's) are
# left out.
folder_of() {  # OBJECT: the folder of src/ its source is in, as the build names the object
    local path=${1#*.dir/}
    echo "${path%%/*}"
}
symbols=$dir/symbols
: >"$symbols.defined"
: >"$symbols.used"
for list in "$dir"/*.objects; do
    while read -r object; do
        [ -n "$object" ] || continue
        if [ ! -f "$object" ]; then
            fail "$object is missing: build the program before the layer check"
            continue
        fi
        folder=$(folder_of "$object")
        [ -n "${rank[$folder]:-}" ] || continue
        nm -P --defined-only "$object" |
            awk -v f="$folder" '$2 ~ /^[BDGRSTVWiu]$/ { print f, $1 }' >>"$symbols.defined"
        nm -P -u "$object" | awk -v f="$folder" -v o="${object##*/}" '{ print f, o, $1 }' \
            >>"$symbols.used"
    done <"$list"
done
while read -r folder object symbol above; do
    fail "$folder/${object%.o}: calls $(c++filt "$symbol"), defined only in $above, above $folder"
done < <(awk -v ranks="${folders[*]}" '
    BEGIN { n = split(ranks, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
    FNR == NR {
        if (!($2 in low) || rank[$1] < rank[low[$2]]) low[$2] = $1
        next
    }
    ($3 in low) && rank[low[$3]] > rank[$1] { print $1, $2, $3, low[$3] }
' "$symbols.defined" "$symbols.used" | sort -u)
rm -f "$symbols.defined" "$symbols.used"

[ "$failures" -eq 0 ] && echo "every layer includes and calls only what it may"
[ "$failures" -eq 0 ]
