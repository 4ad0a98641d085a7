#pragma once

#include <QCollatorSortKey>
#include <QStringList>
#include <QTreeWidgetItem>
#include <QVariant>
#include <optional>
#include <string>
#include <utility>

class QTreeWidget;

namespace races {
struct RaceSummary;
}

namespace app {

// A row of one of the window's lists. Its texts are kept as they are given rather than as one
// QVariant per cell in the item's per-role storage, which grows cell by cell: five hundred
// standings of twelve cells were a fifth of a click on a race, and the rows of a large race
// folder paid for it once per cell as well.
class TextRow : public QTreeWidgetItem {
 public:
  explicit TextRow(QStringList cells);

  QVariant data(int column, int role) const override;
  void setData(int column, int role, const QVariant& value) override;

 protected:
  // Sets a cell's text without telling the list; for rows not yet in one.
  void setCell(int column, QString text);

 private:
  QStringList cells_;
};

// One row of the race list. The cells show UTF-8 (bytes that are not valid UTF-8 as U+FFFD);
// the row also keeps the file name and landscape as the bytes they came from, so that a name
// the cell cannot show faithfully still opens the right file and finds the right folder.
class RaceRow : public TextRow {
 public:
  RaceRow(std::string fileName, const std::string& dateText);

  // Columns 3 to 5 from the flight plan.
  void setSummary(const races::RaceSummary& summary);

  // Ordered by the collator keys the header's sort hands out; texts otherwise.
  bool operator<(const QTreeWidgetItem& other) const override;

  const std::string& fileName() const { return fileName_; }
  const std::string& landscape() const { return landscape_; }

  // The key of the sort column's text while the list sorts; none otherwise.
  void setSortKey(std::optional<QCollatorSortKey> key) { sortKey_ = std::move(key); }

 private:
  std::string fileName_;
  std::string landscape_;
  std::optional<QCollatorSortKey> sortKey_;
};

// A row's file name (sub-item 1), landscape (sub-item 3) and description (sub-item 5) as bytes.
// Rows made elsewhere give their cell texts.
std::string rowFileName(const QTreeWidgetItem& row);
std::string rowLandscape(const QTreeWidgetItem& row);
std::string rowDescription(const QTreeWidgetItem& row);

// The list sorts itself on a header click: the same column again flips the direction, another
// column starts ascending; the state starts at column 2 ascending and outlives every reload.
// Texts compare through the system locale's collator, ignoring case, digits as characters.
// No sort arrow is drawn, and the selected row stays selected.
void sortOnHeaderClick(QTreeWidget* list);

}  // namespace app
