// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/map_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>

#include "support/bmp_file.h"
#include "support/temp_dir.h"
#include "support/unopenable_file.h"

namespace {

namespace fs = std::filesystem;
using races::MapPicture;
using races::PictureFault;
using testing_support::BmpLayout;
using testing_support::TempDir;

// Every pixel of its own colour, so that a pixel read from the wrong row, column or byte shows.
std::uint32_t mark(int x, int y) {
  // The column goes into bits 16 to 23 and the row into bits 8 to 15, with a mix of both in the
  // low byte: mark(3, 4) is 0x030449, since 3 * 7 + 4 * 13 = 73 = 0x49. Column and row must stay
  // below 256, or they would spill into the byte above. The top byte is left zero, so the tests
  // add the opaque 0xFF themselves.
  return (static_cast<std::uint32_t>(x) << 16) | (static_cast<std::uint32_t>(y) << 8) |
         static_cast<std::uint32_t>((x * 7 + y * 13) & 0xFF);
}

struct Layout {
  const char* name;
  BmpLayout layout;
};

// The width of 37 is chosen for its padding: 37 pixels of three bytes make 111, and a BMP row is
// filled up to 112. At 40 pixels a row has 120 bytes and needs no padding. The two bit-field
// entries move the colours to other bytes, so a reader that assumes the usual order fails on them.
const Layout kLayouts[] = {
    {"24-bit bottom-up, rows padded", {37, 23, 24, false, false}},
    {"24-bit top-down", {40, 30, 24, true, false}},
    {"32-bit bottom-up", {40, 30, 32, false, false}},
    {"32-bit top-down", {33, 21, 32, true, false}},
    {"32-bit bit fields, blue and red swapped",
     {40, 30, 32, false, true, {0x000000FF, 0x0000FF00, 0x00FF0000}}},
    {"32-bit bit fields in the top bytes",
     {40, 30, 32, true, true, {0xFF000000, 0xFF0000, 0xFF00}}},
};

TEST(MapPicture, ReadsTheHeaderOfEachKindOfPicture) {
  TempDir dir;
  for (const Layout& c : kLayouts) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir.path() / "map.bmp";
    testing_support::writeBmp(file, c.layout, mark);
    const races::PictureHeader header = races::readPictureHeader(file);
    // The lines below dereference the optional format, so a refused header has to end the test
    // here.
    ASSERT_TRUE(header.format);
    EXPECT_EQ(header.format->width, c.layout.width);
    EXPECT_EQ(header.format->height, c.layout.height);
    EXPECT_EQ(header.format->bytesPerPixel, c.layout.bits / 8);
    EXPECT_EQ(header.format->topDown, c.layout.topDown);
    // The row length counts the padding, 112 bytes and not 111 for the 37-pixel layout. Leaving it
    // out would shift each following row by one more byte.
    EXPECT_EQ(header.format->rowBytes, testing_support::rowBytes(c.layout));
  }
}

TEST(MapPicture, EveryRegionShowsThePixelsUnderIt) {
  // The corner is in picture pixels and may be fractional or negative. The step is the distance in
  // picture pixels between two neighbouring output pixels, so 2 halves the picture and 0.25
  // enlarges it four times. Columns and rows give the size of the output.
  struct View {
    const char* name;
    double left, top, step;
    int columns, rows;
  };
  // The view of 40 by 30 covers the larger layouts exactly but reaches past the edges of those of
  // 37 by 23 and 33 by 21. The fractional view stays inside all of them: its last centre is 3.25 +
  // 19.5 * 1.5 = 32.5 across and 1.75 + 11.5 * 1.5 = 19 down.
  const View views[] = {
      {"the whole picture", 0, 0, 1, 40, 30},
      {"a part, pixel for pixel", 5, 7, 1, 10, 6},
      {"scaled down by 2", 0, 0, 2, 20, 15},
      {"scaled down by 1.5 from a fractional corner", 3.25, 1.75, 1.5, 20, 12},
      {"enlarged", 10, 10, 0.25, 16, 16},
      {"over the edges", -5, -4, 1, 50, 40},
  };
  TempDir dir;
  for (const Layout& c : kLayouts) {
    const fs::path file = dir.path() / "map.bmp";
    testing_support::writeBmp(file, c.layout, mark);
    PictureFault fault = PictureFault::None;
    std::optional<MapPicture> picture = MapPicture::open(file, fault);
    ASSERT_TRUE(picture) << c.name;
    for (const View& v : views) {
      SCOPED_TRACE(std::string(c.name) + ", " + v.name);
      const races::PictureRegion region = picture->region(v.left, v.top, v.step, v.columns, v.rows);
      ASSERT_EQ(region.columns, v.columns);
      ASSERT_EQ(region.rows, v.rows);
      // Pixels outside the picture do not make a region incomplete; that flag is for rows the file
      // fails to deliver.
      EXPECT_TRUE(region.complete);
      int wrong = 0;
      for (int r = 0; r < v.rows; ++r) {
        for (int col = 0; col < v.columns; ++col) {
          // An output pixel shows the picture pixel under its centre: with left 3.25 and step 1.5,
          // column 0 samples 3.25 + 0.75 = 4. It takes floor and not a plain cast because a cast
          // rounds towards zero: with left -5, column 4 samples -0.5, which must become -1,
          // outside, and not column 0.
          const int x = static_cast<int>(std::floor(v.left + (col + 0.5) * v.step));
          const int y = static_cast<int>(std::floor(v.top + (r + 0.5) * v.step));
          const bool inside = x >= 0 && y >= 0 && x < c.layout.width && y < c.layout.height;
          // Inside the picture the alpha byte is 0xFF; outside, the whole value is zero, so black
          // pixels and no pixels stay distinct.
          const std::uint32_t expected = inside ? 0xFF000000U | mark(x, y) : 0U;
          // The counter goes up only on a mismatch, since the right side runs only then. The first
          // three are printed in detail, and the check after the loops still fails for the total.
          if (region.at(col, r) != expected && wrong++ < 3)
            ADD_FAILURE() << "output pixel " << col << "," << r << " is " << std::hex
                          << region.at(col, r) << ", not " << expected;
        }
      }
      EXPECT_EQ(wrong, 0);
    }
  }
}

// The top row of the picture is its north edge, whichever order the file stores rows in.
TEST(MapPicture, TheTopRowIsTheFirstOfTheRegionInBothRowOrders) {
  TempDir dir;
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const fs::path file = dir.path() / "map.bmp";
    // Row 0 is red and the other two rows are blue, so a picture read upside down swaps the
    // colours checked below.
    testing_support::writeBmp(file, BmpLayout{4, 3, 24, topDown, false},
                              [](int, int y) { return y == 0 ? 0xFF0000U : 0x0000FFU; });
    PictureFault fault = PictureFault::None;
    std::optional<MapPicture> picture = MapPicture::open(file, fault);
    ASSERT_TRUE(picture);
    const races::PictureRegion region = picture->region(0, 0, 1, 4, 3);
    EXPECT_EQ(region.at(2, 0), 0xFFFF0000U);
    EXPECT_EQ(region.at(2, 2), 0xFF0000FFU);
  }
}

// A file cut after it was opened: the rows still there are read, the others stay empty, and
// nothing throws.
TEST(MapPicture, RowsMissingFromAShrunkFileAreLeftEmpty) {
  TempDir dir;
  const fs::path file = dir.path() / "map.bmp";
  const BmpLayout layout{10, 10, 24, true, false};
  testing_support::writeBmp(file, layout, mark);
  PictureFault fault = PictureFault::None;
  // The picture has to be opened while the file is whole, as a header whose rows do not all fit in
  // the file is refused.
  std::optional<MapPicture> picture = MapPicture::open(file, fault);
  ASSERT_TRUE(picture);
  // The headers take 54 bytes and a row of ten pixels takes 32, 30 of them colour. The file ends
  // up with 54 + 160 = 214 bytes, which hold rows 0 to 4. The layout is top-down so that these are
  // the upper rows.
  fs::resize_file(file, 54 + 5 * testing_support::rowBytes(layout));
  // Completeness is judged on the rows asked for, not on the whole file: these five are still
  // there.
  const races::PictureRegion top = picture->region(0, 0, 1, 10, 5);
  EXPECT_TRUE(top.complete);
  EXPECT_EQ(top.at(9, 4), 0xFF000000U | mark(9, 4));
  const races::PictureRegion all = picture->region(0, 0, 1, 10, 10);
  EXPECT_FALSE(all.complete);
  EXPECT_EQ(all.at(3, 4), 0xFF000000U | mark(3, 4));
  EXPECT_EQ(all.at(3, 5), 0U);
}

TEST(MapPicture, AStepThatIsNoPositiveNumberGivesNoPixels) {
  TempDir dir;
  const fs::path file = dir.path() / "map.bmp";
  testing_support::writeBmp(file, BmpLayout{4, 4, 24, false, false}, mark);
  PictureFault fault = PictureFault::None;
  std::optional<MapPicture> picture = MapPicture::open(file, fault);
  ASSERT_TRUE(picture);
  // NaN compares false with everything, so a test for a step of zero or less would let it through,
  // and infinity passes a test for a positive one. Both need their own refusal.
  for (const double step : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    const races::PictureRegion region = picture->region(0, 0, step, 4, 4);
    EXPECT_TRUE(region.pixels.empty()) << step;
  }
}

// Overwrites a little-endian field in a copy of the bytes and keeps the length, so a case differs
// from the good file in that one field. The offset must lie within the string, or replace throws.
std::string withField(std::string bytes, std::size_t at, std::uint32_t value, int size) {
  std::string field;
  testing_support::putLittle(field, value, size);
  bytes.replace(at, field.size(), field);
  return bytes;
}

TEST(MapPicture, RefusesWhatItDoesNotRead) {
  // Eight pixels of three bytes make rows of 24 bytes without padding, so the good file has 54 + 4
  // * 24 = 150 bytes.
  const BmpLayout small{8, 4, 24, false, false};
  std::string good = testing_support::bmpHeader(small);
  for (int y = 0; y < small.height; ++y)
    good += testing_support::bmpRow(small, y, mark);
  struct Case {
    const char* name;
    std::string bytes;
    PictureFault fault;
  };
  // The value 0xFFFFFFF8 is -8 as a signed number. A negative height is allowed, as it marks a
  // top-down picture, so -20001 is refused for its size. The size limit comes before the length
  // check: 20001 gives TooLarge although the file has just 150 bytes, while 20000 is within the
  // limit and fails on the missing rows.
  const Case cases[] = {
      {"a good picture", good, PictureFault::None},
      {"not a BMP", "GIF89a" + std::string(100, '\0'), PictureFault::Unsupported},
      {"shorter than its headers", good.substr(0, 50), PictureFault::Unsupported},
      {"an OS/2 header", withField(good, 14, 12, 4), PictureFault::Unsupported},
      {"16 bits a pixel", withField(good, 28, 16, 2), PictureFault::Unsupported},
      {"8 bits a pixel, with a palette", withField(good, 28, 8, 2), PictureFault::Unsupported},
      {"run-length compressed", withField(good, 30, 1, 4), PictureFault::Unsupported},
      {"bit fields on 24 bits", withField(good, 30, 3, 4), PictureFault::Unsupported},
      {"two planes", withField(good, 26, 2, 2), PictureFault::Unsupported},
      {"no width", withField(good, 18, 0, 4), PictureFault::Unsupported},
      {"a negative width", withField(good, 18, 0xFFFFFFF8, 4), PictureFault::Unsupported},
      {"no height", withField(good, 22, 0, 4), PictureFault::Unsupported},
      {"its last row cut", good.substr(0, good.size() - 1), PictureFault::Unsupported},
      {"pixels said to start inside the header", withField(good, 10, 20, 4),
       PictureFault::Unsupported},
      {"pixels said to start beyond the end", withField(good, 10, 0x7FFFFFFF, 4),
       PictureFault::Unsupported},
      {"wider than 20,000 pixels", withField(good, 18, 20001, 4), PictureFault::TooLarge},
      {"higher than 20,000 pixels, top-down",
       withField(good, 22, static_cast<std::uint32_t>(-20001), 4), PictureFault::TooLarge},
      {"20,000 pixels wide but cut", withField(good, 18, 20000, 4), PictureFault::Unsupported},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const races::PictureHeader header = races::parsePictureHeader(c.bytes, c.bytes.size());
    EXPECT_EQ(header.fault, c.fault);
    // A format is present exactly when there is no fault, so callers may test either one.
    EXPECT_EQ(header.format.has_value(), c.fault == PictureFault::None);
  }
}

TEST(MapPicture, AFileThatCannotBeOpenedIsUnreadable) {
  TempDir dir;
  const testing_support::UnopenableFile locked(dir.path() / "map.bmp");
  // The fault starts as None, so the value checked below must have been set by the failed open.
  PictureFault fault = PictureFault::None;
  EXPECT_FALSE(MapPicture::open(dir.path() / "map.bmp", fault));
  EXPECT_EQ(fault, PictureFault::Unreadable);
  EXPECT_EQ(races::readPictureHeader(dir.path() / "none.bmp").fault, PictureFault::Unreadable);
}

}  // namespace
