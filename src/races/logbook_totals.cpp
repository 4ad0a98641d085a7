// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/logbook_totals.h"

#include <algorithm>
#include <tuple>

#include "text/ascii.h"

namespace races {

namespace {

// Takes a copy because nth_element reorders it, and needs at least one value, since values[middle]
// is read without a check. For 0.5, 0, 1, 0.25 the middle index is 2 and the upper value is 0.5;
// the largest value before it is 0.25, so the result is 0.375.
double median(std::vector<double> values) {
  const std::size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle),
                   values.end());
  const double upper = values[middle];
  if (values.size() % 2 != 0)
    return upper;
  // nth_element leaves nothing greater than `upper` before the middle, but in no order, so the
  // lower middle value has to be searched for.
  const double lower =
      *std::max_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(middle));
  return (lower + upper) / 2;
}

// An empty part is found at text.begin(), which is also the end of an empty text: the answer is
// then false for an empty text and true for others.
bool contains(std::string_view text, std::string_view part) {
  return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
           return text::foldAscii(a) == text::foldAscii(b);
         }) != text.end();
}

}  // namespace

LogbookTotals totalsOf(const std::vector<LogbookRow>& rows,
                       const std::vector<std::size_t>& selection) {
  LogbookTotals totals;
  std::vector<double> shares;
  for (const std::size_t i : selection) {
    const LogbookRow& row = rows[i];
    ++totals.races;
    // Added before the withYou test, so the task lengths cover the whole selection while the sums
    // below cover only the pilot's races.
    totals.taskKm += row.taskKm.value_or(0);
    if (!row.withYou)
      continue;
    ++totals.withYou;
    totals.flownKm += row.distanceKm.value_or(0);
    totals.hours += row.seconds.value_or(0) / 3600;
    if (row.finished()) {
      ++totals.finished;
      if (row.speedKmh && (!totals.bestSpeedKmh || *row.speedKmh > *totals.bestSpeedKmh))
        totals.bestSpeedKmh = row.speedKmh;
    }
    // Not tied to finished(): a placed race the pilot did not finish still counts for the best
    // place and the median.
    if (row.place && *row.place >= 1) {
      if (!totals.bestPlace || *row.place < *totals.bestPlace)
        totals.bestPlace = row.place;
      // A field smaller than the place would give a share above 1, so such a race is left out.
      // Place 3 of 5 gives 2 / 4 = 0.5; a field of one would divide by zero and is set to 0.
      if (row.field && *row.field >= static_cast<std::size_t>(*row.place))
        shares.push_back(*row.field > 1 ? static_cast<double>(*row.place - 1) /
                                              static_cast<double>(*row.field - 1)
                                        : 0.0);
    }
  }
  // With no shares medianShare stays unset; median() cannot take an empty list.
  if (!shares.empty())
    totals.medianShare = median(std::move(shares));
  return totals;
}

std::optional<std::size_t> bestResult(const std::vector<LogbookRow>& rows,
                                      const std::vector<std::size_t>& selection) {
  std::optional<std::size_t> best;
  const auto better = [&rows](std::size_t a, std::size_t b) {
    const LogbookRow& x = rows[a];
    const LogbookRow& y = rows[b];
    // Tuples compare the place first; the negated score makes the higher one sort first, and a
    // missing score counts as 0. Both rows must have a place, which the loop tests before calling
    // this.
    return std::make_tuple(*x.place, -x.score.value_or(0)) <
           std::make_tuple(*y.place, -y.score.value_or(0));
  };
  for (const std::size_t i : selection) {
    // Only a strictly better row replaces the best, so of two equal rows the one earlier in the
    // selection stays.
    if (rows[i].withYou && rows[i].place && *rows[i].place >= 1 && (!best || better(i, *best)))
      best = i;
  }
  return best;
}

bool rowMatchesSearch(const LogbookRow& row, std::string_view search) {
  return search.empty() || contains(row.landscape, search) || contains(row.planeClass, search) ||
         contains(row.glider, search) || contains(row.description, search);
}

std::vector<std::size_t> filterLogbook(const std::vector<LogbookRow>& rows,
                                       const LogbookFilter& filter) {
  std::vector<std::size_t> kept;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LogbookRow& row = rows[i];
    // An empty day sorts before every date, so with only `to` set the comparison below would keep
    // the row.
    if ((!filter.from.empty() || !filter.to.empty()) && row.day.empty())
      continue;
    // Plain text comparison orders days correctly because year, month and day have fixed widths,
    // the largest unit first.
    if ((!filter.from.empty() && row.day < filter.from) ||
        (!filter.to.empty() && row.day > filter.to))
      continue;
    if (!filter.landscape.empty() &&
        !text::equalsIgnoringAsciiCase(row.landscape, filter.landscape))
      continue;
    if (!filter.planeClass.empty() &&
        !text::equalsIgnoringAsciiCase(row.planeClass, filter.planeClass))
      continue;
    if (rowMatchesSearch(row, filter.search))
      kept.push_back(i);
  }
  return kept;
}

}  // namespace races
