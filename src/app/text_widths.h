#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>
#include <vector>

namespace app {

// The width of a one-line text in a font as Qt's item delegates take it (QTextLayout's natural
// text width), without laying the text out each time.
//
// Fitting a column to its widest entry laid out and shaped every distinct text of the column:
// three quarters of a click on a race with 500 standings. Latin text that forms no ligature is
// shaped glyph by glyph, so its width is the sum of the characters' advances, what kerning
// changes for each neighbouring pair, and the overhang of the last glyph; each of these is
// measured once per font and kept. Other texts are left to the caller to measure whole.
class TextWidths {
 public:
  explicit TextWidths(const QFont& font);

  const QFont& font() const { return font_; }

  // The width, or a negative value when the text must be measured whole: a character outside
  // the Latin letters and signs or missing from the font, or a pair of characters that the
  // font joins into one glyph.
  qreal width(QStringView text);

 private:
  struct Glyph {
    bool known = false;
    bool usable = false;
    qreal advance = 0;
    qreal overhang = 0;  // how far its ink reaches past its advance
  };
  struct Pair {
    bool known = false;
    bool ligature = false;
    qreal adjustment = 0;
  };

  const Glyph& glyph(char16_t c);
  const Pair& pair(char16_t first, char16_t second);
  void measure(Pair& pair, char16_t first, char16_t second);

  QFont font_;
  QFontMetricsF metrics_;
  // Plain ASCII, most of every text, in tables; the rest as met.
  std::vector<Glyph> asciiGlyphs_;
  std::vector<Pair> asciiPairs_;
  QHash<char16_t, Glyph> otherGlyphs_;
  QHash<quint32, Pair> otherPairs_;
};

}  // namespace app
