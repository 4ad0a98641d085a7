#pragma once

#include <QList>
#include <QObject>
#include <QPixmap>

// The pictures of the window, painted here at their own sizes (no files to ship).
namespace pictures {

QPixmap logo();              // 128 x 128: a glider pilot
QPixmap arrow();             // 96 x 96: blue curved arrow pointing right
QPixmap emblem();            // 83 x 75: a glider circling in a thermal
QPixmap reload();            // 16 x 16: folder with a magnifying glass
QPixmap englishFlag();       // 32 x 32: round flag of the interface language
QPixmap condorClub();        // 60 x 26: button to the CondorClub page
QPixmap indicatorOk();       // 20 x 20, drawn in the top-left 16 x 16
QPixmap indicatorMissing();  // 20 x 20, drawn in the top-left 16 x 16

}  // namespace pictures

// The status indicators' images: 0 Ok, 1 Missing.
class ImageList : public QObject {
  Q_OBJECT

 public:
  explicit ImageList(QObject* parent = nullptr);

  int count() const { return static_cast<int>(images_.size()); }
  QPixmap image(int index) const;

 private:
  QList<QPixmap> images_;
};
