#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""Writes a Wine prefix whose race folder holds N races with descriptions of LENGTH characters.

The prefix is a copy of examples/demo-prefix (its registry names the installation and the pilot)
with the race folder replaced. Each flight plan is a small task with a description of LENGTH
characters on one line: Windows-1252 text, about one character in twenty outside ASCII, and the
CondorClub marker at its end, as the simulator appends it. Seeded: the same bytes on every run.
For the memory benchmark of the window and of --list-races:

    python3 bench/make_long_texts.py /tmp/long-50000 50000 4000
    python3 bench/make_long_texts.py /tmp/long-20 20 31000000
    WINEPREFIX=/tmp/long-50000 /usr/bin/time -v build/thermalog --list-races --format json >/dev/null
    QT_QPA_PLATFORM=offscreen build/bench/load_timer memory \
        "/tmp/long-50000/drive_c/users/pilot/Documents/Condor3/RaceResults"

usage: make_long_texts.py PREFIX N LENGTH [--seed S]
"""

import argparse
import os
import random
import shutil

HERE = os.path.dirname(os.path.abspath(__file__))
DEMO = os.path.join(HERE, "..", "examples", "demo-prefix")
RACES = os.path.join("drive_c", "users", "pilot", "Documents", "Condor3", "RaceResults")
WORDS = [b"thermal", b"ridge", b"wave", b"final glide", b"cloud street", b"Kobarid", b"Tolmin",
         b"caf\xe9", b"M\xfcnster", b"\x80 5", b"J\xf8rgen"]


def description(rng, length):
    marker = b" --- Task #%06d found on www.condor.club" % rng.randrange(10 ** 6)
    words = []
    size = 0
    while size < length - len(marker):
        word = rng.choice(WORDS)
        words.append(word)
        size += len(word) + 1
    return (b" ".join(words))[:max(0, length - len(marker))] + marker


def plan(rng, length):
    return (b"[Version]\r\nCondor version=3100\r\n[Task]\r\nLandscape=AA3\r\nCount=3\r\n"
            b"TPName0=Bovec\r\nTPPosX0=1000\r\nTPPosY0=1000\r\nTPName1=Kobarid\r\n"
            b"TPPosX1=21000\r\nTPPosY1=1000\r\nTPName2=Tolmin\r\nTPPosX2=21000\r\n"
            b"TPPosY2=31000\r\n[Plane]\r\nClass=Club\r\n[Description]\r\nText=" +
            description(rng, length) + b"\r\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("prefix")
    parser.add_argument("count", type=int)
    parser.add_argument("length", type=int)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    if os.path.exists(args.prefix):
        shutil.rmtree(args.prefix)
    shutil.copytree(DEMO, args.prefix, symlinks=True)
    races = os.path.join(args.prefix, RACES)
    shutil.rmtree(races)
    os.makedirs(races)
    # Races of one length share their bytes but for the marker: writing 31 MB twenty times over
    # is the disk's time, not the generator's.
    body = None
    for i in range(args.count):
        if body is None or args.length < 100000:
            body = plan(rng, args.length)
        name = "Race %09d on 2026.%02d.%02d.fpl" % (150000000 + i, 1 + i % 12, 1 + i % 28)
        with open(os.path.join(races, name), "wb") as out:
            out.write(body)


if __name__ == "__main__":
    main()
