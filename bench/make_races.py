#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""Writes a RaceResults folder of N saved races for the benchmarks.

Each race is a flight plan shaped like the ones the simulator saves (tests/fixtures/fpl): the same
sections in the same order, [Task] with 4 to 10 turnpoints of 13 keys, penalty zones, a
DisabledAirspaces line from a few to about 6,000 characters, one to four weather zones with their
polygons, [Plane], the 39 keys of [GameOptions] and a [Description] last; Windows-1252 text with
CR LF line ends. Beside most of them lies a results file of 20 to 500 standings.

The output depends only on N and the seed, so every run measures the same bytes. The first race
always has 500 standings; its name is written to standings-500.txt for the results benchmark.

usage: make_races.py FOLDER N [--seed S]
"""

import argparse
import os
import random
import sys

LANDSCAPES = [
    "Slovenia3", "AA3", "LakeKeepitC3", "Alps3", "Colorado3", "Provence3", "Tuscany3",
    "Slovakia3", "Andes3", "Pyrenees3", "Bavaria3", "Aosta3", "Central Sweden3", "Kiwi3",
    "Dolomiti3", "Texas3", "Namibia3", "Scotland3", "Bohemia3", "Sierra3",
]
CLASSES = {
    "15-meter": ["JS3-15", "ASG29-15", "Ventus3-15", "Diana2"],
    "18-meter": ["JS3-18", "ASG29-18", "Ventus3-18", "LS8-18"],
    "Standard": ["Discus2a", "LS8", "ASW28", "Std Cirrus"],
    "Open": ["EB29R", "JS1-21", "Nimbus4", "ASH31"],
    "Club": ["LS4", "ASW19", "Pegase", "Libelle"],
    "Two-seater": ["Arcus", "Duo Discus", "DG1001"],
    "Training": ["ASK21", "Blanik"],
    "All": ["JS3-15", "Discus2a", "ASK21"],
}
TP_NAMES = [
    "Ajdovscina", "Nanos Tv Stolp", "Wildberg", "Kühtai Süd", "Lake Keepit", "Mt Kaputar",
    "Gunnedah", "Château-Arnoux", "Sisteron", "Col de Vars", "Pic de Bure", "Straubing", "Ösling",
    "Zell am See Flug", "Sæter", "Krvavec", "Mürzzuschlag", "Bellinzona", "Besançon", "Tarvisio",
    "Hochkönig Gipfel", "Niederöblarn", "Ñuble", "Étang de Berre",
]
DESCRIPTIONS = [
    "100 km of evening ridge riding",
    "Training flight: ridge & thermals, start < 1500 m !",
    "Club race — 3 TP, watch the airspace",
    "Séance d'entraînement, départ à 13:00",
    "Wettbewerb Übung: Streckenflug über die Höhenzüge",
    "Fast task,  wind 15 kt from 270°, don’t land out",
    "Coupe d'été – manche 2",
    "Practice for the nationals: 250 km, AAT 3 h",
    "Øresund crossing, cloud base 1800 m",
    "Evening cruise, smoke on",
    "",
]
STATUSES = ["Finished", "Finished", "Finished", "Landed", "Flying", "Disconnected", "DNF"]
FIRST = ["Jan", "Peter", "Ana", "Jürgen", "Lukáš", "Marie", "Søren", "Iñaki", "Tom", "Élodie",
         "Luca", "Zoë", "Mika", "Olga", "Raúl", "Ben"]
LAST = ["Novak", "Müller", "Smith", "Kovács", "Dubois", "Jensen", "García", "Rossi", "Brown",
        "Nowak", "Virtanen", "Horvat", "Schäfer", "Lefèvre", "Ivanov", "Silva"]


def turnpoint(rng, i, airport):
    x = rng.uniform(1000, 600000)
    y = rng.uniform(1000, 600000)
    return [
        f"TPName{i}={rng.choice(TP_NAMES)[:16]}",
        f"TPPosX{i}={x:.6f}".rstrip("0").rstrip("."),
        f"TPPosY{i}={y:.8f}".rstrip("0").rstrip("."),
        f"TPPosZ{i}={rng.randint(0, 2500)}",
        f"TPAirport{i}={1 if airport else 0}",
        f"TPSectorType{i}={rng.choice([0, 0, 0, 1])}",
        f"TPSectorDirection{i}={rng.choice([0, 0, 1, 2])}",
        f"TPRadius{i}={rng.choice([500, 1000, 3000, 5000])}",
        f"TPAngle{i}={rng.choice([90, 180, 360])}",
        f"TPAltitude{i}=1500",
        f"TPWidth{i}=0",
        f"TPHeight{i}=10000",
        f"TPAzimuth{i}=0",
    ]


def disabled_airspaces(rng):
    # Mostly short, now and then the long lines real files reach (about 6,000 characters).
    roll = rng.random()
    if roll < 0.15:
        target = rng.randint(4000, 6200)
    elif roll < 0.5:
        target = rng.randint(300, 1500)
    else:
        target = rng.randint(10, 300)
    numbers = []
    n = rng.randint(0, 20)
    length = 0
    while length < target:
        numbers.append(str(n))
        length += len(numbers[-1]) + 1
        n += rng.randint(1, 3)
    return "DisabledAirspaces=" + ",".join(numbers)


def weather_zone(rng, i):
    lines = [f"[WeatherZone{i}]", "Name=" + ("Base" if i == 0 else rng.choice(
        ["Southerly Change", "storm", "Sea breeze", "Wave zone", "Föhn"]))]
    points = 0 if i == 0 else rng.randint(4, 12)
    lines.append(f"PointCount={points}")
    for p in range(points):
        lines.append(f"Polygon{p}X={rng.uniform(0, 150000):.7g}")
        lines.append(f"Polygon{p}Y={rng.uniform(0, 150000):.9g}")
    lines += [
        "MoveDir=0", f"MoveSpeed={rng.choice(['0', '4.16666650772095'])}",
        f"BorderWidth={0 if i == 0 else 2000}",
        f"WindDir={rng.uniform(0, 360):.12g}", f"WindSpeed={rng.uniform(0, 20):.12g}",
        "WindUpperSpeed=0", "WindDirVariation=2", "WindSpeedVariation=2", "WindTurbulence=1",
        f"ThermalsTemp={rng.uniform(10, 35):.8g}", "ThermalsTempVariation=1",
        f"ThermalsDew={rng.uniform(0, 15):.7g}", f"ThermalsStrength={rng.randint(1, 5)}",
        "ThermalsStrengthVariation=1", f"ThermalsInversionheight={rng.uniform(800, 3500):.11g}",
        "ThermalsOverdevelopment=0", "ThermalsWidth=3", "ThermalsWidthVariation=1",
        "ThermalsActivity=3", "ThermalsActivityVariation=1", "ThermalsTurbulence=2",
        "ThermalsFlatsActivity=2", "ThermalsStreeting=0", "ThermalsBugs=1",
        f"WavesStability={rng.randint(0, 8)}", f"WavesMoisture={rng.randint(0, 9)}",
        f"HighCloudsCoverage={rng.randint(0, 3)}",
    ]
    return lines


def game_options(rng):
    return [
        "[GameOptions]", f"TaskDate={rng.randint(44000, 46500)}", f"StartTime={rng.randint(10, 17)}",
        "StartTimeWindow=1", "RaceStartDelay=0.0166666675359011", "AATTime=3",
        "IconsVisibleRange=20", "ThermalHelpersRange=0", "TurnpointHelpersRange=0", "AAT=0",
        "AllowBugwipers=1", "AllowPDA=1", "AllowRealtimeScoring=1", "AllowExternalView=1",
        "AllowPadlockView=1", "AllowSmoke=1", "AllowPlaneRecovery=0", "AllowHeightRecovery=0",
        "AllowMidairCollisionRecovery=0", "AllowInstructorActions=0", "PenaltyCloudFlying=100",
        "PenaltyPlaneRecovery=100", "PenaltyHeightRecovery=100",
        "PenaltyWrongWindowEnterance=100", "PenaltyWindowCollision=100",
        "PenaltyAirspaceEnterance=210", "PenaltyPenaltyZoneEnterance=100",
        "PenaltyThermalHelpers=0", "MaxStartGroundSpeed=170", "PenaltyStartSpeed=1",
        "PenaltyHighStart=11", "PenaltyLowFinish=0", f"RandSeed={rng.randint(1, 999999999)}",
        f"StartType={rng.randint(0, 2)}", "StartHeight=700", "BreakProb=0", "RopeLength=50",
        "MaxWingLoading=0", "MaxTeams=0", "AcroFlight=0",
    ]


def task_code(rng):
    return "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(6))


def description(rng):
    roll = rng.random()
    text = rng.choice(DESCRIPTIONS)
    if roll < 0.45:
        host = "www.condor.club" if rng.random() < 0.85 else "www.condor-club.eu"
        prefix = text + " " if text and rng.random() < 0.5 else ""
        return prefix + f"--- Task #{task_code(rng)} found on {host}"
    return text


def flight_plan(rng):
    """The flight plan's bytes, its landscape and its class."""
    landscape = rng.choice(LANDSCAPES)
    plane_class = rng.choice(list(CLASSES))
    lines = ["", ""] if rng.random() < 0.05 else []  # some files start with empty lines
    lines += ["[Version]", "Condor version=3100", "", "[Task]"]
    if rng.random() < 0.2:  # a task downloaded from CondorClub
        lines += ["TaskVersion=1", f"TaskID={rng.randint(1000, 99999)}",
                  f"TaskName=VG{rng.randint(1000, 9999)}_{landscape}_{rng.randint(90, 600)}km"]
    count = rng.randint(4, 10)
    lines += [f"Landscape={landscape}", f"Count={count}"]
    for i in range(count):
        lines += turnpoint(rng, i, i in (0, count - 1))
    zones = rng.choice([0, 0, 0, 1, 2])
    lines.append(f"PZCount={zones}")
    for z in range(zones):
        for p in range(4):
            lines += [f"PZPos{p}X{z}={rng.uniform(0, 600000):.10g}",
                      f"PZPos{p}Y{z}={rng.uniform(0, 600000):.10g}"]
        lines += [f"PZBase{z}={rng.randint(0, 3000)}", f"PZTop{z}=10000",
                  f"PZPenaltyTimeFactor{z}=200"]
    lines += [disabled_airspaces(rng), "", "[Weather]", "RandomizeWeatherOnEachFlight=0"]
    weather = rng.choice([1, 1, 1, 2, 3, 4])
    lines.append(f"WZCount={weather}")
    for w in range(weather):
        lines += [""] + weather_zone(rng, w)
    lines += ["", "[Plane]", f"Class={plane_class}", f"Name={rng.choice(CLASSES[plane_class])}",
              "Skin=Default", f"Water={rng.choice([0, 0, 50, 120])}", "FixedMass=0", "CGBias=0",
              "Seat=1", "Bugwipers=1", ""]
    lines += game_options(rng) + [""]
    text = "\r\n".join(lines).encode("cp1252")
    desc = description(rng)
    # Now and then a description typed in UTF-8 rather than Windows-1252.
    desc_bytes = desc.encode("utf-8" if rng.random() < 0.02 else "cp1252")
    ending = b"\r\n" if rng.random() < 0.5 else b""
    return text + b"\r\n[Description]\r\nText=" + desc_bytes + ending, landscape, plane_class


def pilot(rng):
    # The simulator writes a player as First.Last.
    return f"{rng.choice(FIRST)}.{rng.choice(LAST)}"


def results(rng, standings):
    lines = ["Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score"]
    best = rng.uniform(90, 140)
    distance = rng.uniform(100, 600)
    for rank in range(1, standings + 1):
        status = "Finished" if rank <= standings * 0.7 else rng.choice(STATUSES)
        finished = status == "Finished"
        km = distance if finished else rng.uniform(0, distance)
        speed = best * rng.uniform(0.7, 1.0) if finished else 0.0
        seconds = int(distance / speed * 3600) if finished else rng.randint(600, 20000)
        time = f"{seconds // 3600:02d}:{seconds // 60 % 60:02d}:{seconds % 60:02d}"
        cn = "".join(rng.choice("ABCDEFGHJKLMNPRSTUVWXYZ0123456789") for _ in range(rng.randint(1, 3)))
        # Each unit stands inside its field after a blank, as the simulator writes it.
        lines.append(",".join([
            str(rank), status, pilot(rng), cn, rng.choice(["SI", "DE", "FR", "AU", "CZ", "PL", ""]),
            rng.choice(CLASSES[rng.choice(list(CLASSES))]), f"{km:.1f} km", time,
            f"{speed:.1f} km/h", f"{rng.choice([0, 0, 0, 0, 10, 50, 100]):.1f} p",
            f"{max(0, 1000 - rank * 2):.1f} p",
        ]))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("count", type=int)
    parser.add_argument("--seed", type=int, default=2026)
    args = parser.parse_args()

    os.makedirs(args.folder, exist_ok=True)
    rng = random.Random(args.seed)
    used = set()
    for i in range(args.count):
        while True:
            number = rng.randint(100000000, 999999999)
            if number not in used:
                used.add(number)
                break
        date = f"{rng.randint(2023, 2026)}.{rng.randint(1, 12):02d}.{rng.randint(1, 28):02d}"
        name = f"Race {number} on {date}"
        plan, _, _ = flight_plan(rng)
        with open(os.path.join(args.folder, name + ".fpl"), "wb") as out:
            out.write(plan)
        if i == 0:
            standings = 500
            with open(os.path.join(args.folder, "standings-500.txt"), "w") as out:
                out.write(name + ".fpl\n")
        elif rng.random() < 0.95:
            standings = 20 + int(480 * rng.random() ** 3)
        else:
            continue  # left before the results were written
        with open(os.path.join(args.folder, name + ".csv"), "wb") as out:
            out.write(results(rng, standings))
    return 0


if __name__ == "__main__":
    sys.exit(main())
