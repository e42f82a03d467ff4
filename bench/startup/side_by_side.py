#!/usr/bin/env python3
"""Runs programs side by side, run by run, and compares their start-up with a baseline.

    side_by_side.py RUNS BASELINE PROGRAM [PROGRAM...]

Each round starts every program once, one after the other, the order turning from round to
round, so that a change in the machine's load falls on all of them alike. For every run it takes
the wall time from the start to the end of the process and its peak memory (maximum resident set
size, as GNU time reports it). For each program it prints the medians and the median of its
per-round ratios to the baseline, which is what to quote on a shared machine, with their
quartiles.
"""

import os
import statistics
import subprocess
import sys
import time


def run_once(program):
    """Wall seconds and peak resident KiB of one run of the program."""
    start = time.perf_counter()
    child = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        sys.exit(f"{program} did not end normally (status {status})")
    return seconds, usage.ru_maxrss


def ratio_text(values, baseline):
    ratios = [a / b for a, b in zip(values, baseline)]
    low, median, high = statistics.quantiles(ratios, n=4)
    return f"ratio {median:.2f} (quartiles {low:.2f} to {high:.2f})"


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    programs = sys.argv[2:]
    baseline = programs[0]
    for _ in range(3):  # warm the file cache and the font cache for all of them
        for program in programs:
            run_once(program)
    times = {program: [] for program in programs}
    peaks = {program: [] for program in programs}
    for i in range(runs):
        turn = i % len(programs)
        for program in programs[turn:] + programs[:turn]:
            seconds, kib = run_once(program)
            times[program].append(seconds)
            peaks[program].append(kib)

    print(f"{runs} rounds; ratios are the medians of the per-round ratios to "
          f"{os.path.basename(baseline)}")
    names = [os.path.basename(program) for program in programs]
    for program in programs:
        # A program named like another (an earlier build of the same) goes by its whole path.
        name = os.path.basename(program)
        if names.count(name) > 1:
            name = program
        t_ms = statistics.median(times[program]) * 1000
        m_mib = statistics.median(peaks[program]) / 1024
        line = f"{name}: start to first painted window {t_ms:.1f} ms, peak memory {m_mib:.1f} MiB"
        if program != baseline:
            line += (f"\n    time {ratio_text(times[program], times[baseline])}"
                     f"\n    peak memory {ratio_text(peaks[program], peaks[baseline])}")
        print(line)


if __name__ == "__main__":
    main()
