#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Thermalog developers
"""Makes examples/demo-prefix: a small Wine prefix holding a Condor 3 installation and user folder.

Everything is invented here: registry files in the format Wine 8 writes, landscape folders,
a pilot profile and ten saved races (flight plans in Windows-1252 with CR LF, results files).
Run it again to regenerate the prefix; it replaces the folder it writes.

    python3 examples/make-demo-prefix.py [target-folder]
"""

import datetime
import os
import random
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
USER = "pilot"
STAMP = "1797345785"
TIME = "1dd8ca29803849a"

INSTALLED_LANDSCAPES = ["AA3", "LakeKeepitC3", "Slovenia3", "Provence3", "Tatra3"]

# (landscape, turnpoints (name, x, y, z)): take-off first, landing last.
TASKS = {
    "Slovenia3": [("Lesce", 180500, 95800, 505), ("Lesce", 180500, 95800, 505),
                  ("Bovec", 128300, 101400, 450), ("Kobarid", 124900, 88700, 235),
                  ("Nanos", 152600, 58300, 1262), ("Slovenj Gradec", 242100, 103300, 505),
                  ("Lesce", 180500, 95800, 505)],
    "AA3": [("Samedan", 492085.71875, 367178.09375, 1705), ("Samedan", 492085.71875, 367178.09375, 1705),
            ("Schluderns Caste", 438228.40625, 382605.25, 1008), ("Chur Gare", 519478.46875, 401822.5, 585),
            ("Samedan", 492085.71875, 367178.09375, 1705)],
    "LakeKeepitC3": [("Manilla", 20960.216796875, 77067.765625, 370), ("NewTP", 25129.61328125, 78030.96875, 367),
                     ("Lindesay AG", 53135.51171875, 121586.0078125, 860), ("Narrabri", 105561.4609375, 128889.2109375, 218),
                     ("Gunnedah", 88120.5, 48544.25, 264), ("Manilla", 20960.216796875, 77067.765625, 370)],
    "Provence3": [("Vinon", 301200, 211900, 280), ("Vinon", 301200, 211900, 280),
                  ("Sisteron", 318800, 275400, 500), ("Serres", 297100, 302500, 690),
                  ("Vinon", 301200, 211900, 280)],
    "Tatra3": [("Poprad", 402300, 178900, 718), ("Poprad", 402300, 178900, 718),
               ("Zakopane", 371800, 209000, 830), ("Liptovsky Hradok", 355900, 180100, 640),
               ("Poprad", 402300, 178900, 718)],
    "Baltic3": [("Parnu", 212000, 98000, 14), ("Parnu", 212000, 98000, 14),
                ("Viljandi", 268000, 121000, 80), ("Parnu", 212000, 98000, 14)],
}

# (race number, date, landscape, class, plane, description, standings or None for no .csv)
RACES = [
    (157438007, "2026.06.10", "Slovenia3", "Standard", "DG-1001S",
     "--- Task #AXUBEC found on www.condor.club", 12),
    (157512344, "2026.06.14", "AA3", "18m", "Antares18S",
     "Alpine classic --- Task #KOPRAD found on www.condor.club", 24),
    (157620981, "2026.06.21", "LakeKeepitC3", "15m", "ASG29-15",
     "Virtual Gliding #3052 --- Task #ENYBEC found on www.condor.club", 30),
    (157733410, "2026.06.28", "Provence3", "Club", "LS4",
     "Vol de soir\u00e9e \u00e0 Sisteron, d\u00e9part 13h", 8),
    (157801122, "2026.07.02", "Slovenia3", "Open", "JS1-21m",
     "100 km of evening ridge riding", 5),
    (157915673, "2026.07.05", "Baltic3", "Standard", "DG-1001S",
     "Coast run --- Task #BALTIQ found on www.condor.club", 16),
    (158004417, "2026.07.09", "Tatra3", "Two Seater", "Arcus",
     "", 9),
    (158112390, "2026.07.12", "AA3", "All", "Antares18S",
     "Old club task --- Task #MOVIRA found on www.condor-club.eu", None),
    (158230054, "2026.07.19", "LakeKeepitC3", "Standard", "LS8",
     "Sunday cup, 213 km", 18),
    (158341276, "2026.07.26", "Tatra3", "15m", "ASG29-15",
     "Tatra wave day --- Task #TATRWA found on www.condor.club", 27),
]

PILOTS = ["Anna Kestrel", "Lukas Baumann", "Mia Horvat", "Jonas Lind", "Eva Novak", "Tom Reed",
          "Sara Keller", "Piet de Vries", "Ivo Kranjc", "Lea Martin", "Ola Berg", "Rui Costa",
          "Nina Vogel", "Hugo Petit", "Kai Olsen", "Zoe Adams", "Max Weber", "Ida Holm",
          "Ben Clarke", "Ana Silva", "Leo Rossi", "Eli Cohen", "Mark Stone", "Jan Dvorak",
          "Tim Hale", "Uma Rao", "Per Dahl", "Sam Frey", "Ron Galt", "Amy Wood"]


def escape(text, key_path=False):
    """Wine's escaping of names and data (all ASCII here)."""
    out = text.replace("\\", "\\\\")
    if key_path:
        return out.replace("[", "\\[").replace("]", "\\]")
    return out.replace('"', '\\"')


def registry(header_root, keys):
    lines = ["WINE REGISTRY Version 2", ";; All keys relative to " + header_root, "", "#arch=win64"]
    for path in sorted(keys, key=str.lower):
        lines += ["", "[%s] %s" % (escape(path, True), STAMP), "#time=" + TIME]
        values = keys[path]
        for name in sorted(values, key=lambda n: (n != "", n.lower())):
            kind, data = values[name]
            head = "@" if name == "" else '"%s"' % escape(name)
            if kind == "sz":
                lines.append('%s="%s"' % (head, escape(data)))
            elif kind == "expand":
                lines.append('%s=str(2):"%s"' % (head, escape(data)))
            else:
                lines.append("%s=dword:%08x" % (head, data))
    return "\n".join(lines) + "\n"


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(data if isinstance(data, bytes) else data.encode("ascii"))


def flight_plan(rng, landscape, plane_class, plane, description, day_number):
    tps = TASKS[landscape]
    lines = ["[Version]", "Condor version=3100", "", "[Task]", "Landscape=" + landscape,
             "Count=%d" % len(tps)]
    for i, (name, x, y, z) in enumerate(tps):
        airport = 1 if i == 0 else 0
        lines += ["TPName%d=%s" % (i, name[:16]), "TPPosX%d=%s" % (i, x), "TPPosY%d=%s" % (i, y),
                  "TPPosZ%d=%d" % (i, z), "TPAirport%d=%d" % (i, airport),
                  "TPSectorType%d=0" % i, "TPSectorDirection%d=0" % i,
                  "TPRadius%d=%d" % (i, 3000 if i < 2 else rng.choice([500, 1000, 3000])),
                  "TPAngle%d=%d" % (i, 180 if i == 1 else 90), "TPAltitude%d=1500" % i,
                  "TPWidth%d=0" % i, "TPHeight%d=%d" % (i, 2700 if i == 1 else 10000),
                  "TPAzimuth%d=0" % i]
    lines += ["PZCount=0", "DisabledAirspaces=" + ",".join(str(n) for n in sorted(rng.sample(range(1, 400), 12))),
              "", "[Weather]", "RandomizeWeatherOnEachFlight=0", "WZCount=1", "", "[WeatherZone0]",
              "Name=Base", "PointCount=0", "MoveDir=0", "MoveSpeed=0", "BorderWidth=0",
              "WindDir=%.5f" % rng.uniform(0, 360), "WindSpeed=%.5f" % rng.uniform(0, 8),
              "WindUpperSpeed=0", "WindDirVariation=0", "WindSpeedVariation=0", "WindTurbulence=0",
              "ThermalsTemp=%.4f" % rng.uniform(20, 32), "ThermalsTempVariation=3",
              "ThermalsDew=%.4f" % rng.uniform(8, 16), "ThermalsStrength=2",
              "ThermalsStrengthVariation=3", "ThermalsInversionheight=%d" % rng.randint(1800, 3200),
              "ThermalsOverdevelopment=0", "ThermalsWidth=3", "ThermalsWidthVariation=0",
              "ThermalsActivity=3", "ThermalsActivityVariation=3", "ThermalsTurbulence=1",
              "ThermalsFlatsActivity=2", "ThermalsStreeting=2", "ThermalsBugs=1", "WavesStability=0",
              "WavesMoisture=0", "HighCloudsCoverage=0", "",
              "[Plane]", "Class=" + plane_class, "Name=" + plane, "Skin=Default", "Water=0",
              "FixedMass=0", "CGBias=0", "Seat=1", "Bugwipers=1", "",
              "[GameOptions]", "TaskDate=%d" % day_number, "StartTime=%d" % rng.choice([11, 12, 13, 14]),
              "StartTimeWindow=0.5", "RaceStartDelay=0.0166666675359011", "AATTime=3",
              "IconsVisibleRange=30", "ThermalHelpersRange=6", "TurnpointHelpersRange=30", "AAT=0",
              "AllowBugwipers=1", "AllowPDA=1", "AllowRealtimeScoring=1", "AllowExternalView=1",
              "AllowPadlockView=1", "AllowSmoke=1", "AllowPlaneRecovery=1", "AllowHeightRecovery=1",
              "AllowMidairCollisionRecovery=1", "AllowInstructorActions=1", "PenaltyCloudFlying=200",
              "PenaltyPlaneRecovery=0", "PenaltyHeightRecovery=200", "PenaltyWrongWindowEnterance=200",
              "PenaltyWindowCollision=200", "PenaltyAirspaceEnterance=150",
              "PenaltyPenaltyZoneEnterance=200", "PenaltyThermalHelpers=100", "MaxStartGroundSpeed=250",
              "PenaltyStartSpeed=1", "PenaltyHighStart=11", "PenaltyLowFinish=0",
              "RandSeed=%d" % rng.randint(10 ** 8, 2 * 10 ** 9), "StartType=1", "StartHeight=1500",
              "BreakProb=0", "RopeLength=50", "MaxWingLoading=0", "MaxTeams=0", "AcroFlight=0", "",
              "[Description]", "Text=" + description, ""]
    return "\r\n".join(lines).encode("cp1252")


def results(rng, plane, count):
    """The standings as the simulator writes them: players as First.Last, each unit inside its
    field after a blank ("182.8 km", "134.1 km/h", "0.0 p")."""
    lines = ["Rank,Status,Player,CN,RN,Plane,Dist,Time,Speed,Penalty,Score"]
    distance = rng.randint(120, 320)
    pilots = rng.sample(PILOTS, count)
    if "Anna Kestrel" not in pilots:
        pilots[rng.randrange(count)] = "Anna Kestrel"
    speeds = sorted((rng.uniform(70, 140) for _ in pilots), reverse=True)
    for rank, (pilot, speed) in enumerate(zip(pilots, speeds), start=1):
        finished = rank <= count - count // 4
        flown = distance if finished else round(rng.uniform(20, distance - 5), 1)
        seconds = int(flown / speed * 3600)
        time = "%02d:%02d:%02d" % (seconds // 3600, seconds // 60 % 60, seconds % 60)
        penalties = rng.choice([0, 0, 0, 0, 100, 150])
        score = max(0, round(1000 * speed / speeds[0] * flown / distance) - penalties)
        cn = "AK" if pilot == "Anna Kestrel" else "".join(rng.choice("ABCDEFGHKLMNPRSTVWXZ0123456789") for _ in range(2))
        first, last = pilot.split(" ", 1)
        fields = [str(rank), "Finished" if finished else "Landed", first + "." + last.replace(" ", ""),
                  cn, "D-%04d" % rng.randint(1, 9999), plane, "%.1f km" % flown, time,
                  "%.1f km/h" % (speed if finished else flown / (seconds / 3600)),
                  "%.1f p" % penalties, "%.1f p" % score]
        lines.append(",".join(fields))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "demo-prefix")
    if os.path.exists(target):
        shutil.rmtree(target)
    rng = random.Random(3100)
    os.makedirs(os.path.join(target, "dosdevices"))
    os.symlink("../drive_c", os.path.join(target, "dosdevices", "c:"))

    profile = "C:\\users\\" + USER
    documents = profile + "\\Documents"
    user_keys = {
        "Software\\Condor3": {"InstallDir": ("sz", "C:\\Condor3"), "LastPlayer": ("sz", "Kestrel_Anna")},
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders": {
            "Personal": ("sz", documents), "AppData": ("sz", profile + "\\AppData\\Roaming"),
            "Desktop": ("sz", profile + "\\Desktop")},
        "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\User Shell Folders": {
            "Personal": ("expand", "%USERPROFILE%\\Documents"),
            "AppData": ("expand", "%USERPROFILE%\\AppData\\Roaming"),
            "Desktop": ("expand", "%USERPROFILE%\\Desktop")},
        "Volatile Environment": {
            "APPDATA": ("sz", profile + "\\AppData\\Roaming"), "HOMEDRIVE": ("sz", "C:"),
            "HOMEPATH": ("sz", "\\users\\" + USER), "USERNAME": ("sz", USER),
            "USERPROFILE": ("sz", profile)},
        "Environment": {"TEMP": ("sz", profile + "\\Temp"), "TMP": ("sz", profile + "\\Temp")},
    }
    machine_keys = {
        "Software\\Classes\\Cndr3\\DefaultIcon": {"": ("sz", "C:\\Condor3\\Condor.exe,0")},
        "Software\\Wow6432Node\\Condor3": {"InstallDir": ("sz", "C:\\Condor3")},
        "Software\\Microsoft\\Windows NT\\CurrentVersion": {
            "CurrentBuild": ("sz", "19045"), "CurrentMajorVersionNumber": ("dword", 10)},
    }
    write(os.path.join(target, "user.reg"),
          registry("REGISTRY\\\\User\\\\S-1-5-21-0-0-0-1000", user_keys))
    write(os.path.join(target, "system.reg"), registry("REGISTRY\\\\Machine", machine_keys))

    drive = os.path.join(target, "drive_c")
    for landscape in INSTALLED_LANDSCAPES:
        write(os.path.join(drive, "Condor3", "Landscapes", landscape, landscape + ".ini"),
              ("[Landscape]\r\nName=%s\r\nVersion=1.0\r\n" % landscape))
    write(os.path.join(drive, "Condor3", "Condor.exe"), "placeholder, not a program\r\n")

    user_folder = os.path.join(drive, "users", USER, "Documents", "Condor3")
    write(os.path.join(user_folder, "Pilots", "Kestrel_Anna", "pilot.ini"),
          "[pilot]\r\nFirstName=Anna\r\nSecondName=Kestrel\r\nCN=AK\r\nRN=D-4711\r\nCountry=SI\r\n")
    write(os.path.join(user_folder, "FlightPlans", ".gitkeep"), "")

    races = os.path.join(user_folder, "RaceResults")
    os.makedirs(races)
    for number, date, landscape, plane_class, plane, description, standings in RACES:
        year, month, day = (int(p) for p in date.split("."))
        # days since 1899-12-30, as the simulator stores TaskDate
        day_number = (datetime.date(year, month, day) - datetime.date(1899, 12, 30)).days
        base = os.path.join(races, "Race %d on %s" % (number, date))
        write(base + ".fpl", flight_plan(rng, landscape, plane_class, plane, description, day_number))
        if standings is not None:
            write(base + ".csv", results(rng, plane, standings))


if __name__ == "__main__":
    main()
