// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/logbook.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <numeric>
#include <string_view>
#include <system_error>
#include <utility>

#include "shell/texts.h"
#include "text/ascii.h"

namespace shell {

namespace {

// Keeps the logbook's table in step with the pilot's search, dates, grouping and sort order. The
// setters store a choice and call update, which rebuilds the selection, totals, groups and order_
// from logbook_ and ends in sortShown; sortBy only sorts again. Readers such as cellText and
// shownRace go from a shown row through order_ to an item, which is a race's index without a
// grouping and a group's index with one. A column's number is its position in these arrays, and
// the switches in numberOf and textOf depend on it.
constexpr std::array kRaceColumns = {
    Text::LogbookColumnDate,       Text::LogbookColumnRace,   Text::LogbookColumnLandscape,
    Text::LogbookColumnClass,      Text::LogbookColumnGlider, Text::LogbookColumnTaskKm,
    Text::LogbookColumnTurnpoints, Text::LogbookColumnPlace,  Text::LogbookColumnStatus,
    Text::LogbookColumnKm,         Text::LogbookColumnTime,   Text::LogbookColumnSpeed,
    Text::LogbookColumnPenalty,    Text::LogbookColumnScore,
};
// The first column of numbers; those before it are texts, and time sorts by its seconds.
constexpr int kFirstRaceNumber = 5;
// Positions in kRaceColumns. Status is a text among the numbers, so numberColumn has to leave it
// out. Moving a column means changing these and the case labels below.
constexpr int kRaceStatus = 8;
constexpr int kRaceTime = 10;

// kGroupDecimals runs parallel to this array, so a column added here needs its entry there and a
// case in numberOf.
constexpr std::array kGroupColumns = {
    Text::LogbookColumnGroup,     Text::LogbookColumnRaces,     Text::LogbookColumnWithYou,
    Text::LogbookColumnFinished,  Text::LogbookColumnTaskKm,    Text::LogbookColumnFlownKm,
    Text::LogbookColumnHours,     Text::LogbookColumnBestPlace, Text::LogbookColumnMedianShare,
    Text::LogbookColumnBestSpeed,
};
// Counts and places are whole; hours and shares to a hundredth, kilometres to a tenth.
constexpr std::array kGroupDecimals = {0, 0, 0, 0, 1, 1, 2, 0, 2, 1};

// to_chars ignores the locale, so the decimal sign is a point everywhere: 12.34 with one decimal
// gives "12.3". No value, or one too long for the buffer, gives an empty cell.
std::string fixed(std::optional<double> value, int decimals) {
  if (!value)
    return {};
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), *value,
                                          std::chars_format::fixed, decimals);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string();
}

template <typename Number>
std::optional<double> asNumber(const std::optional<Number>& value) {
  return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
}

// Skips the part that is equal after folding, then decides on the first difference. "Alps" against
// "alpine" differs at s and i, so the result is 1. A text that is the beginning of the other comes
// first. The comparison as unsigned char puts bytes above 127 after ASCII, whether or not the
// platform's char is signed.
int compareTexts(std::string_view a, std::string_view b) {
  const auto [left, right] =
      std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return text::foldAscii(x) == text::foldAscii(y); });
  if (left == a.end())
    return right == b.end() ? 0 : -1;
  if (right == b.end())
    return 1;
  return static_cast<unsigned char>(text::foldAscii(*left)) <
                 static_cast<unsigned char>(text::foldAscii(*right))
             ? -1
             : 1;
}

}  // namespace

void Logbook::setRows(races::Logbook logbook) {
  logbook_ = std::move(logbook);
  update();
}

void Logbook::setSearch(std::string search) {
  filter_.search = std::move(search);
  update();
}

void Logbook::setDates(std::string from, std::string to) {
  filter_.from = std::move(from);
  filter_.to = std::move(to);
  update();
}

void Logbook::setGrouping(std::optional<races::LogbookGrouping> grouping) {
  if (grouping != grouping_) {
    // The columns of races and of groups differ: the order starts again at the first.
    sortColumn_ = 0;
    sortAscending_ = true;
  }
  grouping_ = grouping;
  update();
}

void Logbook::sortBy(int column) {
  // A column out of range leaves order and direction alone. Letting one through would make textOf
  // read outside kGroupDecimals when the rows are grouped.
  if (column < 0 || column >= columnCount())
    return;
  sortAscending_ = column == sortColumn_ ? !sortAscending_ : true;
  sortColumn_ = column;
  sortShown();
}

int Logbook::columnCount() const {
  return static_cast<int>(grouping_ ? kGroupColumns.size() : kRaceColumns.size());
}

std::string Logbook::header(int column) const {
  if (column < 0 || column >= columnCount())
    return {};
  const auto at = static_cast<std::size_t>(column);
  return std::string(text(grouping_ ? kGroupColumns[at] : kRaceColumns[at]));
}

bool Logbook::numberColumn(int column) const {
  return grouping_ ? column > 0 : column >= kFirstRaceNumber && column != kRaceStatus;
}

void Logbook::update() {
  // The selection comes first because the totals and groups are worked out from it. Its entries
  // are indexes into logbook_.rows, so new rows always need this whole rebuild.
  selection_ = races::filterLogbook(logbook_.rows, filter_);
  totals_ = races::totalsOf(logbook_.rows, selection_);
  groups_.clear();
  order_.clear();
  if (grouping_) {
    groups_ = races::groupLogbook(logbook_.rows, selection_, *grouping_);
    order_.resize(groups_.size());
    // With groups, the order starts as 0, 1, 2 and so on, one entry for each group.
    std::iota(order_.begin(), order_.end(), std::size_t{0});
  } else {
    order_ = selection_;
  }
  sortShown();
}

void Logbook::sortShown() {
  const int column = sortColumn_;
  const bool ascending = sortAscending_;
  const bool numbers = numberColumn(column);
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    if (numbers) {
      const std::optional<double> x = numberOf(a, column);
      const std::optional<double> y = numberOf(b, column);
      // Decided before the direction is looked at, so 7, empty, 12 sorts descending as 12, 7,
      // empty. Two empty cells give false both ways and count as equal, as the sort requires.
      if (!x || !y)
        return x.has_value() && !y.has_value();
      // Descending swaps the operands. Negating the comparison would call equal values smaller
      // than each other, which std::stable_sort does not allow.
      return ascending ? *x < *y : *y < *x;
    }
    const std::string x = textOf(a, column);
    const std::string y = textOf(b, column);
    if (x.empty() || y.empty())
      return !x.empty() && y.empty();
    const int order = compareTexts(x, y);
    return ascending ? order < 0 : order > 0;
  });
}

// Gives the unrounded value, for sorting and for textOf to format. Text columns fall to the
// default and have no number.
std::optional<double> Logbook::numberOf(std::size_t item, int column) const {
  if (grouping_) {
    const races::LogbookTotals& t = groups_[item].totals;
    switch (column) {
      case 1:
        return static_cast<double>(t.races);
      case 2:
        return static_cast<double>(t.withYou);
      case 3:
        return static_cast<double>(t.finished);
      case 4:
        return t.taskKm;
      case 5:
        return t.flownKm;
      case 6:
        return t.hours;
      case 7:
        return asNumber(t.bestPlace);
      case 8:
        return t.medianShare;
      case 9:
        return t.bestSpeedKmh;
      default:
        return std::nullopt;
    }
  }
  const races::LogbookRow& row = logbook_.rows[item];
  switch (column) {
    case 5:
      return row.taskKm;
    case 6:
      return asNumber(row.turnpoints);
    case 7:
      return asNumber(row.place);
    case 9:
      return row.distanceKm;
    case kRaceTime:
      return row.seconds;
    case 11:
      return row.speedKmh;
    case 12:
      return row.penalty;
    case 13:
      return row.score;
    default:
      return std::nullopt;
  }
}

// Serves both as the cell's text and as the sort key of the text columns.
std::string Logbook::textOf(std::size_t item, int column) const {
  if (grouping_) {
    if (column != 0)
      return fixed(numberOf(item, column), kGroupDecimals[static_cast<std::size_t>(column)]);
    const races::LogbookGroup& group = groups_[item];
    // The label stands in for the empty name while sorting too, so this group is placed by its
    // label and not last as an empty cell.
    return group.name.empty() ? std::string(text(Text::LogbookNoDate)) : group.name;
  }
  const races::LogbookRow& row = logbook_.rows[item];
  switch (column) {
    case 0:
      return row.date;
    case 1:
      return row.file;
    case 2:
      return row.landscape;
    case 3:
      return row.planeClass;
    case 4:
      return row.glider;
    case 6:
      return row.turnpoints ? std::to_string(*row.turnpoints) : std::string();
    case 7:
      if (!row.place)
        return {};
      // A third place among 17 shows as "3/17", or as "3" when the field is not known. Sorting
      // uses the place alone.
      return std::to_string(*row.place) + (row.field ? "/" + std::to_string(*row.field) : "");
    case kRaceStatus:
      return row.status.value_or("");
    case kRaceTime:
      return row.time.value_or("");
    default:
      return fixed(numberOf(item, column), 1);
  }
}

std::string Logbook::cellText(std::size_t shown, int column) const {
  if (shown >= order_.size() || column < 0 || column >= columnCount())
    return {};
  return textOf(order_[shown], column);
}

std::size_t Logbook::shownRace(std::size_t shown) const {
  // at() throws for a row that is not shown, while cellText answers such a row with an empty
  // string.
  const std::size_t item = order_.at(shown);
  if (!grouping_)
    return item;
  const races::LogbookGroup& group = groups_[item];
  // front() is evaluated even when there is a best race, so a group must hold at least one row.
  return group.best.value_or(group.rows.front());
}

std::optional<int> Logbook::taskMapColumn() const {
  if (grouping_ && *grouping_ != races::LogbookGrouping::Task)
    return std::nullopt;
  // Finds the column by its caption, so it follows a change of order: 5 among the races, 4 among
  // the groups.
  const auto columnOf = [](const auto& columns) {
    return static_cast<int>(std::find(columns.begin(), columns.end(), Text::LogbookColumnTaskKm) -
                            columns.begin());
  };
  return grouping_ ? columnOf(kGroupColumns) : columnOf(kRaceColumns);
}

std::optional<std::size_t> Logbook::taskMapRace(std::size_t shown) const {
  if (shown >= order_.size() || !taskMapColumn())
    return std::nullopt;
  const std::size_t item = order_[shown];
  return grouping_ ? groups_[item].rows.front() : item;
}

std::string Logbook::totalsText() const {
  const std::string none(text(Text::LogbookNoValue));
  // Best place, median share and best speed can be missing; they then show the text for no value
  // instead of a gap in the sentence.
  const auto orNone = [&none](const std::string& value) { return value.empty() ? none : value; };
  return format(
      Text::LogbookTotals,
      {std::to_string(totals_.races), std::to_string(totals_.withYou),
       std::to_string(totals_.finished), fixed(totals_.taskKm, 1), fixed(totals_.flownKm, 1),
       fixed(totals_.hours, 2), orNone(totals_.bestPlace ? std::to_string(*totals_.bestPlace) : ""),
       orNone(fixed(totals_.medianShare, 2)), orNone(fixed(totals_.bestSpeedKmh, 1))});
}

}  // namespace shell
