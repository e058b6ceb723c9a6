#!/usr/bin/env bash
# Builds the benchmarks optimised, runs the drawing, model file, start-up and
# picking benchmarks once each under an X server of their own with Mesa's software
# renderer, and prints one table: metric, target, measured, the ratio to the
# baseline timed in the same run, and whether the target is met.
#
#   bash bench/table.sh            # build folder build-release
#   WV_BENCH_DIR=dir bash bench/table.sh
#
# The drawing cases run five times each (the median is shown, with the
# smallest and largest run in brackets; the ratio is the frame time over the
# bare frame's, with the bare rate timed in turns with that case), the others
# as their programs choose. The raw
# output of each program is kept in the build folder (bench-*.txt).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${WV_BENCH_DIR:-build-release}

WV_TARGET="draw_bench model_io_bench startup_bench pick_bench" \
  bash scripts/build.sh "$dir" -DCMAKE_BUILD_TYPE=Release -DWV_BENCH=ON >/dev/null

export LIBGL_ALWAYS_SOFTWARE=1
export QT_QPA_PLATFORM=xcb
# A window of 1280 x 1024 leaves room for the 1024 x 768 view with its frame.
run() {
  local name=$1
  shift
  bash scripts/with-xvfb.sh "$dir/bench/$name" --benchmark_color=false "$@" >"$dir/bench-$name.txt" 2>&1 || {
    echo "$name failed:" >&2
    tail -20 "$dir/bench-$name.txt" >&2
    exit 1
  }
  if grep -q "ERROR OCCURRED" "$dir/bench-$name.txt"; then
    echo "$name reported an error:" >&2
    grep "ERROR OCCURRED" "$dir/bench-$name.txt" >&2
    exit 1
  fi
}
run draw_bench --benchmark_repetitions=5 --benchmark_min_time=1
run model_io_bench
run startup_bench
run pick_bench

# One line per benchmark row of the console output: the row's name, its time
# in milliseconds, then its counters as name=value, every value a plain
# number (the console writes 1.5k for 1500 and 2.5m for 0.0025).
rows() {
  awk '
    function plain(v,   n, s) {
      sub(/\/s$/, "", v)
      s = substr(v, length(v))
      n = v + 0
      if (s == "k") n *= 1e3; else if (s == "M") n *= 1e6; else if (s == "G") n *= 1e9
      else if (s == "m") n /= 1e3; else if (s == "u") n /= 1e6; else if (s == "n") n /= 1e9
      return n
    }
    /^BM_/ {
      ms = $2
      if ($3 == "us") ms /= 1e3; else if ($3 == "ns") ms /= 1e6; else if ($3 == "s") ms *= 1e3
      line = $1 " time_ms=" ms
      for (k = 4; k <= NF; ++k) if (index($k, "=") > 0) {
        split($k, kv, "=")
        line = line " " kv[1] "=" plain(kv[2])
      }
      print line
    }' "$@"
}
rows "$dir/bench-draw_bench.txt" >"$dir/bench-rows.txt"
rows "$dir/bench-model_io_bench.txt" >>"$dir/bench-rows.txt"
rows "$dir/bench-startup_bench.txt" >>"$dir/bench-rows.txt"
rows "$dir/bench-pick_bench.txt" >>"$dir/bench-rows.txt"
cold=$(sed -n 's/^cold start to first frame: \([0-9.]*\) ms from main().*/\1/p' "$dir/bench-startup_bench.txt")

awk -v cold="${cold:-nan}" '
  function value(row, key,   k, kv, f) {
    f = split(row, kv, " ")
    for (k = 2; k <= f; ++k) if (index(kv[k], key "=") == 1) return substr(kv[k], length(key) + 2) + 0
    return "nan"
  }
  # Repeated cases give one row per run, named like BM_X/manual_time, and
  # then their aggregates (BM_X/manual_time_median...).
  {
    rows[++count] = $0
    names[count] = $1
  }
  function find(base, stat,   k) {
    for (k = 1; k <= count; ++k)
      if (index(names[k], base "/") == 1 && (stat == "" ? names[k] !~ /_(mean|median|stddev|cv)$/ : names[k] ~ ("_" stat "$")))
        return rows[k]
    return ""
  }
  # The median (the one run when not repeated), and the range of the runs.
  function median(base,   m) {
    m = find(base, "median")
    return m == "" ? find(base, "") : m
  }
  function range(base, key,   k, v, lo, hi, n) {
    n = 0
    for (k = 1; k <= count; ++k)
      if (index(names[k], base "/") == 1 && names[k] !~ /_(mean|median|stddev|cv)$/) {
        v = value(rows[k], key)
        if (n == 0 || v < lo) lo = v
        if (n == 0 || v > hi) hi = v
        ++n
      }
    return n > 1 ? sprintf(" (%.1f-%.1f)", lo, hi) : ""
  }
  function line(metric, target, measured, ratio, met) {
    printf "| %-44s | %-11s | %-28s | %-20s | %-4s |\n", metric, target, measured, ratio, met
  }
  function mode(label, base,   m, f) {
    m = median(base)
    f = value(m, "fps")
    line(label, ">= 60 fps", sprintf("%.1f fps%s", f, range(base, "fps")),
         sprintf("%.2f x (%.0f fps)", value(m, "x_bare"), value(m, "bare_fps")), f >= 60 ? "yes" : "no")
  }
  END {
    line("metric", "target", "measured", "ratio", "met")
    print "|----------------------------------------------|-------------|------------------------------|----------------------|------|"
    line("bare clear-and-swap (baseline)", "", sprintf("%.1f fps%s", value(median("BM_BareClearAndSwap"), "fps"),
         range("BM_BareClearAndSwap", "fps")), "1", "")
    mode("limit set: default (textured faces)", "BM_LimitSetDefault")
    mode("limit set: nodes", "BM_LimitSetNodes")
    mode("limit set: rendering sequence", "BM_LimitSetSequence")
    mode("limit set: face outlines", "BM_LimitSetOutlines")
    mode("limit set: textured faces off", "BM_LimitSetUntextured")
    mode("limit set: textured off + outlines", "BM_LimitSetOutlinesUntextured")
    mode("sample aircraft: default", "BM_SampleAircraft")
    r = find("BM_ReadLimitPart", "")
    x = value(r, "x_plain_read")
    line(sprintf("read + parse of a limit part (%.0f bytes)", value(r, "bytes")), "<= 8 x read",
         sprintf("%.1f us (read %.1f us)", value(r, "load_us"), value(r, "plain_read_us")), sprintf("%.2f x read", x),
         x <= 8 ? "yes" : "no")
    w = find("BM_WriteLimitPart", "")
    line("save of a limit part (safe replace)", "", sprintf("%.0f us (write %.0f us)", value(w, "save_us"), value(w, "plain_write_us")),
         sprintf("%.2f x write", value(w, "x_plain_write")), "")
    line("  of it: replace of the bytes", "", sprintf("%.0f us", value(w, "replace_us")),
         sprintf("%.2f x write", value(w, "replace_x_plain_write")), "")
    line("  of it: encoding", "", sprintf("%.0f us", value(w, "encode_us")), "", "")
    line("cold start to first frame (from main)", "<= 1000 ms", sprintf("%.0f ms", cold), "", cold + 0 <= 1000 ? "yes" : "no")
    s = find("BM_StartUpToFirstFrame", "median")
    line("start to first frame, no file (median)", "<= 1000 ms", sprintf("%.0f ms", value(s, "time_ms")), "",
         value(s, "time_ms") <= 1000 ? "yes" : "no")
    p = find("BM_PickOverFrameSevenSlots", "")
    line("limit set: pick and the frame after it", "<= 2.5 x", sprintf("%.1f ms (frame %.1f ms)", value(p, "pick_ms"), value(p, "frame_ms")),
         sprintf("%.2f x frame", value(p, "pick_per_frame")), value(p, "pick_per_frame") <= 2.5 ? "yes" : "no")
    d = find("BM_MoveDragSevenSlots", "")
    line("limit set: drag with the Move tool", ">= 30 fps", sprintf("%.1f fps", value(d, "fps")), "", value(d, "fps") >= 30 ? "yes" : "no")
    s = find("BM_StartUpWithSampleToFirstFrame", "median")
    line("start to first frame, sample opened (median)", "<= 1000 ms", sprintf("%.0f ms", value(s, "time_ms")), "",
         value(s, "time_ms") <= 1000 ? "yes" : "no")
  }' "$dir/bench-rows.txt"
echo
grep -m1 "^renderer:" "$dir/bench-draw_bench.txt" || true
grep -m1 "^view:" "$dir/bench-draw_bench.txt" || true
grep -m1 "^Load Average:" "$dir/bench-draw_bench.txt" || true
echo "CPUs: $(nproc); build: Release ($dir)"
