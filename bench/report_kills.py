#!/usr/bin/env python3
"""Kills runs of the scenario runner at random moments and tells what each left behind.

    report_kills.py RUNNER SETTINGS [KILLS] [SEED]

For a text report and then a workbook: one whole run writes the new report, which every killed
run would write too (the runner's clock is fixed). Then each of KILLS runs (default 60) starts in
a folder of its own over an older file of the report's name and is sent SIGKILL after a random
delay, uniform between 0 and the wall time of a whole run (the median of five). The script counts
what each kill left under the report's name: the older file byte for byte, the whole new report,
or anything else (a fault); the hidden copies a kill left beside it (.grovix-*.tmp); and the runs
that had ended before their kill arrived.
"""
import os
import random
import signal
import statistics
import subprocess
import sys
import tempfile
import time

OLD = b"an older report the user keeps\r\n"


def run_once(runner, settings, output):
    start = time.perf_counter()
    subprocess.run([runner, settings, output], check=True, stderr=subprocess.DEVNULL)
    return time.perf_counter() - start


def main():
    runner, settings = sys.argv[1], sys.argv[2]
    kills = int(sys.argv[3]) if len(sys.argv) > 3 else 60
    random.seed(int(sys.argv[4]) if len(sys.argv) > 4 else 24)
    with tempfile.TemporaryDirectory() as work:
        for name in ("run.txt", "run.xlsx"):
            reference = os.path.join(work, "reference-" + name)
            times = [run_once(runner, settings, reference) for _ in range(5)]
            whole = open(reference, "rb").read()
            span = statistics.median(times)
            counts = {"old": 0, "new": 0, "other": 0, "hidden": 0, "ended first": 0}
            for kill in range(kills):
                folder = os.path.join(work, "%s-%d" % (name, kill))
                os.mkdir(folder)
                path = os.path.join(folder, name)
                with open(path, "wb") as old:
                    old.write(OLD)
                process = subprocess.Popen([runner, settings, path], stderr=subprocess.DEVNULL)
                time.sleep(random.uniform(0, span))
                if process.poll() is not None:
                    counts["ended first"] += 1
                else:
                    process.send_signal(signal.SIGKILL)
                process.wait()
                now = open(path, "rb").read() if os.path.exists(path) else None
                counts["old" if now == OLD else "new" if now == whole else "other"] += 1
                counts["hidden"] += sum(1 for entry in os.listdir(folder) if entry != name)
            print("%-8s whole run %.1f ms (median of 5); %d kills: %s" %
                  (name, span * 1000, kills, ", ".join("%s %d" % item for item in counts.items())))


if __name__ == "__main__":
    main()
