// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "shell/race_rows.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "shell/texts.h"
#include "text/ascii.h"

namespace shell {

namespace {

// Holds the race list's rows in the order shown. A row starts with its name, date and stamp, is
// then filled from its plan or marked unreadable, and can later be removed or moved by a sort.
// Rows are addressed by position, so an index taken before a removal or a sort may name another
// row afterwards. Sorting takes its texts from the same function as the cells, so rows are ordered
// by what they show. Without a text cut or a collation set, texts stay whole and order falls back
// to ASCII-folded bytes.
constexpr int kFileNameColumn = 1;
constexpr int kDateColumn = 2;
constexpr int kLandscapeColumn = 3;
constexpr int kClassColumn = 4;
constexpr int kDescriptionColumn = 5;

// Sorts the indexes by folded text, then turns that order round into one place per text. Equal
// texts take the place of the first of their run: "b", "A", "a" give 2, 0, 0.
std::vector<std::size_t> asciiFoldedPlaces(const std::vector<std::string_view>& texts) {
  std::vector<std::string> folded;
  folded.reserve(texts.size());
  for (const std::string_view text : texts) {
    folded.push_back(text::foldedAscii(text));
  }
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&folded](std::size_t a, std::size_t b) { return folded[a] < folded[b]; });
  std::vector<std::size_t> places(texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    const bool same = i > 0 && folded[order[i]] == folded[order[i - 1]];
    places[order[i]] = same ? places[order[i - 1]] : i;
  }
  return places;
}

}  // namespace

// The view points into the row's own strings, so it must not outlive a change, move or removal of
// that row. The index is not checked.
std::string_view RaceList::cellText(std::size_t index, int column) const {
  const RaceRow& row = rows_[index];
  switch (column) {
    case kFileNameColumn:
      return row.fileName;
    case kDateColumn:
      return row.dateText;
    case kLandscapeColumn:
      return row.described ? std::string_view(row.summary.landscape) : std::string_view();
    case kClassColumn:
      return row.described ? std::string_view(row.summary.planeClass) : std::string_view();
    case kDescriptionColumn:
      return row.described ? std::string_view(row.summary.description) : std::string_view();
    default:
      return {};
  }
}

void RaceList::clear() {
  rows_.clear();
}

void RaceList::append(const races::RaceFile& file,
                      std::shared_ptr<const std::filesystem::path> folder) {
  // Growing the vector may move every row, so a reference to a row taken before this call must not
  // be used after it.
  RaceRow& row = rows_.emplace_back();
  row.fileName = file.name;
  row.dateText = races::raceDateText(file.name);
  row.folder = std::move(folder);
  row.stamp = file.stamp;
  row.isFolder = file.folder;
}

std::string RaceList::keptText(std::string text) const {
  if (shownCut_) {
    if (std::optional<std::string> cut = shownCut_(text))
      return std::move(*cut);
  }
  text.shrink_to_fit();
  return text;
}

void RaceList::setSummary(std::size_t index, races::RaceSummary summary) {
  RaceRow& row = rows_[index];
  // Must run while the description is whole: further down it is moved out and may be cut.
  row.link = races::findCondorClubTask(summary.description);
  // The folder test keeps the landscape's own bytes, unless they are longer than any cell shows:
  // such a name names no folder, and the folder is then looked for under the name as shown.
  std::string bytes = std::move(summary.landscapeBytes);
  if (shownCut_ && shownCut_(bytes))
    bytes.clear();
  bytes.shrink_to_fit();
  row.summary = races::RaceSummary{keptText(std::move(summary.landscape)),
                                   keptText(std::move(summary.planeClass)),
                                   keptText(std::move(summary.description)), std::move(bytes)};
  row.described = true;
  row.read = true;
}

// The stamp is left alone, and the link is emptied so that none from an earlier reading stays on
// the row.
void RaceList::setUnread(std::size_t index) {
  RaceRow& row = rows_[index];
  const std::string unknown(text(Text::RacesNoValue));
  row.summary = races::RaceSummary{unknown, unknown, unknown, {}};
  row.link = {};
  row.described = true;
  row.read = false;
}

// Closes the gaps in one pass: with five rows and indexes 1 and 3, rows 0, 2 and 4 end up at 0, 1
// and 2. A repeated or descending index would hold `next` back and leave later rows in.
void RaceList::remove(const std::vector<std::size_t>& indexes) {
  std::size_t next = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (next < indexes.size() && indexes[next] == i) {
      ++next;
      continue;
    }
    // Skips moving a row onto itself, which could lose its strings.
    if (kept != i)
      rows_[kept] = std::move(rows_[i]);
    ++kept;
  }
  rows_.resize(kept);
}

// The sort state changes before the row count is looked at, so a click on an empty list still
// counts.
std::optional<std::vector<std::size_t>> RaceList::sortBy(int column) {
  if (column == sortColumn_) {
    sortAscending_ = !sortAscending_;
  } else {
    sortColumn_ = column;
    sortAscending_ = true;
  }
  if (rows_.size() < 2)
    return std::nullopt;
  // These views point into rows_, so the places must be worked out before any row is moved.
  std::vector<std::string_view> texts;
  texts.reserve(rows_.size());
  for (std::size_t i = 0; i < rows_.size(); ++i)
    texts.push_back(cellText(i, column));
  // One place per row instead of a collation per comparison keeps large lists quick.
  const std::vector<std::size_t> places = collation_ ? collation_(texts) : asciiFoldedPlaces(texts);
  std::vector<std::size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Descending is the reverse of the comparison; rows that compare equal keep their order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Places 1, 0, 1 give the order 1, 0, 2 ascending and 0, 2, 1 descending.
    return sortAscending_ ? places[a] < places[b] : places[b] < places[a];
  });
  std::vector<RaceRow> sorted;
  sorted.reserve(rows_.size());
  for (const std::size_t from : order)
    sorted.push_back(std::move(rows_[from]));
  rows_ = std::move(sorted);
  return order;
}

}  // namespace shell
