// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "races/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>
#include <utility>

namespace races {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
// 14 + 40 + 12 = 66: the end of three four-byte masks at offsets 54, 58 and 62.
constexpr std::size_t kMasksEnd = kFileHeader + kInfoHeader + 12;
constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kBitFields = 3;

// Builds the value from the last byte down to the first, so 28 00 00 00 in hexadecimal gives 40.
// The cast to unsigned char keeps bytes above 127 from being sign-extended. The caller must make
// sure that four bytes exist at `at`.
std::uint32_t little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;)
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::uint16_t little16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

std::int32_t signed32(std::string_view bytes, std::size_t at) {
  const std::uint32_t value = little32(bytes, at);
  // Undoes two's complement without converting a value too large for int32: 0xFFFFFFFE inverts to
  // 1, and -1 - 1 is -2. 0x80000000 gives INT32_MIN without overflow.
  return value <= 0x7FFFFFFFU ? static_cast<std::int32_t>(value)
                              : -static_cast<std::int32_t>(~value) - 1;
}

// A channel's mask must be one run of bits, or its values cannot be scaled to 8 bits.
bool isRun(std::uint32_t mask) {
  // A zero mask has no set bit to stop the loop below.
  if (mask == 0)
    return false;
  while ((mask & 1U) == 0)
    mask >>= 1;
  // Adding 1 to a run of ones carries past all of them, so nothing overlaps: 0xFF and 0x100 share
  // no bit. With a gap, binary 101 and 110 share 100, and the mask is refused.
  return (mask & (mask + 1)) == 0;
}

PictureHeader fault(PictureFault why) {
  return {std::nullopt, why};
}

// One channel of a 32-bit pixel as 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t top = 255;

  // The mask must not be zero, or the loop finds no bit to stop at. For 0x7C00 the shift is 10 and
  // the top value 31.
  explicit Channel(std::uint32_t m) : mask(m) {
    while (((m >> shift) & 1U) == 0)
      ++shift;
    top = mask >> shift;
  }
  std::uint32_t of(std::uint32_t pixel) const {
    const std::uint32_t value = (pixel & mask) >> shift;
    // Eight-bit channels pass unchanged. A five-bit value of 16 becomes 16 * 255 / 31 = 131, and
    // 31 becomes 255.
    return top == 255 ? value : value * 255 / top;
  }
};

}  // namespace

PictureHeader parsePictureHeader(std::string_view bytes, std::uint64_t fileSize) {
  // These 54 bytes cover every fixed field read below; only the masks lie beyond them and need
  // their own length check.
  if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
    return fault(PictureFault::Unsupported);
  const std::uint32_t infoSize = little32(bytes, 14);
  // BITMAPINFOHEADER and its later forms, which only add fields after the masks.
  if (infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 && infoSize != 124)
    return fault(PictureFault::Unsupported);
  const std::int32_t width = signed32(bytes, 18);
  const std::int32_t height = signed32(bytes, 22);
  const std::uint16_t bits = little16(bytes, 28);
  const std::uint32_t compression = little32(bytes, 30);
  if (little16(bytes, 26) != 1 || (bits != 24 && bits != 32))
    return fault(PictureFault::Unsupported);
  if (compression != kRgb && !(compression == kBitFields && bits == 32))
    return fault(PictureFault::Unsupported);
  // INT32_MIN has no positive counterpart, so it must be refused before std::abs is applied to the
  // height.
  if (width <= 0 || height == 0 || height == INT32_MIN)
    return fault(PictureFault::Unsupported);
  if (width > kMaxPictureSide || std::abs(height) > kMaxPictureSide)
    return fault(PictureFault::TooLarge);

  PictureFormat format;
  format.width = width;
  format.height = std::abs(height);
  format.topDown = height < 0;
  format.bytesPerPixel = bits / 8;
  // Rounds the row's bits up to whole 32-bit words. Five pixels of 24 bits are 120 bits: (120 +
  // 31) / 32 = 4 words, so 16 bytes, one of them padding. The 64-bit product cannot overflow.
  format.rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
  format.pixelsAt = little32(bytes, 10);
  std::uint64_t headersEnd = kFileHeader + infoSize;
  if (compression == kBitFields) {
    // With the short header the masks follow it; the longer ones hold them at the same place.
    if (bytes.size() < kMasksEnd)
      return fault(PictureFault::Unsupported);
    format.masks = {little32(bytes, 54), little32(bytes, 58), little32(bytes, 62)};
    if (!std::all_of(format.masks.begin(), format.masks.end(), isRun))
      return fault(PictureFault::Unsupported);
    // A 40-byte header ends at 54, so the masks push the end to 66; a 108-byte one already ends at
    // 122.
    headersEnd = std::max<std::uint64_t>(headersEnd, kMasksEnd);
  }
  // The offset is compared with the file size before the subtraction, which would otherwise wrap
  // around. Dividing by rowBytes, at least 4 here, counts the whole rows that fit without
  // multiplying.
  if (format.pixelsAt < headersEnd || format.pixelsAt > fileSize ||
      (fileSize - format.pixelsAt) / format.rowBytes < static_cast<std::uint64_t>(format.height))
    return fault(PictureFault::Unsupported);
  return {format, PictureFault::None};
}

// Goes through MapPicture::open so that both ways of reading a header accept the same files; the
// stream closes when `picture` goes out of scope.
PictureHeader readPictureHeader(const std::filesystem::path& file) {
  PictureFault why = PictureFault::None;
  const std::optional<MapPicture> picture = MapPicture::open(file, why);
  return picture ? PictureHeader{picture->format(), PictureFault::None} : fault(why);
}

MapPicture::MapPicture(std::ifstream stream, PictureFormat format)
    : stream_(std::move(stream)), format_(format) {}

std::optional<MapPicture> MapPicture::open(const std::filesystem::path& file, PictureFault& fault) {
  // Set first so that each early return below reports it; the parser's answer replaces it once the
  // bytes are read.
  fault = PictureFault::Unreadable;
  std::error_code error;
  // A FIFO or a device of that name would block the open or never end.
  if (!std::filesystem::is_regular_file(file, error) || error)
    return std::nullopt;
  const std::uint64_t size = std::filesystem::file_size(file, error);
  if (error)
    return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream)
    return std::nullopt;
  std::string bytes(kMasksEnd, '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Only a real read error counts. A short file merely sets the end and fail bits and may still be
  // valid: a 24-bit picture of one pixel takes 54 + 4 = 58 bytes, fewer than the 66 asked for.
  if (stream.bad())
    return std::nullopt;
  bytes.resize(static_cast<std::size_t>(stream.gcount()));
  stream.clear();
  const PictureHeader header = parsePictureHeader(bytes, size);
  fault = header.fault;
  if (!header.format)
    return std::nullopt;
  return MapPicture(std::move(stream), *header.format);
}

PictureRegion MapPicture::region(double left, double top, double step, int columns, int rows) {
  PictureRegion region;
  // Written as !(step > 0) so that a NaN step is refused as well.
  if (!(step > 0) || !std::isfinite(step) || !std::isfinite(left) || !std::isfinite(top))
    return region;
  region.columns = std::clamp(columns, 0, kMaxPictureSide);
  region.rows = std::clamp(rows, 0, kMaxPictureSide);
  region.pixels.assign(
      static_cast<std::size_t>(region.columns) * static_cast<std::size_t>(region.rows), 0);

  // The picture's column under each output column, -1 outside it.
  std::vector<int> source(static_cast<std::size_t>(region.columns), -1);
  // Starts as an empty range, last below first, and stays so when no output column falls on the
  // picture.
  int first = format_.width;
  int last = -1;
  for (int c = 0; c < region.columns; ++c) {
    // Samples under the centre of the output pixel: with left 10 and step 2 the columns are 11,
    // 13, 15. The range is tested on the double, because converting one that does not fit an int
    // is undefined.
    const double x = std::floor(left + (c + 0.5) * step);
    if (x >= 0 && x < format_.width) {
      source[static_cast<std::size_t>(c)] = static_cast<int>(x);
      first = std::min(first, static_cast<int>(x));
      last = std::max(last, static_cast<int>(x));
    }
  }
  // Nothing to show: the region stays transparent and still counts as complete, as no read failed.
  if (last < first)
    return region;

  const auto bytesPerPixel = static_cast<std::size_t>(format_.bytesPerPixel);
  const Channel red(format_.masks[0]);
  const Channel green(format_.masks[1]);
  const Channel blue(format_.masks[2]);
  // Holds one row from the first to the last needed column, so the bytes on either side are never
  // read.
  std::string span((static_cast<std::size_t>(last - first) + 1) * bytesPerPixel, '\0');
  int previous = -1;
  for (int r = 0; r < region.rows; ++r) {
    const double y = std::floor(top + (r + 0.5) * step);
    if (y < 0 || y >= format_.height)
      continue;
    const int row = static_cast<int>(y);
    std::uint32_t* out = region.pixels.data() + static_cast<std::size_t>(r) * region.columns;
    // When enlarging, neighbouring output rows fall on one picture row: with top 0 and step 0.5,
    // rows 0 and 1 both give 0. Since y never decreases, the output row just above holds the same
    // pixels and is copied instead of read again.
    if (row == previous) {
      std::copy_n(out - region.columns, region.columns, out);
      continue;
    }
    previous = row;
    // Without topDown the bottom row is stored first: in a picture 100 high, row 0 is stored row
    // 99.
    const int stored = format_.topDown ? row : format_.height - 1 - row;
    const std::uint64_t at = format_.pixelsAt +
                             static_cast<std::uint64_t>(stored) * format_.rowBytes +
                             static_cast<std::uint64_t>(first) * bytesPerPixel;
    // A failed read leaves its fail bit set, and the seek and every later read would fail with it.
    stream_.clear();
    stream_.seekg(static_cast<std::streamoff>(at));
    stream_.read(span.data(), static_cast<std::streamsize>(span.size()));
    if (static_cast<std::size_t>(stream_.gcount()) != span.size()) {
      region.complete = false;
      // Forgets the row, so that the next output row on it tries the read again instead of copying
      // the blank one.
      previous = -1;
      continue;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(span.data());
    for (int c = 0; c < region.columns; ++c) {
      const int x = source[static_cast<std::size_t>(c)];
      if (x < 0)
        continue;
      const unsigned char* p = bytes + static_cast<std::size_t>(x - first) * bytesPerPixel;
      if (bytesPerPixel == 3) {
        // A 24-bit pixel is stored blue, green, red; the alpha is set to opaque.
        out[c] = 0xFF000000U | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
      } else {
        const std::uint32_t pixel = std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) |
                                    (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
        // The alpha byte is left out: converted landscapes often store 0 there.
        out[c] = 0xFF000000U | (red.of(pixel) << 16) | (green.of(pixel) << 8) | blue.of(pixel);
      }
    }
  }
  return region;
}

}  // namespace races
