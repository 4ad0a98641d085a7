// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Opens the window on the demo's races, chooses the first race and writes a picture of the window
// as the screen shows it into a PNG file (scripts/screenshot-windows). With --logbook, the
// logbook's window on the logbook's test races instead; with --map, the task map's window on the
// map tests' marked landscape.
//
//   win32_window_shot.exe [--logbook | --map] FILE.png
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <wincodec.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "support/marked_landscape.h"
#include "win32/form_fixture.h"
#include "win32/logbook_window.h"

namespace {

// Each WIC call runs only if the one before it succeeded, so the result is true only after both
// the frame and the encoder have committed. COM must already be initialised on the calling thread,
// and the bitmap must not be selected into a device context.
bool savePng(HBITMAP bitmap, int width, int height, const wchar_t* file) {
  IWICImagingFactory* factory = nullptr;
  if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&factory))))
    return false;
  bool saved = false;
  IWICBitmap* image = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  // WICBitmapIgnoreAlpha matters because the fourth byte of a pixel copied from the screen carries
  // no usable opacity. The frame is committed before the encoder, which finishes the PNG.
  if (SUCCEEDED(factory->CreateBitmapFromHBITMAP(bitmap, nullptr, WICBitmapIgnoreAlpha, &image)) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      SUCCEEDED(stream->InitializeFromFilename(file, GENERIC_WRITE)) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
      SUCCEEDED(frame->Initialize(nullptr)) &&
      SUCCEEDED(frame->SetSize(UINT(width), UINT(height))) &&
      SUCCEEDED(frame->WriteSource(image, nullptr)) && SUCCEEDED(frame->Commit()) &&
      SUCCEEDED(encoder->Commit()))
    saved = true;
  // A chain that stopped early leaves the later pointers null, hence the test. The factory goes
  // last, after what it made.
  for (IUnknown* object : std::initializer_list<IUnknown*>{frame, encoder, stream, image, factory})
    if (object != nullptr)
      object->Release();
  return saved;
}

}  // namespace

// Exits with 0 once the picture is written, 2 for a wrong command line, and 1 when the form, the
// requested window or the saving fails.
int wmain(int argc, wchar_t** argv) {
  const bool logbook = argc == 3 && std::wstring_view(argv[1]) == L"--logbook";
  const bool map = argc == 3 && std::wstring_view(argv[1]) == L"--map";
  if (argc != 2 && !logbook && !map) {
    std::fputs("usage: win32_window_shot [--logbook | --map] FILE.png\n", stderr);
    return 2;
  }
  // The file is the last argument in both forms: argv[1] when argc is 2, argv[2] after an option.
  const wchar_t* file = argv[argc - 1];
  // savePng creates its WIC factory through COM on this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  // Declared before the form, so it is destroyed after it. The races are swapped below before
  // startedForm, so that the form starts on them.
  const win32_testing::Installation installation;
  if (logbook) {
    namespace fs = std::filesystem;
    const fs::path races = installation.racesPath();
    fs::remove_all(races);
    // remove_all took the folder itself away, and copy_file does not create one.
    fs::create_directories(races);
    for (const auto& entry :
         fs::directory_iterator(fs::path(L"Z:" THERMALOG_TEST_FIXTURES "/logbook")))
      fs::copy_file(entry.path(), races / entry.path().filename());
  }
  if (map) {
    std::filesystem::remove_all(installation.racesPath());
    testing_support::writeMarkedRaces(installation.userPath().parent_path().parent_path(),
                                      installation.racesPath());
  }
  const auto form = win32_testing::startedForm();
  if (form == nullptr)
    return 1;
  HWND list = win32_testing::findControl(form->handle(), win32::kListFilesId);
  win32_testing::pumpUntil(*form,
                           [list] { return SendMessageW(list, LVM_GETITEMCOUNT, 0, 0) > 0; });
  // The first race chosen (the marked task for the map), as a click does.
  const int row = map ? std::max(0, win32_testing::rowOfRace(list, "a.fpl")) : 0;
  win32_testing::selectRow(list, row);
  NMITEMACTIVATE click{};
  click.hdr = {list, UINT_PTR(win32::kListFilesId), UINT(NM_CLICK)};
  click.iItem = row;
  SendMessageW(GetParent(list), WM_NOTIFY, win32::kListFilesId, reinterpret_cast<LPARAM>(&click));
  SetForegroundWindow(form->handle());
  HWND shown = form->handle();
  if (logbook) {
    form->openLogbook();
    shown = form->logbookHandle();
    if (shown == nullptr)
      return 1;
  }
  if (map) {
    form->showTaskMap();
    shown = form->taskMapHandle();
    if (shown == nullptr)
      return 1;
  }
  // Messages must be handled for the windows to paint before the screen is read.
  win32_testing::pumpFor(*form, 800);

  // Screen coordinates, frame and title bar included: edges at 100 and 900 give a width of 800.
  RECT box;
  GetWindowRect(shown, &box);
  const int width = box.right - box.left;
  const int height = box.bottom - box.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Copies from the screen, so anything covering the window would be in the picture too.
  BitBlt(memory, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  // The bitmap leaves the memory context before WIC reads it and DeleteObject frees it.
  SelectObject(memory, old);
  const bool saved = savePng(bitmap, width, height, file);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return saved ? 0 : 1;
}
