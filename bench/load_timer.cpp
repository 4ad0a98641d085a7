// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Times the real window: Loadraces on a race folder, and the click on one race (ListTP, whose
// results step fills the results table). Run with QT_QPA_PLATFORM=offscreen.
//
//   load_timer load FOLDER                 one load; the time until the list holds every row,
//                                          and until Loadraces has returned
//   load_timer memory FOLDER               peak resident memory before and after one load
//   load_timer results FOLDER NAME R       ListTP on the race NAME, R times (median); the same on
//                                          a folder holding that flight plan alone (no results
//                                          file); and the results step's core pieces without the
//                                          window (lines, fields, rows)
//   load_timer worst FOLDER NAME [PILOT]  the worst a file can do to the window: the load with its
//                                          first paint, a full repaint, the click on NAME with the
//                                          repaint after it, a sort by the description column with
//                                          its repaint, and the copy question coming up, with a
//                                          first and second name of PILOT bytes each when given;
//                                          and the peak resident memory
//
// Prints "key=value" pairs, times in seconds; "cpu" is the process CPU time of the load, user
// and system, which a busy machine disturbs far less than the wall-clock "seconds".

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "qt/main_window.h"
#include "races/results_table.h"
#include "text/results_line.h"
#include "text/text_file.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

long maxRssKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

int countPlans(const std::string& folder) {
  int plans = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    plans += extension == ".fpl" ? 1 : 0;
  }
  return plans;
}

// The peak resident memory of this program since it started. Unlike ru_maxrss, which a process
// started from a large one inherits across fork and exec, VmHWM belongs to this program's own
// memory map.
long statusKilobytes(const char* field) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  long kilobytes = -1;
  char line[256];
  const std::size_t length = std::strlen(field);
  while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, field, length) == 0 && line[length] == ':' &&
        std::sscanf(line + length + 1, " %ld kB", &kilobytes) == 1)
      break;
  }
  if (status != nullptr)
    std::fclose(status);
  return kilobytes;
}

long peakResidentKilobytes() {
  return statusKilobytes("VmHWM");
}

// What the process holds now, as against its high-water mark.
long residentKilobytes() {
  return statusKilobytes("VmRSS");
}

double cpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double seconds(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
  return times[times.size() / 2];
}

// The window as the program shows it, without its own automatic load.
struct Window {
  TForm1 form{QStringList{"thermalog", "/nl"}};
  Window() {
    // Discovery would run two seconds in and point the window at the pilot's real folders.
    form.Timer1->stop();
    form.show();
    QApplication::processEvents();
  }
  double load(const std::string& folder) {
    form.state().Dirraces = folder;
    return seconds([&] { form.runGuarded([&] { form.Loadraces(); }); });
  }
  int rows() const { return form.ListFiles->topLevelItemCount(); }
};

bool checkRows(const Window& window, int expected) {
  if (window.rows() != expected) {
    std::fprintf(stderr, "load_timer: the list holds %d rows, the folder %d flight plans\n",
                 window.rows(), expected);
    return false;
  }
  return true;
}

// Two ends: the moment the list holds every row (rows go in as one batch), and the return of
// Loadraces, which also includes the window's first paint of those rows (the progress bar's
// setValue repaints at once) and the closing trace.
int timeLoad(const std::string& folder) {
  const int plans = countPlans(folder);
  Window window;
  const auto start = Clock::now();
  const double cpuStart = cpuSeconds();
  double rowsIn = -1;
  double rowsInCpu = -1;
  QObject::connect(window.form.ListFiles->model(), &QAbstractItemModel::rowsInserted,
                   window.form.ListFiles, [&] {
                     if (window.rows() == plans) {
                       rowsIn = std::chrono::duration<double>(Clock::now() - start).count();
                       rowsInCpu = cpuSeconds() - cpuStart;
                     }
                   });
  const double took = window.load(folder);
  const double cpu = cpuSeconds() - cpuStart;
  if (!checkRows(window, plans)) {
    return 1;
  }
  std::printf("rows=%d returned_seconds=%.6f returned_cpu=%.6f seconds=%.6f cpu=%.6f\n",
              window.rows(), took, cpu, rowsIn, rowsInCpu);
  return 0;
}

int measureMemory(const std::string& folder) {
  const int plans = countPlans(folder);
  Window window;
  const long before = maxRssKilobytes();
  window.load(folder);
  QApplication::processEvents();  // the list painted with its rows
  if (!checkRows(window, plans)) {
    return 1;
  }
  std::printf("rows=%d maxrss_before_kb=%ld maxrss_kb=%ld rss_kb=%ld\n", window.rows(), before,
              maxRssKilobytes(), residentKilobytes());
  return 0;
}

double timeListTP(Window& window, const std::string& name, int repeat, int expectedStandings,
                  double* painted = nullptr) {
  const auto found =
      window.form.ListFiles->findItems(QString::fromStdString(name), Qt::MatchExactly, 1);
  if (found.isEmpty()) {
    std::fprintf(stderr, "load_timer: no row named %s\n", name.c_str());
    return -1;
  }
  window.form.ListFiles->setCurrentItem(found.first());
  std::vector<double> times;
  for (int i = 0; i < repeat; ++i) {
    times.push_back(seconds([&] { window.form.runGuarded([&] { window.form.ListTP(); }); }));
  }
  const int standings = window.form.ListClass->topLevelItemCount();
  if (painted != nullptr) {
    // What the pilot waits for: the click's handler, then the results table painted.
    std::vector<double> clicks;
    for (int i = 0; i < repeat; ++i) {
      clicks.push_back(seconds([&] {
        window.form.runGuarded([&] { window.form.ListFilesClick(); });
        window.form.ListClass->repaint();
      }));
    }
    *painted = median(clicks);
  }
  if (expectedStandings >= 0 && standings != expectedStandings) {
    std::fprintf(stderr, "load_timer: the results table holds %d rows, not %d\n", standings,
                 expectedStandings);
    return -1;
  }
  return median(times);
}

int timeResults(const std::string& folder, const std::string& name, int repeat) {
  const fs::path plan = fs::path(folder) / name;
  const fs::path results = fs::path(folder) / (name.substr(0, name.size() - 4) + ".csv");
  const int standings = static_cast<int>(text::readTextLines(results).size()) - 1;

  Window window;
  window.load(folder);
  double clickPainted = -1;
  const double withResults = timeListTP(window, name, repeat, standings, &clickPainted);

  // The same race with no results file beside it: ListTP without its results step.
  const fs::path alone = fs::temp_directory_path() / "thermalog-load-timer";
  fs::remove_all(alone);
  fs::create_directories(alone);
  fs::copy_file(plan, alone / name);
  window.load(alone.string());
  const double withoutResults = timeListTP(window, name, repeat, -1);
  fs::remove_all(alone);
  if (withResults < 0 || withoutResults < 0) {
    return 1;
  }

  // The core pieces of the results step, without the table.
  std::vector<double> times;
  std::size_t rows = 0;
  for (int i = 0; i < repeat; ++i) {
    times.push_back(seconds([&] {
      const std::vector<std::string> lines = text::readTextLines(results);
      std::vector<races::ResultsRowTexts> table;
      table.reserve(lines.size());
      for (std::size_t line = 1; line < lines.size(); ++line) {
        table.push_back(
            races::ResultsRow(text::SplitResultsLine(lines[line], races::kResultsFields)));
      }
      rows = table.size();
    }));
  }
  std::printf(
      "standings=%d listtp_seconds=%.9f listtp_without_results_seconds=%.9f "
      "click_painted_seconds=%.9f core_rows=%zu core_seconds=%.9f\n",
      standings, withResults, withoutResults, clickPainted, rows, median(times));
  return 0;
}

// The list following its folder: one race saved into a folder of many, and the update that adds
// it (the scan of names and one flight plan read), without the half second the window waits for
// the folder to be quiet.
int timeFollow(const std::string& folder, int repeat) {
  const int plans = countPlans(folder);
  Window window;
  window.load(folder);
  if (!checkRows(window, plans)) {
    return 1;
  }
  fs::path source;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".fpl") {
      source = entry.path();
      break;
    }
  }
  std::vector<double> times;
  for (int i = 0; i < repeat; ++i) {
    const fs::path added =
        fs::path(folder) / ("Race 100000000 on 2026.12.16 " + std::to_string(i) + ".fpl");
    fs::copy_file(source, added);
    times.push_back(
        seconds([&] { window.form.runGuarded([&] { window.form.RaceFolderUpdate(); }); }));
    fs::remove(added);
    window.form.runGuarded([&] { window.form.RaceFolderUpdate(); });  // and its row goes again
    if (window.rows() != plans) {
      std::fprintf(stderr, "load_timer: %d rows after the update, not %d\n", window.rows(), plans);
      return 1;
    }
  }
  std::printf("rows=%d update_one_new_seconds=%.6f\n", plans, median(times));
  return 0;
}

int timeWorst(const std::string& folder, const std::string& name, std::size_t pilotBytes) {
  Window window;
  TForm1& form = window.form;
  const double load = window.load(folder);
  const double paint = seconds([&] { form.repaint(); });
  const auto found = form.ListFiles->findItems(QString::fromStdString(name), Qt::MatchExactly, 1);
  if (found.isEmpty()) {
    std::fprintf(stderr, "load_timer: no row named %s\n", name.c_str());
    return 1;
  }
  form.ListFiles->setCurrentItem(found.first());
  const double click = seconds([&] {
    form.runGuarded([&] { form.ListFilesClick(); });
    form.repaint();
  });
  constexpr int kDescriptionColumn = 5;
  const double sort = seconds([&] {
    Q_EMIT form.ListFiles->header()->sectionClicked(kDescriptionColumn);
    form.repaint();
  });
  if (pilotBytes > 0) {
    form.state().FirstName.assign(pilotBytes, 'F');
    form.state().SecondName.assign(pilotBytes, 'S');
  }
  // From the double click until the question is on screen; then it is cancelled.
  double question = -1;
  const auto start = Clock::now();
  QTimer::singleShot(0, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      question = std::chrono::duration<double>(Clock::now() - start).count();
      box->reject();
    }
  });
  form.runGuarded([&] { form.ListFilesDblClick(); });
  std::printf(
      "load_seconds=%.3f paint_seconds=%.3f click_seconds=%.3f sort_seconds=%.3f "
      "question_seconds=%.3f maxrss_kb=%ld\n",
      load, paint, click, sort, question, peakResidentKilobytes());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() == 3 && args[1] == "load") {
    return timeLoad(args[2].toStdString());
  }
  if (args.size() == 3 && args[1] == "memory") {
    return measureMemory(args[2].toStdString());
  }
  if (args.size() == 4 && args[1] == "follow" && args[3].toInt() > 0) {
    return timeFollow(args[2].toStdString(), args[3].toInt());
  }
  if (args.size() == 5 && args[1] == "results" && args[4].toInt() > 0) {
    return timeResults(args[2].toStdString(), args[3].toStdString(), args[4].toInt());
  }
  if ((args.size() == 4 || args.size() == 5) && args[1] == "worst") {
    const std::size_t pilot = args.size() == 5 ? args[4].toULongLong() : 0;
    return timeWorst(args[2].toStdString(), args[3].toStdString(), pilot);
  }
  std::fprintf(stderr,
               "usage: load_timer load FOLDER | memory FOLDER | results FOLDER NAME REPEAT | "
               "follow FOLDER REPEAT | worst FOLDER NAME [PILOT]\n");
  return 2;
}
