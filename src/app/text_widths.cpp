#include "app/text_widths.h"

#include <QGlyphRun>
#include <QString>
#include <QTextLayout>
#include <algorithm>

namespace app {
namespace {

constexpr char16_t kFirst = 0x20;  // blank
constexpr char16_t kLast = 0x7E;   // tilde
constexpr std::size_t kCount = kLast - kFirst + 1;

bool ascii(char16_t c) {
  return c >= kFirst && c <= kLast;
}

// Characters drawn as one glyph of their own: printable Latin-1 and the Latin extensions,
// without the no-break and soft hyphens that line layout treats apart, and the replacement
// character that bytes which are not UTF-8 become.
bool latin(char16_t c) {
  return ascii(c) || (c >= 0xA1 && c <= 0x24F && c != 0xAD) || c == 0xFFFD;
}

qsizetype glyphCount(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  qsizetype count = 0;
  for (const QGlyphRun& run : layout.glyphRuns())
    count += run.glyphIndexes().size();
  return count;
}

}  // namespace

TextWidths::TextWidths(const QFont& font)
    : font_(font), metrics_(font), asciiGlyphs_(kCount), asciiPairs_(kCount * kCount) {}

const TextWidths::Glyph& TextWidths::glyph(char16_t c) {
  Glyph& glyph = ascii(c) ? asciiGlyphs_[c - kFirst] : otherGlyphs_[c];
  if (!glyph.known) {
    // A character the font lacks comes from another font, whose bearings these metrics do
    // not give.
    glyph.usable = latin(c) && metrics_.inFont(QChar(c));
    if (glyph.usable) {
      glyph.advance = metrics_.horizontalAdvance(QChar(c));
      glyph.overhang = std::max(0.0, -metrics_.rightBearing(QChar(c)));
    }
    glyph.known = true;
  }
  return glyph;
}

const TextWidths::Pair& TextWidths::pair(char16_t first, char16_t second) {
  Pair& pair = ascii(first) && ascii(second)
                   ? asciiPairs_[(first - kFirst) * kCount + (second - kFirst)]
                   : otherPairs_[(quint32(first) << 16) | second];
  if (!pair.known)
    measure(pair, first, second);
  return pair;
}

void TextWidths::measure(Pair& pair, char16_t first, char16_t second) {
  const QChar chars[] = {QChar(first), QChar(second)};
  const QString text(chars, 2);
  pair.ligature = glyphCount(text, font_) < 2;
  pair.adjustment = metrics_.horizontalAdvance(text) - glyph(first).advance - glyph(second).advance;
  pair.known = true;
}

qreal TextWidths::width(QStringView text) {
  qreal sum = 0;
  const qsizetype size = text.size();
  const char16_t* chars = text.utf16();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = chars[i];
    const Glyph* own = ascii(c) ? &asciiGlyphs_[c - kFirst] : nullptr;
    if (own == nullptr || !own->known)
      own = &glyph(c);
    if (!own->usable)
      return -1;
    sum += own->advance;
    if (i == 0)
      continue;
    const char16_t before = chars[i - 1];
    const Pair* joined = ascii(before) && ascii(c)
                             ? &asciiPairs_[(before - kFirst) * kCount + (c - kFirst)]
                             : nullptr;
    if (joined == nullptr || !joined->known)
      joined = &pair(before, c);
    if (joined->ligature)
      return -1;
    sum += joined->adjustment;
  }
  // A text ending in a blank ends in no ink.
  if (size > 0 && chars[size - 1] != u' ')
    sum += glyph(chars[size - 1]).overhang;
  return sum;
}

}  // namespace app
