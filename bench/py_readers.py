#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""What a Python script would do with the same files, standard library only.

  py_readers.py summary FOLDER          the race list's three keys of every FOLDER/*.fpl,
                                        read with configparser
  py_readers.py results FILE --repeat R a results file read with csv into the table's eleven
                                        texts, R times; the median of one read

Prints "files=<n> found=<keys found> errors=<files configparser refused> seconds=<time>
cpu=<time>" (wall-clock and process CPU time).
The time is taken inside the script, so the interpreter's start is not counted.
"""

import argparse
import configparser
import csv
import os
import statistics
import sys
import time

KEYS = (("Task", "Landscape"), ("Plane", "Class"), ("Description", "Text"))


def summary(folder):
    start = time.perf_counter()
    cpu_start = time.process_time()
    files = found = errors = 0
    for name in os.listdir(folder):
        if not name.lower().endswith(".fpl"):
            continue
        files += 1
        # Without these the parser refuses real flight plans outright: strict refuses repeated
        # keys, interpolation chokes on "%" in descriptions, and the files are Windows-1252.
        parser = configparser.ConfigParser(strict=False, interpolation=None)
        try:
            parser.read(os.path.join(folder, name), encoding="latin-1")
        except configparser.Error:
            errors += 1
            continue
        for section, key in KEYS:
            if parser.get(section, key, fallback=None) is not None:
                found += 1
    seconds = time.perf_counter() - start
    cpu = time.process_time() - cpu_start
    print(f"files={files} found={found} errors={errors} seconds={seconds:.6f} cpu={cpu:.6f}")


def results_rows(path):
    with open(path, newline="", encoding="latin-1") as stream:
        reader = csv.reader(stream)
        next(reader, None)
        rows = []
        # The simulator's eleven columns hold their units ("182.8 km"), so a field is a text.
        for f in reader:
            f += [""] * (11 - len(f))
            rows.append(tuple(f[:11]))
        return rows


def results(path, repeat):
    times = []
    rows = []
    for _ in range(repeat):
        start = time.perf_counter()
        rows = results_rows(path)
        times.append(time.perf_counter() - start)
    print(f"files=1 rows={len(rows)} seconds={statistics.median(times):.9f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("summary").add_argument("folder")
    results_command = commands.add_parser("results")
    results_command.add_argument("file")
    results_command.add_argument("--repeat", type=int, default=100)
    args = parser.parse_args()
    if args.command == "summary":
        summary(args.folder)
    else:
        results(args.file, args.repeat)
    return 0


if __name__ == "__main__":
    sys.exit(main())
