// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/pictures.h"

#include <wincodec.h>

#include <span>

#include "win32/picture_files.h"

namespace win32 {

namespace {

// Turns the PNG bytes carried in the program into bitmaps that GDI can blend, and draws them.
// Pictures::load picks one file scale for the dpi and has decode pass each picture through a WIC
// chain of stream, decoder, frame, scaler where needed and format converter into a DIB section.
// The set changes as a whole: new bitmaps replace the old once all have decoded, otherwise they
// are deleted and the old ones stay. Pictures owns its bitmaps, while Com releases each WIC object
// when its scope ends.
template <class T>
struct Com {
  T* p = nullptr;
  ~Com() {
    if (p != nullptr)
      p->Release();
  }
  // For a call that fills p: what it held is overwritten without a Release, so p must still be
  // null.
  T** out() { return &p; }
  T* operator->() const { return p; }
};

// The picture files' scales: 96, 144 and 192 dpi.
int scaleIndexFor(UINT dpi) {
  if (dpi <= 96)
    return 0;
  if (dpi <= 144)
    return 1;
  return 2;
}

// The caller owns the bitmap returned; a null one means that a step failed.
Picture decode(IWICImagingFactory* factory, std::span<const unsigned char> png, UINT dpi,
               int fileDpi) {
  Com<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.out())) ||
      FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(png.data()), DWORD(png.size()))))
    return {};
  Com<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoderFromStream(stream.p, nullptr, WICDecodeMetadataCacheOnLoad,
                                              decoder.out())))
    return {};
  Com<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.out())))
    return {};
  UINT width = 0;
  UINT height = 0;
  frame->GetSize(&width, &height);
  IWICBitmapSource* source = frame.p;
  // Between two files' scales the nearer larger one is scaled down, which stays sharp.
  Com<IWICBitmapScaler> scaler;
  if (int(dpi) != fileDpi) {
    // At 120 dpi a 48-pixel side of the 144 dpi file becomes 48 * 120 / 144 = 40; the floor of 1
    // keeps a tiny side from rounding to nothing.
    const UINT scaledWidth = std::max(1U, UINT(MulDiv(int(width), int(dpi), fileDpi)));
    const UINT scaledHeight = std::max(1U, UINT(MulDiv(int(height), int(dpi), fileDpi)));
    if (SUCCEEDED(factory->CreateBitmapScaler(scaler.out())) &&
        SUCCEEDED(scaler->Initialize(source, scaledWidth, scaledHeight,
                                     WICBitmapInterpolationModeFant))) {
      // Taken over only on success: without a scaler the picture keeps the file's own size.
      source = scaler.p;
      width = scaledWidth;
      height = scaledHeight;
    }
  }
  Com<IWICFormatConverter> converter;
  if (FAILED(factory->CreateFormatConverter(converter.out())) ||
      FAILED(converter->Initialize(source, GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone,
                                   nullptr, 0.0, WICBitmapPaletteTypeCustom)))
    return {};
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = LONG(width);
  info.bmiHeader.biHeight = -LONG(height);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr)
    return {};
  // Rows of 32-bit pixels need no padding to reach a DIB's four-byte boundary.
  const UINT stride = width * 4;
  if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
    DeleteObject(bitmap);
    return {};
  }
  return {bitmap, int(width), int(height)};
}

}  // namespace

Pictures::~Pictures() {
  release();
}

void Pictures::release() {
  for (Picture& picture : pictures_) {
    if (picture.bitmap != nullptr)
      DeleteObject(picture.bitmap);
    // Cleared so that a second release finds nothing to delete.
    picture = {};
  }
}

void Pictures::load(UINT dpi) {
  // WIC is a COM server: this thread may not have entered COM yet (a test, say).
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  {
    // The inner block releases the factory before CoUninitialize below.
    Com<IWICImagingFactory> factory;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(factory.out())))) {
      const int scale = scaleIndexFor(dpi);
      // 120 dpi gives scale 1, hence (1 + 2) * 48 = 144.
      const int fileDpi = (scale + 2) * 48;
      std::array<Picture, kPictureCount> decoded{};
      bool all = true;
      for (std::size_t i = 0; i < kPictureCount; ++i) {
        decoded[i] = decode(factory.p, pictureFile(PictureName(i), scale), dpi, fileDpi);
        all = all && decoded[i].bitmap != nullptr;
      }
      if (all) {
        release();
        pictures_ = decoded;
      } else {
        for (Picture& picture : decoded) {
          if (picture.bitmap != nullptr)
            DeleteObject(picture.bitmap);
        }
      }
    }
  }
  // Balances only a successful entry; when the thread already has another COM mode the call fails
  // and must not be undone.
  if (SUCCEEDED(com))
    CoUninitialize();
}

void drawPicture(HDC dc, const Picture& picture, int x, int y, int width, int height) {
  if (picture.bitmap == nullptr)
    return;
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture.bitmap);
  BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  // Painted at its own pixel size, which is the box's at this scale, and never stretched past it.
  const int shownWidth = std::min(width, picture.width);
  const int shownHeight = std::min(height, picture.height);
  AlphaBlend(dc, x, y, shownWidth, shownHeight, source, 0, 0, shownWidth, shownHeight, blend);
  // The bitmap must leave the DC before it can be deleted or selected elsewhere.
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace win32
