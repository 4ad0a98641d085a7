// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// A pilot's simulator in a fake home, and the built program run on it as a pilot would: through
// pipes, or on a terminal of its own.
#pragma once

#include <gtest/gtest.h>

#include <QProcessEnvironment>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "support/wine_prefix.h"

namespace race_command {

namespace fs = std::filesystem;
using testing_support::FakeWinePrefix;
using testing_support::Hive;
using testing_support::readAll;
using testing_support::TempDir;

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Every file of a folder, by name, in byte order.
std::vector<std::string> names(const fs::path& folder);

// The simulator in ~/.wine of a fake home: an installation with the AA3 landscape, the pilot
// Anna Kestrel (CN AK), and two races: the real 213 km task with three standings, Anna's second,
// and a short AA3 race without results whose turnpoints have no position.
class RaceCommand : public testing::Test {
 protected:
  RaceCommand();

  // The program with its output and errors through pipes.
  Outcome run(const std::vector<std::string>& arguments) const;
  // The program with a terminal (a pseudo-terminal) as its standard output; its errors through a
  // pipe.
  Outcome runOnTerminal(const std::vector<std::string>& arguments) const;
  QProcessEnvironment environment() const;

  fs::path host(const std::string& windowsPath) const { return prefix_->hostPath(windowsPath); }

  TempDir dir_;
  std::unique_ptr<FakeWinePrefix> prefix_;
  std::string user_;
  std::string races_;
  std::string realTask_;
};

}  // namespace race_command
