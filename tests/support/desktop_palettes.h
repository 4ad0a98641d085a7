// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#pragma once

// The palettes of common desktop themes, for tests of what the window shows under them.
// Header-only.

#include <QApplication>
#include <QColor>
#include <QPalette>
#include <QStyle>
#include <vector>

namespace testing_support {

struct NamedPalette {
  const char* name;
  QPalette palette;
};

inline QPalette paletteOf(const QColor& window, const QColor& windowText, const QColor& base,
                          const QColor& text, const QColor& highlight,
                          const QColor& highlightedText) {
  QPalette palette;
  palette.setColor(QPalette::Window, window);
  palette.setColor(QPalette::WindowText, windowText);
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::AlternateBase, base);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Button, window);
  palette.setColor(QPalette::ButtonText, windowText);
  palette.setColor(QPalette::Highlight, highlight);
  palette.setColor(QPalette::HighlightedText, highlightedText);
  palette.setColor(QPalette::ToolTipBase, window);
  palette.setColor(QPalette::ToolTipText, windowText);
  palette.setColor(QPalette::Light, window.lighter(150));
  palette.setColor(QPalette::Midlight, window.lighter(125));
  palette.setColor(QPalette::Mid, window.darker(130));
  palette.setColor(QPalette::Dark, window.darker(150));
  palette.setColor(QPalette::Shadow, Qt::black);
  return palette;
}

// The palettes of common desktop themes: the style's own light one, Breeze and Breeze Dark,
// Adwaita-dark as a platform theme gives it to Qt.
inline std::vector<NamedPalette> desktopPalettes() {
  return {
      {"style's standard (light)", QApplication::style()->standardPalette()},
      {"Breeze (light)",
       paletteOf(QColor(0xef, 0xf0, 0xf1), QColor(0x23, 0x26, 0x29), QColor(0xfc, 0xfc, 0xfc),
                 QColor(0x23, 0x26, 0x29), QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc))},
      {"Breeze Dark",
       paletteOf(QColor(0x31, 0x36, 0x3b), QColor(0xfc, 0xfc, 0xfc), QColor(0x1b, 0x1e, 0x20),
                 QColor(0xfc, 0xfc, 0xfc), QColor(0x3d, 0xae, 0xe9), QColor(0xfc, 0xfc, 0xfc))},
      {"Adwaita-dark",
       paletteOf(QColor(0x35, 0x35, 0x35), QColor(0xee, 0xee, 0xec), QColor(0x2d, 0x2d, 0x2d),
                 QColor(0xee, 0xee, 0xec), QColor(0x15, 0x53, 0x9e), QColor(0xff, 0xff, 0xff))},
  };
}

}  // namespace testing_support
