#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""Writes a home folder holding N Wine prefixes, for the prefix search benchmark.

The prefixes are spread over every place the search looks: ~/.wine and ~/.wine-*, winetricks,
two Steam installations (one a Flatpak) with a second library listed in libraryfolders.vdf, and
a library that is gone, Bottles, Lutris (~/Games and game files naming prefixes elsewhere),
PlayOnLinux and CrossOver. Every third of them (--every) holds the simulator's key, each with its
own time; the others belong to other programs. Each user.reg is about the size of a used prefix's (about
120 KB: fonts, file dialogs' history, other programs' keys), with the simulator's key, when
present, where Wine's sorted order puts it. ~/Games also holds folders that are no prefix.

The output depends only on N and the seed.

usage: make_home.py HOME N [--every M] [--seed S]
"""

import argparse
import os
import random


def user_reg(rng, stamp, simulator):
    lines = ["WINE REGISTRY Version 2",
             ";; All keys relative to REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000", "", "#arch=win64"]

    def block(path, stamp, values):
        lines.append("")
        lines.append("[%s] %d" % (path.replace("\\", "\\\\"), stamp))
        lines.append("#time=1dd8ca29803849a")
        for name, value in values:
            lines.append('"%s"="%s"' % (name, value.replace("\\", "\\\\")))

    base = 1797000000
    block("AppEvents\\Schemes\\Apps\\.Default", base, [("Sound", "")])
    for i in range(400):
        block("Control Panel\\Desktop\\Key%03d" % i, base + i,
              [("Value%d" % k, "%08x" % rng.getrandbits(32)) for k in range(4)])
    block("Environment", base, [("TEMP", "C:\\users\\pilot\\Temp")])
    for i in range(200):
        block("Software\\Classes\\.ext%03d" % i, base + i, [("", "file%03d" % i)])
    if simulator:
        block("Software\\Condor3", stamp,
              [("InstallDir", "C:\\Condor3"), ("LastPlayer", "Pilot_%d" % stamp)])
    for i in range(600):
        block("Software\\Wine\\Fonts\\Replacements\\Font %03d" % i, base + i,
              [("", "Font %03d Regular" % i), ("Sub", "Sans %d" % i)])
    block("Volatile Environment", base, [("USERPROFILE", "C:\\users\\pilot")])
    return ("\n".join(lines) + "\n").encode()


def make_prefix(folder, rng, stamp, simulator):
    os.makedirs(os.path.join(folder, "drive_c", "users", "pilot"), exist_ok=True)
    os.makedirs(os.path.join(folder, "dosdevices"), exist_ok=True)
    link = os.path.join(folder, "dosdevices", "c:")
    if not os.path.lexists(link):
        os.symlink("../drive_c", link)
    with open(os.path.join(folder, "user.reg"), "wb") as out:
        out.write(user_reg(rng, stamp, simulator))
    with open(os.path.join(folder, "system.reg"), "wb") as out:
        out.write(b"WINE REGISTRY Version 2\n\n#arch=win64\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("home")
    parser.add_argument("count", type=int)
    parser.add_argument("--every", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()
    rng = random.Random(args.seed)
    home = os.path.abspath(args.home)
    data = os.path.join(home, ".local", "share")
    library = os.path.join(os.path.dirname(home), os.path.basename(home) + "-steamlibrary")
    lutris_elsewhere = os.path.join(os.path.dirname(home), os.path.basename(home) + "-lutris")

    places = [
        lambda i: os.path.join(home, ".wine" if i == 0 else ".wine-%d" % i),
        lambda i: os.path.join(data, "wineprefixes", "p%d" % i),
        lambda i: os.path.join(data, "Steam", "steamapps", "compatdata", str(100000 + i), "pfx"),
        lambda i: os.path.join(home, ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                               "steamapps", "compatdata", str(200000 + i), "pfx"),
        lambda i: os.path.join(library, "steamapps", "compatdata", str(300000 + i), "pfx"),
        lambda i: os.path.join(data, "bottles", "bottles", "bottle-%d" % i),
        lambda i: os.path.join(home, "Games", "game-%d" % i),
        lambda i: os.path.join(lutris_elsewhere, "game-%d" % i),
        lambda i: os.path.join(home, ".PlayOnLinux", "wineprefix", "pol-%d" % i),
        lambda i: os.path.join(home, ".cxoffice", "bottle-%d" % i),
    ]
    os.makedirs(os.path.join(home, ".config", "lutris", "games"), exist_ok=True)
    for i in range(args.count):
        folder = places[i % len(places)](i)
        simulator = i % args.every == 0
        make_prefix(folder, rng, 1797300000 + rng.randrange(100000), simulator)
        if folder.startswith(lutris_elsewhere):
            with open(os.path.join(home, ".config", "lutris", "games", "game-%d.yml" % i),
                      "w") as out:
                out.write("game:\n  exe: %s/drive_c/game.exe\n  prefix: %s\nname: Game %d\n"
                          % (folder, folder, i))
    for i in range(20):
        os.makedirs(os.path.join(home, "Games", "not-a-prefix-%d" % i, "data"), exist_ok=True)
    for steam in (os.path.join(data, "Steam"),
                  os.path.join(home, ".var/app/com.valvesoftware.Steam/.local/share/Steam")):
        os.makedirs(os.path.join(steam, "steamapps"), exist_ok=True)
        with open(os.path.join(steam, "steamapps", "libraryfolders.vdf"), "w") as out:
            out.write('"libraryfolders"\n{\n')
            for n, path in enumerate((steam, library, "/nonexistent/SteamLibrary")):
                out.write('\t"%d"\n\t{\n\t\t"path"\t\t"%s"\n\t\t"label"\t\t""\n\t}\n' % (n, path))
            out.write("}\n")
    os.makedirs(os.path.join(home, ".steam"), exist_ok=True)
    if not os.path.lexists(os.path.join(home, ".steam", "steam")):
        os.symlink(os.path.join(data, "Steam"), os.path.join(home, ".steam", "steam"))


if __name__ == "__main__":
    main()
