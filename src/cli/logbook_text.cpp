// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "cli/logbook_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "races/logbook_totals.h"

namespace cli::logbook {

namespace {

// Lays out a logbook as a plain-text table for a stream. Both writers turn their data into lines
// of string cells, one cell per column in the order of their column list, add a closing "Total"
// line and hand the lot to the table writer. That one measures the cells first and prints
// afterwards, so the whole table is held in memory before the first byte goes out. Missing values
// become empty cells, which keeps the later columns in place.
struct Column {
  std::string_view caption;
  bool number;  // aligned to the right
};

using Line = std::vector<std::string>;

// What a terminal shows of a text: one cell a character, whatever its bytes.
std::size_t widthOf(std::string_view utf8) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). "é" is two bytes, the
  // second a continuation byte, so it counts as 1.
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string fixed(const std::optional<double>& value, int decimals) {
  if (!value)
    return {};
  // Room for the longest finite double: about 309 digits before the point, plus a sign, the point
  // and the few decimals asked for here. Unlike stream output, to_chars ignores the locale, so the
  // decimal sign is always a point.
  char buffer[512];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer, end) : std::string();
}

template <typename Whole>
std::string whole(const std::optional<Whole>& value) {
  return value ? std::to_string(*value) : std::string();
}

// 10,320 seconds as "2:52:00".
std::string clockText(double seconds) {
  // Rounded to whole seconds before the split, so that a carry reaches the minutes and hours:
  // 3599.6 becomes 3600 and gives "1:00:00", not "0:59:60". Hours are not wrapped at a day.
  const auto total = static_cast<long long>(std::llround(seconds));
  const long long minutes = total / 60 % 60;
  const long long rest = total % 60;
  return std::to_string(total / 3600) + (minutes < 10 ? ":0" : ":") + std::to_string(minutes) +
         (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

// Needs no line to hold more cells than there are columns, as the cell index is used on both
// widths and columns.
void writeTable(const std::vector<Column>& columns, const std::vector<Line>& lines,
                std::ostream& out) {
  std::vector<std::size_t> widths;
  widths.reserve(columns.size());
  for (const Column& column : columns)
    widths.push_back(widthOf(column.caption));
  for (const Line& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], widthOf(line[i]));
  }
  const auto write = [&](const Line& line) {
    std::string text;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Cannot wrap below zero: the widths were taken as the maximum over the captions and these
      // same lines.
      const std::string padding(widths[i] - widthOf(line[i]), ' ');
      if (i > 0)
        text += "  ";
      text += columns[i].number ? padding + line[i] : line[i] + padding;
    }
    // Drops the padding after the last visible cell. On a line of nothing but spaces the search
    // gives npos, and npos + 1 is 0, so the whole line is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    out << text << '\n';
  };
  Line captions;
  for (const Column& column : columns)
    captions.emplace_back(column.caption);
  write(captions);
  for (const Line& line : lines)
    write(line);
}

std::string count(std::size_t n, const char* what) {
  return std::to_string(n) + ' ' + what;
}

}  // namespace

// The selection holds indices into rows, printed in its own order; they must be in range, since
// rows[i] is unchecked.
void writeRowsText(const std::vector<races::LogbookRow>& rows,
                   const std::vector<std::size_t>& selection, std::ostream& out, Output output) {
  const std::vector<Column> columns = {
      {"Date", false},   {"Landscape", false}, {"Class", false}, {"Glider", false},
      {"Task km", true}, {"TP", true},         {"Place", true},  {"Status", false},
      {"Km", true},      {"Time", true},       {"Km/h", true},   {"Penalty", true},
      {"Score", true},
  };
  std::vector<Line> lines;
  for (const std::size_t i : selection) {
    const races::LogbookRow& row = rows[i];
    const auto shown = [output](const std::string& text) { return shownText(text, output); };
    std::string place;
    if (row.place)
      place = std::to_string(*row.place) + (row.field ? "/" + std::to_string(*row.field) : "");
    lines.push_back({shown(row.date), shown(row.landscape), shown(row.planeClass),
                     shown(row.glider), fixed(row.taskKm, 1), whole(row.turnpoints), place,
                     shown(row.status.value_or("")), fixed(row.distanceKm, 1),
                     shown(row.time.value_or("")), fixed(row.speedKmh, 1), fixed(row.penalty, 1),
                     fixed(row.score, 1)});
  }
  // Totals cover the selected rows only. The counts sit under the text columns Landscape, Class
  // and Glider, and the best place stands under Place without a field size. Hours go back to
  // seconds for the clock: 2.5 becomes 9000 and prints "2:30:00".
  const races::LogbookTotals totals = races::totalsOf(rows, selection);
  lines.push_back({"Total", count(totals.races, "races"), count(totals.withYou, "with you"),
                   count(totals.finished, "finished"), fixed(totals.taskKm, 1), "",
                   whole(totals.bestPlace), "", fixed(totals.flownKm, 1),
                   clockText(totals.hours * 3600), fixed(totals.bestSpeedKmh, 1), "", ""});
  writeTable(columns, lines, out);
}

// The total is handed in rather than added up from the groups, because a median share cannot be
// worked out from the groups' medians.
void writeGroupsText(const std::vector<races::LogbookGroup>& groups,
                     const races::LogbookTotals& total, std::ostream& out, Output output) {
  const std::vector<Column> columns = {
      {"Group", false},       {"Races", true},     {"With you", true}, {"Finished", true},
      {"Task km", true},      {"Flown km", true},  {"Hours", true},    {"Best place", true},
      {"Median share", true}, {"Best km/h", true},
  };
  const auto line = [](std::string name, const races::LogbookTotals& totals) {
    return Line{std::move(name),
                std::to_string(totals.races),
                std::to_string(totals.withYou),
                std::to_string(totals.finished),
                fixed(totals.taskKm, 1),
                fixed(totals.flownKm, 1),
                fixed(totals.hours, 2),
                whole(totals.bestPlace),
                fixed(totals.medianShare, 2),
                fixed(totals.bestSpeedKmh, 1)};
  };
  std::vector<Line> lines;
  lines.reserve(groups.size() + 1);
  for (const races::LogbookGroup& group : groups)
    lines.push_back(line(shownText(group.name, output), group.totals));
  lines.push_back(line("Total", total));
  writeTable(columns, lines, out);
}

}  // namespace cli::logbook
