// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Ctrl+S on the map: the view as the screen shows it, encoded as PNG with WIC, to the file the
// pilot chooses in the system's save dialog.
#include <windows.h>
// windows.h before the headers that build on it.
#include <shobjidl.h>
#include <wincodec.h>

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "shell/task_map_shown.h"
#include "shell/texts.h"
#include "win32/dialogs.h"
#include "win32/form.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"

namespace win32 {

namespace {

std::optional<std::wstring> variable(const wchar_t* name) {
  const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
  if (size == 0)
    return std::nullopt;
  std::wstring value(size, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), size));
  if (value.empty())
    return std::nullopt;
  return value;
}

// The file the pilot chose; none when the dialog was cancelled or could not be shown.
std::optional<std::wstring> chooseFile(HWND owner, const std::wstring& suggested) {
  IFileSaveDialog* dialog = nullptr;
  if (FAILED(CoCreateInstance(CLSID_FileSaveDialog, nullptr, CLSCTX_INPROC_SERVER,
                              IID_PPV_ARGS(&dialog))))
    return std::nullopt;
  const std::wstring title = wide(shell::text(shell::Text::MapSaveTitle));
  const std::wstring filter = wide(shell::text(shell::Text::MapSaveFilter));
  const COMDLG_FILTERSPEC types[] = {{filter.c_str(), L"*.png"}};
  dialog->SetTitle(title.c_str());
  dialog->SetFileTypes(1, types);
  dialog->SetDefaultExtension(L"png");
  dialog->SetFileName(suggested.c_str());
  std::optional<std::wstring> chosen;
  IShellItem* item = nullptr;
  if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&item))) {
    PWSTR path = nullptr;
    if (SUCCEEDED(item->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
      chosen = path;
      CoTaskMemFree(path);
    }
    item->Release();
  }
  dialog->Release();
  return chosen;
}

}  // namespace

void TaskMapWindow::saveView() {
  if (window_ == nullptr)
    return;
  std::optional<std::wstring> file = variable(kMapSavePathVariable);
  if (!file) {
    const std::filesystem::path race(wide(shell_.taskMap().raceName()));
    file = chooseFile(window_, race.stem().wstring() + L".png");
    if (!file)
      return;
  }
  if (!writePng(*file)) {
    // A warning to read and close, as the Qt window gives: the pilot has nothing to quit for.
    const std::wstring ok = wide(shell::text(shell::Text::NoticeOk));
    askWithButtons(window_, wide(kApplicationTitle),
                   wide(shell::format(shell::Text::MapSaveFailed, {utf8(*file)})), IDI_WARNING,
                   {{IDOK, ok}}, IDOK, IDOK);
  }
}

bool TaskMapWindow::writePng(const std::filesystem::path& file) {
  render();
  IWICImagingFactory* factory = nullptr;
  IWICBitmap* image = nullptr;
  IWICStream* stream = nullptr;
  IWICBitmapEncoder* encoder = nullptr;
  IWICBitmapFrameEncode* frame = nullptr;
  const UINT stride = UINT(frame_.width()) * 4;
  bool opened = false;
  const bool saved =
      frame_.pixels() != nullptr &&
      SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateBitmapFromMemory(
          UINT(frame_.width()), UINT(frame_.height()), GUID_WICPixelFormat32bppBGR, stride,
          stride * UINT(frame_.height()), reinterpret_cast<BYTE*>(frame_.pixels()), &image)) &&
      SUCCEEDED(factory->CreateStream(&stream)) &&
      (opened = SUCCEEDED(stream->InitializeFromFilename(file.c_str(), GENERIC_WRITE))) &&
      SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(encoder->Initialize(stream, WICBitmapEncoderNoCache)) &&
      SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) &&
      SUCCEEDED(frame->Initialize(nullptr)) &&
      SUCCEEDED(frame->SetSize(UINT(frame_.width()), UINT(frame_.height()))) &&
      SUCCEEDED(frame->WriteSource(image, nullptr)) && SUCCEEDED(frame->Commit()) &&
      SUCCEEDED(encoder->Commit());
  for (IUnknown* object : std::initializer_list<IUnknown*>{frame, encoder, stream, image, factory})
    if (object != nullptr)
      object->Release();
  // No half-written picture is left behind under the name the pilot chose.
  if (!saved && opened)
    DeleteFileW(file.c_str());
  return saved;
}

}  // namespace win32
