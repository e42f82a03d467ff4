#!/usr/bin/env python3
"""Runs programs side by side, run by run, and compares them with a baseline.

    side_by_side.py [--what TEXT] [--any-exit] [--fresh FILE]... RUNS BASELINE PROGRAM...

Each BASELINE and PROGRAM is one command line (a program and its arguments, split as the shell
splits words). Each round starts every program once, one after the other, the order turning
from round to round, so that a change in the machine's load falls on all of them alike; the
wall time is taken from the start to the end of each process, and the processor time (user
and system) from the system's account of the ended process. The peak memory (maximum resident
set size) is taken by GNU time where it is installed, in rounds of their own, since a process
started from this script counts the script's own memory until it starts its program. For each
program the script prints the medians and the median of its per-round ratios to the baseline,
which is what to quote on a shared machine, with their quartiles.

--what names what the time measures (default: start to first painted window). --any-exit
accepts a program that ends with a status other than 0 (a program started without arguments to
measure its bare start and exit). --fresh FILE removes FILE before every run, untimed, so that
a program writes its output as a new file.
"""

import argparse
import os
import shlex
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

GNU_TIME = "/usr/bin/time"
MEMORY_ROUNDS = 20


def remove(files):
    for path in files:
        try:
            os.remove(path)
        except FileNotFoundError:
            pass


def run_once(command, options):
    """Wall seconds, processor seconds and peak resident KiB of one run of the command."""
    remove(options.fresh)
    start = time.perf_counter()
    child = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - start
    if not os.WIFEXITED(status) or (os.WEXITSTATUS(status) != 0 and not options.any_exit):
        sys.exit(f"{shlex.join(command)} did not end normally (status {status})")
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def peak_by_gnu_time(command, options):
    """Peak resident KiB of one run, as GNU time reports it."""
    remove(options.fresh)
    with tempfile.NamedTemporaryFile("r") as report:
        subprocess.run([GNU_TIME, "-f", "%M", "-o", report.name] + command,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        return int(report.read().split()[-1])


def in_rounds(programs, rounds, measure):
    """measure(program) for every program in every round, the order turning each round."""
    values = {program: [] for program in programs}
    for i in range(rounds):
        turn = i % len(programs)
        for program in programs[turn:] + programs[:turn]:
            values[program].append(measure(program))
    return values


def ratio_text(values, baseline):
    ratios = [a / b for a, b in zip(values, baseline)]
    low, median, high = statistics.quantiles(ratios, n=4)
    return f"ratio {median:.2f} (quartiles {low:.2f} to {high:.2f})"


def display_names(programs, commands):
    """Each command by the last parts of its words; by its whole line where two would match."""
    short = {p: " ".join(os.path.basename(word) for word in commands[p]) for p in programs}
    values = list(short.values())
    return {p: short[p] if values.count(short[p]) == 1 else p for p in programs}


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--what", default="start to first painted window")
    parser.add_argument("--any-exit", action="store_true")
    parser.add_argument("--fresh", action="append", default=[])
    parser.add_argument("runs", type=int)
    parser.add_argument("programs", nargs="+")
    options = parser.parse_args()
    if len(options.programs) < 2:
        sys.exit(__doc__)
    programs = options.programs
    commands = {program: shlex.split(program) for program in programs}
    baseline = programs[0]

    # Warm the file cache and the font cache for all of them.
    in_rounds(programs, 3, lambda p: run_once(commands[p], options))
    runs = in_rounds(programs, options.runs, lambda p: run_once(commands[p], options))
    times = {p: [seconds for seconds, _, _ in runs[p]] for p in programs}
    cpu = {p: [seconds for _, seconds, _ in runs[p]] for p in programs}
    if shutil.which(GNU_TIME):
        peaks = in_rounds(programs, min(options.runs, MEMORY_ROUNDS),
                          lambda p: peak_by_gnu_time(commands[p], options))
    else:
        peaks = {p: [kib for _, _, kib in runs[p]] for p in programs}

    names = display_names(programs, commands)
    print(f"{options.runs} rounds; ratios are the medians of the per-round ratios to "
          f"{names[baseline]}")
    for program in programs:
        t_ms = statistics.median(times[program]) * 1000
        c_ms = statistics.median(cpu[program]) * 1000
        m_mib = statistics.median(peaks[program]) / 1024
        line = (f"{names[program]}: {options.what} {t_ms:.1f} ms, processor {c_ms:.1f} ms, "
                f"peak memory {m_mib:.1f} MiB")
        if program != baseline:
            line += (f"\n    time {ratio_text(times[program], times[baseline])}"
                     f"\n    processor {ratio_text(cpu[program], cpu[baseline])}"
                     f"\n    peak memory {ratio_text(peaks[program], peaks[baseline])}")
        print(line)


if __name__ == "__main__":
    main()
