// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Writes the window's pictures, as this window paints them, into PNG files at 96, 144 and 192 dpi
// for the Windows window, which has no Qt to paint them with: one drawing for both windows.
//
//   thermalog_picture_export FOLDER    writes FOLDER/NAME-DPI.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <utility>

#include "qt/pictures.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: thermalog_picture_export FOLDER\n", stderr);
    return 2;
  }
  QGuiApplication application(argc, argv);
  using Paint = QPixmap (*)(qreal);
  const std::pair<const char*, Paint> pictures[] = {
      {"logo", pictures::logo},
      {"arrow", pictures::arrow},
      {"emblem", pictures::emblem},
      {"reload", pictures::reload},
      {"english-flag", pictures::englishFlag},
      {"condorclub", pictures::condorClub},
      {"indicator-ok", pictures::indicatorOk},
      {"indicator-missing", pictures::indicatorMissing},
  };
  const QString folder = QString::fromLocal8Bit(argv[1]);
  for (const auto& [name, paint] : pictures) {
    for (const int dpi : {96, 144, 192}) {
      QImage image = paint(dpi / 96.0).toImage().convertToFormat(QImage::Format_ARGB32);
      // No physical size or time in the file: the same drawing gives the same bytes.
      image.setDotsPerMeterX(0);
      image.setDotsPerMeterY(0);
      image.setDevicePixelRatio(1.0);
      const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, QLatin1String(name)).arg(dpi);
      if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "thermalog_picture_export: cannot write %s\n", qPrintable(file));
        return 1;
      }
    }
  }
  return 0;
}
