// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/results_table.h"

#include <algorithm>
#include <cstddef>

#include "text/ascii.h"
#include "text/results_line.h"
#include "text/utf8.h"
#include "text/windows1252.h"

namespace races {

namespace {

// Names the results file that belongs to a flight plan and turns its lines into table rows.
// readStandings splits each line into fields and ResultsRow folds them into cells, up to the
// table's limit, while the full line count is kept so that a cut can be told. The cells hold raw
// bytes until toValidUtf8 is run on them.
bool endsWithFplExtension(std::string_view path) {
  return text::endsWithIgnoringAsciiCase(path, ".fpl");
}

}  // namespace

std::string resultsPathFor(std::string_view flightPlanPath) {
  if (!endsWithFplExtension(flightPlanPath)) {
    return {};
  }
  std::string path(flightPlanPath.substr(0, flightPlanPath.size() - 4));
  path += ".csv";
  return path;
}

ResultsRowTexts ResultsRow(const std::vector<std::string>& fields) {
  const auto field = [&fields](std::size_t i) -> const std::string& {
    // Static because the lambda returns a reference, which must outlive the call.
    static const std::string kEmpty;
    return i < fields.size() ? fields[i] : kEmpty;
  };
  const auto joined = [&field](std::size_t value, std::size_t unit) {
    // Built in place: operator+ would make two temporaries per joined column.
    const std::string& first = field(value);
    const std::string& second = field(unit);
    std::string text;
    text.reserve(first.size() + 1 + second.size());
    text.append(first).append(1, ' ').append(second);
    return text;
  };
  // Seven single fields and four pairs use up the fifteen: fields 6 and 7, "213.6" and "km",
  // become "213.6 km".
  return ResultsRowTexts{field(0),      field(1),       field(2),      field(3),
                         field(4),      field(5),       joined(6, 7),  field(8),
                         joined(9, 10), joined(11, 12), joined(13, 14)};
}

Standings readStandings(text::TextLines lines) {
  Standings standings;
  standings.lines = lines.count();
  const std::size_t shown = std::min(standingsIn(standings.lines), kShownStandings);
  standings.rows.reserve(shown);
  std::string_view line;
  // For an empty file this reads nothing, and shown is 0, so the loop does not run.
  lines.next(line);  // the header
  while (standings.rows.size() < shown && lines.next(line))
    standings.rows.push_back(ResultsRow(text::SplitResultsLine(line, kResultsFields)));
  return standings;
}

void toValidUtf8(Standings& standings) {
  for (ResultsRowTexts& row : standings.rows) {
    for (std::string& cell : row) {
      if (!text::isValidUtf8(cell))
        cell = text::decodedUtf8(cell);
    }
  }
}

}  // namespace races
