// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "races/results_table.h"
#include "text/text_file.h"

namespace races {

// Who the pilot is, as the profile names them.
struct PilotNames {
  std::string_view firstName;
  std::string_view secondName;
  std::string_view cn;
};

// The pilot's own line among a race's standings: the first whose Pilot equals the first name and
// the second name joined by a dot, as the simulator writes a player ("Anna.Kestrel"), or by a
// blank; else the only line whose CN equals the profile's. Texts are compared with surrounding
// blanks ignored and ASCII letters without case. A name or CN that is empty or the "---" of a
// missing key matches nothing, and a CN that two lines share tells nothing. None when no line
// matches.
std::optional<std::size_t> ownStanding(const std::vector<ResultsRowTexts>& rows,
                                       const PilotNames& pilot);

// Which lines of a results file may hold the pilot's own line (ownStanding), told from their bytes
// before they are cut into fields: that line holds the first name or the CN, letters without
// case. A quote in either could be written doubled inside a quoted field: then every line may.
// The filter keeps views of the pilot's texts.
class OwnLineFilter {
 public:
  explicit OwnLineFilter(const PilotNames& pilot);

  // Neither the first name nor the CN names anyone: no line can be the pilot's.
  bool none() const { return marks_.empty(); }
  bool mayHold(std::string_view line) const;

 private:
  std::vector<std::string_view> marks_;
  bool everyLine_ = false;
};

// A results file's standings as every view shows them (toValidUtf8), and the pilot's own line
// among them. The line is found on the file's own bytes, before they are made valid UTF-8: the
// profile's names are bytes as well, and two names that differ in a byte that is not UTF-8 would
// otherwise read alike.
struct PilotStandings {
  Standings standings;
  std::optional<std::size_t> own;
};
PilotStandings readPilotStandings(text::TextLines lines, const PilotNames& pilot);

// "3/25": the pilot's Rank as the line gives it, and how many standings the race has.
std::string placeText(std::string_view rank, std::size_t standings);

}  // namespace races
