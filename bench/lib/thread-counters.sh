# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the bench scripts. thread_counters PID prints one line per live thread of the
# process: "TID NAME CPU_NS SLICES SWITCHES", where CPU_NS and SLICES are the first and
# third fields of /proc/PID/task/TID/schedstat (time on a processor, timeslices run) and
# SWITCHES is voluntary_ctxt_switches + nonvoluntary_ctxt_switches of its status: each
# time the thread went to sleep or was put off the processor, so about once per wake-up.
# NAME is the thread's name with spaces as underscores, "main" for the process's first.
# Reading these files does not wake the process.
thread_counters() {
  local pid=$1 task tid name run_ns wait_ns slices key value voluntary involuntary
  for task in "/proc/$pid/task/"*; do
    tid=${task##*/}
    { read -r run_ns wait_ns slices <"$task/schedstat" && name=$(<"$task/comm"); } 2>/dev/null || continue
    voluntary=0 involuntary=0
    while read -r key value; do
      case $key in
        voluntary_ctxt_switches:) voluntary=$value ;;
        nonvoluntary_ctxt_switches:) involuntary=$value ;;
      esac
    done <"$task/status" 2>/dev/null || continue
    [ "$tid" != "$pid" ] || name=main
    echo "$tid ${name// /_} $run_ns $slices $((voluntary + involuntary))"
  done
  : "$wait_ns"
}

# thread_activity BEFORE AFTER: the difference per thread of two thread_counters outputs,
# "TID NAME CPU_NS SLICES SWITCHES"; a thread born in between counts from zero, one that
# ended in between is lost (its counters went with it).
thread_activity() {
  awk 'NR == FNR { cpu[$1] = $3; slices[$1] = $4; switches[$1] = $5; next }
       { print $1, $2, $3 - cpu[$1], $4 - slices[$1], $5 - switches[$1] }' <(echo "$1") <(echo "$2")
}
