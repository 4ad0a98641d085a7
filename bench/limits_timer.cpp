// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The worst files the core's readers can meet: each at its cap, one byte over it, a link to a
// file that never ends, a results line of 50 MB. Every case runs in a child process of its own,
// so its peak memory (max RSS) is its own; the time is the call's wall-clock time, the best of
// a few runs. Files are made in a temporary folder, sparse where only their size matters, and
// removed at the end.
//
//   build-bench/bench/limits_timer [runs]   (runs: 3 unless given)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "env/discovery.h"
#include "platform/registry.h"
#include "races/race_list.h"
#include "races/results_table.h"
#include "races/task_details.h"
#include "text/file_bytes.h"
#include "text/ini_lookup.h"
#include "text/results_line.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;

struct Figure {
  double seconds = 0;
  long maxRssKb = 0;
  bool ok = false;
  std::string outcome;
};

// Runs `work` in a child; the child sends back its time and what came of it through a pipe.
Figure measure(const std::function<std::string()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) {
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const auto start = std::chrono::steady_clock::now();
    std::string outcome;
    try {
      outcome = work();
    } catch (const std::exception& error) {
      // An error is an outcome like any other here: the time until it is thrown counts.
      outcome = error.what();
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    (void)!::write(channel[1], &seconds, sizeof seconds);
    (void)!::write(channel[1], outcome.data(), outcome.size());
    ::_exit(0);
  }
  ::close(channel[1]);
  Figure figure;
  figure.ok = ::read(channel[0], &figure.seconds, sizeof figure.seconds) ==
              static_cast<ssize_t>(sizeof figure.seconds);
  char buffer[512];
  for (ssize_t got = 0; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
    figure.outcome.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  rusage usage{};
  ::wait4(child, &status, 0, &usage);
  figure.maxRssKb = usage.ru_maxrss;
  figure.ok = figure.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return figure;
}

void sparse(const fs::path& file, const std::string& head, std::uintmax_t size) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << head;
  fs::resize_file(file, size);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::string pattern = (fs::temp_directory_path() / "thermalog-limits-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = pattern;
  // The folder is the Wine prefix whose registry the cases read.
  const platform::Host host(dir);
  const std::string plan = "[Task]\r\nLandscape=AA3\r\n";
  const std::string registryHead =
      "WINE REGISTRY Version 2\n\n[Software\\\\Condor3] 1797345785\n\"InstallDir\"=\"C:\\\\C3\"\n";
  const fs::path atCap = dir / "at-cap.fpl";
  const fs::path overCap = dir / "over-cap.fpl";
  const fs::path endless = dir / "endless.fpl";
  const fs::path breaks = dir / "breaks.csv";
  const fs::path headers = dir / "headers.fpl";
  const fs::path namedHeaders = dir / "named-headers.fpl";
  const fs::path taskLinesFlood = dir / "task-lines.fpl";
  const fs::path taskNamesFlood = dir / "task-names.fpl";
  sparse(atCap, plan, text::kTextFileLimit);
  sparse(overCap, plan, text::kTextFileLimit + 1);
  fs::create_symlink("/proc/self/pagemap", endless);
  // The most lines and sections a file under the cap can hold (written for real).
  {
    std::ofstream out(breaks, std::ios::binary);
    out << std::string(text::kTextFileLimit, '\n');
    std::string header = "[]\n";
    std::string block;
    for (int i = 0; i < 4096; ++i) {
      block += header;
    }
    std::ofstream h(headers, std::ios::binary);
    for (std::size_t size = 0; size + block.size() <= text::kTextFileLimit; size += block.size()) {
      h << block;
    }
  }
  // Files under the cap made to cost as much as they can: headers of distinct names, and task
  // sections of millions of lines, one of short keys and one of keys as long as the turnpoint
  // names asked for (each is folded and looked up).
  const auto fill = [](const fs::path& file, const std::string& head, auto&& line) {
    std::ofstream out(file, std::ios::binary);
    out << head;
    std::size_t size = head.size();
    std::string block;
    for (std::size_t n = 0;; ++n) {
      const std::string next = line(n);
      if (size + block.size() + next.size() > text::kTextFileLimit) {
        break;
      }
      block += next;
      if (block.size() > (1 << 20)) {
        out << block;
        size += block.size();
        block.clear();
      }
    }
    out << block;
  };
  fill(namedHeaders, "", [](std::size_t n) {
    std::string header = "[";  // built in steps: GCC 12 warns falsely on "[" + to_string(n)
    header += std::to_string(n);
    header += "]\n";
    return header;
  });
  const std::string taskHead = "[Task]\r\nCount=1002\r\n";
  fill(taskLinesFlood, taskHead, [](std::size_t) { return std::string("a=\n"); });
  fill(taskNamesFlood, taskHead, [](std::size_t) { return std::string("TPName9999=x\n"); });
  std::string wordsLine;
  while (wordsLine.size() < 50'000'000) {
    wordsLine += "word ";
  }

  const auto openKey = [&host] {
    platform::RegistryKey key;
    return std::string(key.open(platform::RegistrySnapshot(host),
                                platform::RegistryRoot::CurrentUser, "Software\\Condor3")
                           ? "key opens"
                           : "no key opens");
  };
  const auto lineCount = [](const fs::path& file) {
    return std::to_string(text::readTextLines(file).size()) + " lines";
  };
  const auto landscape = [](const fs::path& file) {
    return "Landscape=" + text::IniLookup(file).readText("Task", "Landscape", "---");
  };
  // What a click reads of a results file: every line counted, the shown standings cut.
  const auto standings = [](const fs::path& file) {
    const races::Standings read = races::readStandings(text::TextLines(text::readFileBytes(file)));
    return std::to_string(read.lines) + " lines, " + std::to_string(read.rows.size()) + " rows";
  };
  // What the race list reads of a flight plan, and what a click reads of its task.
  const auto summary = [](const fs::path& file) {
    const races::RaceSummary race = races::readRaceSummary(text::IniLookup(file));
    return race.landscape + ", " + race.planeClass + ", " + race.description;
  };
  const auto task = [](const fs::path& file) {
    return std::to_string(races::taskPointNames(text::IniLookup(file)).size()) + " task lines";
  };
  const auto fieldCount = [&](std::size_t limit) {
    return std::to_string(text::SplitResultsLine(wordsLine, limit).size()) + " fields";
  };
  // A user.reg of two keys, the simulator's with the given InstallDir (as written in the file),
  // after `before`.
  const auto writeRegistry = [&](const std::string& before, const std::string& installDir) {
    fs::remove(dir / "user.reg");
    std::ofstream(dir / "user.reg", std::ios::binary)
        << "WINE REGISTRY Version 2\n\n"
        << before << "[Software\\\\Condor3] 1797345785\n\"InstallDir\"=\"" << installDir
        << "\"\n\"LastPlayer\"=\"Anna\"\n\n"
           "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell "
           "Folders] 1797345785\n\"Personal\"=\"C:\\\\users\\\\me\\\\Documents\"\n";
  };
  // The start's discovery: every registry value it reads, and the folders they name tested.
  const auto discover = [&host] {
    const platform::RegistrySnapshot registry(host);
    const env::Installation found = env::findInstallation(registry);
    return "InstallDir of " + std::to_string(found.DirInstall.size()) + " bytes, " +
           std::to_string(found.findings.size()) + " trace lines";
  };
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::function<std::string()> work;
  };
  const auto none = [] {};
  const Case cases[] = {
      {"readTextLines, 32 MiB plan (at the cap)", none, [&] { return lineCount(atCap); }},
      {"IniLookup + 1 lookup, 32 MiB plan (at the cap)", none, [&] { return landscape(atCap); }},
      {"readTextLines, 32 MiB + 1 byte", none, [&] { return lineCount(overCap); }},
      {"IniLookup, 32 MiB + 1 byte", none, [&] { return landscape(overCap); }},
      {"readTextLines, link to /proc/self/pagemap", none, [&] { return lineCount(endless); }},
      {"IniLookup, link to /proc/self/pagemap", none, [&] { return landscape(endless); }},
      {"results file of 32 MiB of line breaks, as a click reads it", none,
       [&] { return standings(breaks); }},
      {"race summary, 32 MiB of \"[]\" headers", none, [&] { return summary(headers); }},
      {"race summary, 32 MiB of headers of distinct names", none,
       [&] { return summary(namedHeaders); }},
      {"task lines, Count=1002 and 32 MiB of \"a=\" lines", none,
       [&] { return task(taskLinesFlood); }},
      {"task lines, Count=1002 and 32 MiB of \"TPName9999=x\" lines", none,
       [&] { return task(taskNamesFlood); }},
      {"registry key, user.reg at the cap",
       [&] { sparse(dir / "user.reg", registryHead, text::kRegistryFileLimit); }, openKey},
      {"registry key, user.reg one byte over the cap",
       [&] { sparse(dir / "user.reg", registryHead, text::kRegistryFileLimit + 1); }, openKey},
      {"registry key, user.reg linked to /proc/self/pagemap",
       [&] {
         fs::remove(dir / "user.reg");
         fs::create_symlink("/proc/self/pagemap", dir / "user.reg");
       },
       openKey},
      {"discovery, user.reg with a 50 MB line the reader skips (the file's own reading)",
       [&] { writeRegistry(";" + std::string(50'000'000, 'a') + "\n", "C:\\\\C3"); }, discover},
      {"discovery, user.reg with an InstallDir of 50 MB",
       [&] { writeRegistry("", "C:\\\\" + std::string(50'000'000, 'a')); }, discover},
      {"SplitResultsLine, 50 MB line of words, limit 15", none, [&] { return fieldCount(15); }},
      {"SplitResultsLine, 50 MB line of words, no limit", none,
       [&] { return fieldCount(std::numeric_limits<std::size_t>::max()); }},
  };
  // What a child costs before any work: the baseline to subtract from the peaks.
  const Figure idle = measure([] { return std::string(); });
  std::printf("| Case | Outcome | Time (best of %d) | Max RSS |\n|---|---|---|---|\n", runs);
  std::printf("| nothing (the child process alone) | | | %.0f MB |\n", idle.maxRssKb / 1024.0);
  // A second argument runs only the cases whose name holds it.
  const std::string only = argc > 2 ? argv[2] : "";
  for (const auto& c : cases) {
    if (std::string(c.name).find(only) == std::string::npos) {
      continue;
    }
    c.arrange();
    Figure best;
    for (int run = 0; run < runs; ++run) {
      const Figure figure = measure(c.work);
      if (run == 0 || figure.seconds < best.seconds) {
        best = figure;
      }
    }
    std::string outcome = best.ok ? best.outcome : "child failed";
    if (outcome.find(dir.string()) != std::string::npos) {
      outcome.replace(outcome.find(dir.string()), dir.string().size(), "…");
    }
    std::printf("| %s | %s | %.3f s | %.0f MB |\n", c.name, outcome.c_str(), best.seconds,
                best.maxRssKb / 1024.0);
    std::fflush(stdout);
  }
  fs::remove_all(dir);
  return 0;
}
