// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/own_standing.h"

#include <algorithm>
#include <utility>

#include "env/simulator_places.h"
#include "text/ascii.h"

namespace races {

namespace {

// The results reader's blank: any byte up to 32.
std::string_view trimmed(std::string_view text) {
  // The cast matters where char is signed: bytes above 127 would be negative and be trimmed as
  // blanks.
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 0x20)
    text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 0x20)
    text.remove_suffix(1);
  return text;
}

// A profile value that names someone: not empty, not the placeholder of a missing key.
bool names(std::string_view value) {
  return !value.empty() && value != env::kUnknown;
}

constexpr std::size_t kPilotColumn = 2;
constexpr std::size_t kCnColumn = 3;

}  // namespace

std::optional<std::size_t> ownStanding(const std::vector<ResultsRowTexts>& rows,
                                       const PilotNames& pilot) {
  const std::string_view first = trimmed(pilot.firstName);
  const std::string_view second = trimmed(pilot.secondName);
  // Both names are needed to build the player's text; with either missing, only the CN below can
  // decide.
  if (names(first) && names(second)) {
    const std::string dotted = std::string(first) + '.' + std::string(second);
    const std::string spaced = std::string(first) + ' ' + std::string(second);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const std::string_view player = trimmed(rows[i][kPilotColumn]);
      if (text::equalsIgnoringAsciiCase(player, dotted) ||
          text::equalsIgnoringAsciiCase(player, spaced))
        return i;
    }
  }
  const std::string_view cn = trimmed(pilot.cn);
  // Without this an empty CN would equal every row whose CN is blank.
  if (!names(cn))
    return std::nullopt;
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (!text::equalsIgnoringAsciiCase(trimmed(rows[i][kCnColumn]), cn))
      continue;
    // A second row with this CN makes the match ambiguous, so the first one is given up too.
    if (found)
      return std::nullopt;
    found = i;
  }
  return found;
}

// The second name needs no mark: a line matched by name holds the first name too. Marks are
// trimmed as in ownStanding, and they point into the pilot's own texts, which must outlive the
// filter.
OwnLineFilter::OwnLineFilter(const PilotNames& pilot) {
  for (const std::string_view mark : {trimmed(pilot.firstName), trimmed(pilot.cn)}) {
    if (names(mark))
      marks_.push_back(mark);
  }
  // A mark with a quote may not appear in the raw line as it stands, so the byte search cannot
  // rule a line out.
  everyLine_ = std::any_of(marks_.begin(), marks_.end(), [](std::string_view mark) {
    return mark.find('"') != std::string_view::npos;
  });
}

// A mark may sit in any field of the line, so true only means that the line is worth cutting into
// fields; ownStanding decides. With no marks the answer is false for every line.
bool OwnLineFilter::mayHold(std::string_view line) const {
  return everyLine_ || std::any_of(marks_.begin(), marks_.end(), [line](std::string_view mark) {
           return std::search(line.begin(), line.end(), mark.begin(), mark.end(),
                              [](char a, char b) {
                                return text::foldAscii(a) == text::foldAscii(b);
                              }) != line.end();
         });
}

PilotStandings readPilotStandings(text::TextLines lines, const PilotNames& pilot) {
  PilotStandings read{readStandings(std::move(lines)), std::nullopt};
  // Must stay ahead of toValidUtf8, which changes the texts that are compared here.
  read.own = ownStanding(read.standings.rows, pilot);
  toValidUtf8(read.standings);
  return read;
}

// The rank stays text and is not parsed, so one that is not a number is shown as it is.
std::string placeText(std::string_view rank, std::size_t standings) {
  return std::string(rank) + '/' + std::to_string(standings);
}

}  // namespace races
