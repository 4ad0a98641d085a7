// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The Windows window carries the pictures as PNG files painted by this window's code: they are
// what the code paints now, so the two windows show the same pictures (scripts/pictures writes
// them again after a change of the drawing).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QString>

#include "qt/pictures.h"

namespace {

struct PictureCase {
  const char* name;
  QPixmap (*paint)(qreal);
};

class PictureFiles : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFiles, AreWhatTheWindowPaintsAtEachScale) {
  const PictureCase& c = GetParam();
  for (const int dpi : {96, 144, 192}) {
    const QString file =
        QStringLiteral(THERMALOG_PICTURES_DIR "/%1-%2.png").arg(QLatin1String(c.name)).arg(dpi);
    QImage carried(file);
    ASSERT_FALSE(carried.isNull()) << file.toStdString();
    carried = carried.convertToFormat(QImage::Format_ARGB32);
    const QImage painted = c.paint(dpi / 96.0).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(carried.size(), painted.size()) << file.toStdString();
    int differing = 0;
    for (int y = 0; y < painted.height(); ++y) {
      for (int x = 0; x < painted.width(); ++x)
        differing += carried.pixel(x, y) != painted.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differing, 0) << file.toStdString() << ": run scripts/pictures";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureFiles,
    testing::Values(PictureCase{"logo", pictures::logo}, PictureCase{"arrow", pictures::arrow},
                    PictureCase{"emblem", pictures::emblem},
                    PictureCase{"reload", pictures::reload},
                    PictureCase{"english-flag", pictures::englishFlag},
                    PictureCase{"condorclub", pictures::condorClub},
                    PictureCase{"indicator-ok", pictures::indicatorOk},
                    PictureCase{"indicator-missing", pictures::indicatorMissing}),
    [](const testing::TestParamInfo<PictureCase>& info) {
      std::string name = info.param.name;
      std::erase(name, '-');
      return name;
    });

}  // namespace
