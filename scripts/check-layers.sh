#!/usr/bin/env bash
# Fails, naming file and line, when a source file includes a folder its layer may not use
# (scripts/layers.txt), when a layer below the windows includes a Qt Widgets header, when any
# source (tests and benchmarks too) names a project file by a relative path ("../sync/X.h"),
# which would hide the folder it reaches from this check, or when a layer below the windows asks
# the configuration or database singleton for a value instead of being handed it: anything done
# with CfgSingleton() but a set...() or save...() on it, and DbSingleton()->databasePath(); or
# when a layer that is not marked +store (all but db/ and the windows, app/ and cli/) reaches the
# record store through DbSingleton() instead of being handed it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
TABLE="$ROOT/scripts/layers.txt"
cd "$ROOT"
[ -f "$TABLE" ] || { echo "check-layers: $TABLE is missing" >&2; exit 1; }

# The names of the Qt Widgets headers, so that <QLabel> is known as one.
widgets_dir=""
if command -v qmake >/dev/null 2>&1; then
    widgets_dir="$(qmake -query QT_INSTALL_HEADERS 2>/dev/null)/QtWidgets"
fi
for dir in "$widgets_dir" /usr/include/x86_64-linux-gnu/qt5/QtWidgets /usr/include/qt5/QtWidgets; do
    if [ -n "$dir" ] && [ -d "$dir" ]; then
        widgets_dir="$dir"
        break
    fi
done
widget_names="$(ls "$widgets_dir" 2>/dev/null | grep -v '\.h$' | tr '\n' ' ' || true)"

{ git ls-files --cached --others --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.c' 2>/dev/null || find . -name '*.[ch]*' | sed 's|^\./||'; } |
    awk -v table="$TABLE" -v widgets="$widget_names" '
    BEGIN {
        while ((getline line < table) > 0) {
            sub(/#.*/, "", line)
            if (line !~ /:/) continue
            split(line, parts, ":")
            layer = parts[1]; gsub(/[ \t]/, "", layer)
            layers[layer] = 1
            n = split(parts[2], allowed, /[ \t]+/)
            for (i = 1; i <= n; ++i) {
                if (allowed[i] == "") continue
                if (allowed[i] == "+widgets") widgetsOk[layer] = 1
                else if (allowed[i] == "+settings") settingsOk[layer] = 1
                else if (allowed[i] == "+store") storeOk[layer] = 1
                else may[layer, allowed[i]] = 1
            }
        }
        n = split(widgets, names, " ")
        for (i = 1; i <= n; ++i) widgetHeader[names[i]] = 1
        failures = 0
    }
    function layerOf(path,    best, l) {
        best = ""
        for (l in layers)
            if ((index(path, l "/") == 1) && length(l) > length(best)) best = l
        return best
    }
    { files[++fileCount] = $0; exists[$0] = 1 }
    # Values flow down: below the windows a setting is handed in, never looked up.
    function askedSetting(file, lineNo, text,    rest) {
        sub(/\/\/.*/, "", text)
        rest = text
        while (match(rest, /CfgSingleton\(\)/)) {
            rest = substr(rest, RSTART + RLENGTH)
            if (rest !~ /^[ \t]*->[ \t]*(set|save)[A-Za-z]*[ \t]*\(/) {
                printf "%s:%d: layer %s may not ask CfgSingleton() for a value: hand it in\n", file, lineNo, layerOf(file)
                ++failures
                return
            }
        }
        if (text ~ /DbSingleton\(\)[ \t]*->[ \t]*databasePath[ \t]*\(/) {
            printf "%s:%d: layer %s may not ask DbSingleton() for its database path: hand it in\n", file, lineNo, layerOf(file)
            ++failures
        }
    }
    # The record store is handed down as well: only the layers marked +store name DbSingleton().
    function reachedStore(file, lineNo, text) {
        sub(/\/\/.*/, "", text)
        if (text !~ /DbSingleton[ \t]*\(/) return
        # A database path asked for is named once, by askedSetting.
        if (!settingsOk[layerOf(file)] && text ~ /DbSingleton\(\)[ \t]*->[ \t]*databasePath[ \t]*\(/) return
        printf "%s:%d: layer %s may not reach the record store through DbSingleton(): hand it in\n", file, lineNo, layerOf(file)
        ++failures
    }
    function check(file,    from, dir, lineNo, text, target, to, header) {
        from = layerOf(file)
        dir = file; sub(/\/[^\/]*$/, "", dir)
        lineNo = 0
        while ((getline text < file) > 0) {
            ++lineNo
            if (from != "" && !settingsOk[from]) askedSetting(file, lineNo, text)
            if (from != "" && !storeOk[from]) reachedStore(file, lineNo, text)
            if (text !~ /^[ \t]*#[ \t]*include/) continue
            if (match(text, /"[^"]+"/)) {
                target = substr(text, RSTART + 1, RLENGTH - 2)
                # Project files are named from the root: "db/DbOperator.h", never "../db/DbOperator.h".
                if (target ~ /(^|\/)\.\.?(\/|$)/) {
                    printf "%s:%d: relative include %s: name the file from the source root\n", file, lineNo, target
                    ++failures
                    continue
                }
                if (from == "") continue
                # A name beside the including file is its own folder.
                if ((dir "/" target) in exists)
                    target = dir "/" target
                to = layerOf(target)
                if (to == "" || to == from || may[from, to]) continue
                printf "%s:%d: layer %s may not include %s (%s)\n", file, lineNo, from, target, to
                ++failures
            } else if (from != "" && !widgetsOk[from] && match(text, /<[^>]+>/)) {
                header = substr(text, RSTART + 1, RLENGTH - 2)
                sub(/^QtWidgets\//, "", header)
                if (header in widgetHeader || substr(text, RSTART + 1, 9) == "QtWidgets") {
                    printf "%s:%d: layer %s may not include the widget header <%s>\n", file, lineNo, from, header
                    ++failures
                }
            }
        }
        close(file)
    }
    END {
        for (i = 1; i <= fileCount; ++i) check(files[i])
        if (failures > 0) {
            printf "check-layers: %d line(s) break the layer rules of scripts/layers.txt\n", failures
            exit 1
        }
        print "check-layers: every include follows scripts/layers.txt"
    }'
