#!/bin/bash
# Kills the program with -9 in the middle of a loop of saves (the default
# data with a 5000-byte tail, the project), of prints to PDF and of analyses
# writing the record file "Resultater", and says
# what each kill left on disk: the file written must be one of the two
# contents the loop alternates, whole; a temporary file beside it may stay
# until the next write of that file, which removes it. Fails (exit status 1)
# when a kill left a file broken or missing, or the next write left a
# temporary or other file.
# Usage: tests/support/kill_loop.sh [build folder] [rounds per writer]
set -u
build=$(cd "${1:-build}" && pwd)
rounds=${2:-25}
work=$(mktemp -d /tmp/vexo_kill_loop_XXXXXX)
trap 'rm -rf "$work"' EXIT

# The writer replaces the shell it runs in, so that its pid is the one killed.
run_writer() {  # folder writer [once]
    exec env VEXO_KILL_DIR="$1" VEXO_KILL_WRITER="$2" ${3:+VEXO_KILL_ONCE=1} QT_QPA_PLATFORM=offscreen \
        "$build/ui_tests" --gtest_also_run_disabled_tests --gtest_filter=Kill_loop.DISABLED_WritesUntilKilled \
        >"$1/log" 2>&1
}

failed=0
for writer in default project pdf records; do
    dir=$work/$writer
    mkdir -p "$dir/out"
    case $writer in
    default) name=Vexo_EC_Default.dat ;;
    project) name=project.vxc ;;
    pdf) name=report.pdf ;;
    records) name=Resultater ;;
    esac
    if [ "$writer" = default ]; then
        # The old file: a record and a tail of 5000 bytes that every save keeps.
        (run_writer "$dir" default once) || { echo "writer failed"; cat "$dir/log"; exit 1; }
        head -c 66 "$dir/out/$name" >"$dir/record" && head -c 5000 /dev/zero | tr '\0' t >>"$dir/record"
        cp "$dir/record" "$dir/out/$name"
        for r in 0 1; do
            head -c 66 "$dir/ref/$r/$name" >"$dir/ref/$r/whole" && tail -c 5000 "$dir/record" >>"$dir/ref/$r/whole"
        done
    fi
    whole=0 broken=0 temps_left=0 missing=0
    for ((i = 1; i <= rounds; i++)); do
        rm -f "$dir/started"
        run_writer "$dir" "$writer" &
        pid=$!
        for ((w = 0; w < 600; w++)); do [ -e "$dir/started" ] && break; sleep 0.01; done
        # A random moment among the writes that follow.
        sleep "0.$(printf '%03d' $((RANDOM % 400)))"
        kill -9 $pid 2>/dev/null
        wait $pid 2>/dev/null
        f=$dir/out/$name
        if [ ! -e "$f" ]; then
            missing=$((missing + 1))
        elif [ "$writer" = pdf ]; then
            if pdfinfo "$f" >/dev/null 2>&1 && [ "$(tail -c 6 "$f" | tr -d '\n')" = "%%EOF" ]; then
                whole=$((whole + 1))
            else
                broken=$((broken + 1))
            fi
        else
            ref=$name
            [ "$writer" = default ] && ref=whole
            if cmp -s "$f" "$dir/ref/0/$ref" || cmp -s "$f" "$dir/ref/1/$ref"; then
                whole=$((whole + 1))
            else
                broken=$((broken + 1))
            fi
        fi
        t=$(find "$dir/out" -name ".$name.tmp-*" | wc -l)
        [ "$t" -gt 0 ] && temps_left=$((temps_left + 1))
    done
    # One more write, as the next start of the program makes it.
    (run_writer "$dir" "$writer" once)
    after=$(find "$dir/out" -name ".$name.tmp-*" | wc -l)
    # The analyses write "Geometri" beside "Resultater".
    others=$(find "$dir/out" -mindepth 1 ! -name "$name" ! -name ".$name.tmp-*" ! -name Geometri | wc -l)
    echo "$writer: $rounds kills: $whole whole, $broken broken, $missing missing;" \
        "a temporary file beside it after $temps_left kills; after the next write $after temporary files," \
        "$others other files"
    [ $((broken + missing + after + others)) -eq 0 ] || failed=1
done
exit $failed
