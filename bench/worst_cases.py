#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""The worst files a pilot can drop into a race folder, each shown by the real window.

For each case a folder holding one race is written, `load_timer worst` lists it, paints the
window, clicks the race, sorts the list by its description and brings up the copy question, each
step timed, in a process of its own so that its peak memory is its own. Prints a Markdown table.

    python3 bench/worst_cases.py [build-bench/bench/load_timer]
"""

import os
import shutil
import subprocess
import sys
import tempfile

MIB = 1 << 20
CAP = 32 * MIB  # the readers' cap on flight plans and results files

HEADER = "Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score\r\n"
STANDING = "1,Finished,Anna.Kestrel,KA,D-1234,ASG29,120.3 km,01:23:45,98.1 km/h,0.0 p,1000.0 p\r\n"


def plan(description="A race", task="Count=3\r\nTPName0=Bovec\r\nTPName1=Kobarid\r\n"
         "TPName2=Tolmin\r\n"):
    return ("[Version]\r\nCondor version=3100\r\n[Task]\r\nLandscape=AA3\r\n" + task +
            "[Plane]\r\nClass=Club\r\n[Description]\r\nText=" + description + "\r\n")


def filled(head, line, size=CAP):
    """head, then `line` repeated while the whole stays within `size` bytes."""
    count = (size - len(head)) // len(line)
    return head + line * count


def named_headers():
    parts, size, n = [], 0, 0
    while True:
        header = "[%d]\n" % n
        if size + len(header) > CAP:
            return "".join(parts)
        parts.append(header)
        size += len(header)
        n += 1


# (case, files of the folder, the race clicked, bytes of each pilot name); each file's content is
# made only when its case runs, so that this script stays small: the timer started from it would
# otherwise count its memory.
CASES = [
    ("ten ordinary races (for scale)",
     lambda: {"Race %d.fpl" % i: plan() for i in range(10)}, "Race 0.fpl", 0),
    ("description of 5 MB on one line", lambda: {"a.fpl": plan("x" * (5 * MIB))}, "a.fpl", 0),
    ("description of 20 MB on one line", lambda: {"a.fpl": plan("x" * (20 * MIB))}, "a.fpl", 0),
    ("description of 30 MB on one line", lambda: {"a.fpl": plan("x" * (30 * MIB))}, "a.fpl", 0),
    ("turnpoint name of 20 MB", lambda: {"a.fpl": plan(task="Count=3\r\nTPName0=" + "x" * (20 * MIB) +
                                               "\r\n")}, "a.fpl", 0),
    ("results: a field of 5 MB",
     lambda: {"a.fpl": plan(), "a.csv": HEADER + "1,Finished," + "x" * (5 * MIB) + "\r\n"}, "a.fpl", 0),
    ("results: one line of 30 MB of words",
     lambda: {"a.fpl": plan(), "a.csv": HEADER + "word " * (6 * MIB) + "\r\n"}, "a.fpl", 0),
    ("results: 32 MiB of line breaks",
     lambda: {"a.fpl": plan(), "a.csv": filled("", "\n")}, "a.fpl", 0),
    ("results: 32 MiB of standings",
     lambda: {"a.fpl": plan(), "a.csv": filled(HEADER, STANDING)}, "a.fpl", 0),
    ("results: linked to /proc/self/pagemap",
     lambda: {"a.fpl": plan(), "a.csv": "/proc/self/pagemap"}, "a.fpl", 0),
    ("flight plan: 32 MiB of `[]` headers", lambda: {"a.fpl": filled("", "[]\n")}, "a.fpl", 0),
    ("flight plan: 32 MiB of headers of distinct names", lambda: {"a.fpl": named_headers()}, "a.fpl", 0),
    ("flight plan: Count=1002, then 32 MiB of `a=` lines",
     lambda: {"a.fpl": filled("[Task]\r\nCount=1002\r\n", "a=\n")}, "a.fpl", 0),
    ("flight plan: Count=1002, then 32 MiB of `TPName9999=x` lines",
     lambda: {"a.fpl": filled("[Task]\r\nCount=1002\r\n", "TPName9999=x\n")}, "a.fpl", 0),
    ("pilot: first and second name of 1 MB each (the copy question)",
     lambda: {"a.fpl": plan()}, "a.fpl", MIB),
]


def run(timer, folder, race, pilot):
    command = [timer, "worst", folder, race] + ([str(pilot)] if pilot else [])
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout
    return dict(pair.split("=", 1) for pair in out.split())


def main():
    timer = sys.argv[1] if len(sys.argv) > 1 else "build-bench/bench/load_timer"
    print("| Case | Load, first paint | Repaint | Click, repaint | Sort, repaint | Copy question "
          "| Longest | Peak memory |")
    print("|---|---|---|---|---|---|---|---|")
    for name, make_files, race, pilot in CASES:
        folder = tempfile.mkdtemp(prefix="thermalog-worst-")
        try:
            for file, content in make_files().items():
                path = os.path.join(folder, file)
                if content.startswith("/proc/"):
                    os.symlink(content, path)
                else:
                    with open(path, "w", encoding="latin-1", newline="") as out:
                        out.write(content)
            figures = run(timer, folder, race, pilot)
        finally:
            shutil.rmtree(folder)
        steps = [float(figures[key]) for key in
                 ("load_seconds", "paint_seconds", "click_seconds", "sort_seconds",
                  "question_seconds")]
        cells = ["%.2f s" % step for step in steps]
        print("| %s | %s | %.2f s | %.0f MB |" % (name, " | ".join(cells), max(steps),
                                                  int(figures["maxrss_kb"]) / 1024))
        sys.stdout.flush()


if __name__ == "__main__":
    main()
