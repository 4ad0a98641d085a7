// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The task map's window through its real controls, opened from the real TForm1 on a made-up
// landscape whose picture has a cross at each turnpoint: its markers on the crosses before and
// after a wheel notch and a drag, its saving, its opening and its following of the race list.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <gtest/gtest.h>
#include <wincodec.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "shell/map_drawing.h"
#include "shell/map_style.h"
#include "support/marked_landscape.h"
#include "support/pixel_spots.h"
#include "win32/form_fixture.h"
#include "win32/task_map_window.h"
#include "win32/wide.h"

namespace {

namespace fs = std::filesystem;

using testing_support::kMarkedCross;
using testing_support::kMarkedLand;
using testing_support::kMarkedTask;
using win32_testing::findControl;
using win32_testing::textOf;

// Pixels as 0x00RRGGBB, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(int x, int y) const {
    return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] & 0xFFFFFF;
  }
};

bool alike(std::uint32_t pixel, std::uint32_t colour, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8) {
    if (std::abs(int((pixel >> shift) & 0xFF) - int((colour >> shift) & 0xFF)) > tolerance)
      return false;
  }
  return true;
}

using testing_support::Spot;

// The middles of the groups of pixels of `colour` (a zone's light fill over a cross still shows
// it), as testing_support::spotsWhere finds them.
std::vector<Spot> spotsOf(const Image& image, std::uint32_t colour, double apart,
                          double reach = 0) {
  return testing_support::spotsWhere(
      image.width, image.height, [&](int x, int y) { return alike(image.at(x, y), colour, 24); },
      apart, reach);
}

// The marker's ring of `colour` around (x, y), within a marker's reach at the window's scale.
std::optional<Spot> ringAround(const Image& image, double x, double y, std::uint32_t colour,
                               double ratio) {
  return testing_support::ringWhere(
      image.width, image.height, x, y, int(std::ceil((shell::kMarkRadius + 3) * ratio)),
      [&](int px, int py) { return alike(image.at(px, py), colour, 24); });
}

constexpr std::uint32_t kRoles[] = {shell::kMapStartColour, shell::kMapTurnpointColour,
                                    shell::kMapFinishColour};

// The picture in a PNG file, decoded with WIC.
std::optional<Image> readPng(const fs::path& file) {
  IWICImagingFactory* factory = nullptr;
  IWICBitmapDecoder* decoder = nullptr;
  IWICBitmapFrameDecode* frame = nullptr;
  IWICFormatConverter* converter = nullptr;
  std::optional<Image> image;
  UINT width = 0;
  UINT height = 0;
  if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_PPV_ARGS(&factory))) &&
      SUCCEEDED(factory->CreateDecoderFromFilename(file.c_str(), nullptr, GENERIC_READ,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) &&
      SUCCEEDED(decoder->GetFrame(0, &frame)) && SUCCEEDED(frame->GetSize(&width, &height)) &&
      SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
      SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                      nullptr, 0, WICBitmapPaletteTypeCustom))) {
    Image read{int(width), int(height), std::vector<std::uint32_t>(std::size_t(width) * height)};
    if (SUCCEEDED(converter->CopyPixels(nullptr, width * 4, UINT(read.pixels.size() * 4),
                                        reinterpret_cast<BYTE*>(read.pixels.data())))) {
      for (std::uint32_t& pixel : read.pixels)
        pixel &= 0xFFFFFF;
      image = std::move(read);
    }
  }
  for (IUnknown* object : std::initializer_list<IUnknown*>{converter, frame, decoder, factory})
    if (object != nullptr)
      object->Release();
  return image;
}

class Win32TaskMap : public testing::Test {
 protected:
  Win32TaskMap() {
    // The installation folder holds the landscapes; the races are the marked ones alone.
    fs::remove_all(installation_.racesPath());
    testing_support::writeMarkedRaces(installation_.userPath().parent_path().parent_path(),
                                      installation_.racesPath());
  }

  void SetUp() override {
    form_ = win32_testing::startedForm();
    ASSERT_NE(form_, nullptr);
    list_ = findControl(form_->handle(), win32::kListFilesId);
    ASSERT_TRUE(win32_testing::pumpUntil(
        *form_, [this] { return SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0) == 3; }));
  }

  void TearDown() override {
    form_.reset();
    SetEnvironmentVariableW(win32::kMapSavePathVariable, nullptr);
  }

  double ratio() const { return form_->dpi() / 96.0; }
  double markerReach() const { return (shell::kMarkRadius + 3) * ratio(); }

  // A click on the race's row, as the mouse gives it to the list.
  void clickRace(const std::string& race) {
    const int row = win32_testing::rowOfRace(list_, race);
    ASSERT_GE(row, 0) << race;
    win32_testing::selectRow(list_, row);
    NMITEMACTIVATE click{};
    click.hdr = {list_, UINT_PTR(win32::kListFilesId), UINT(NM_CLICK)};
    click.iItem = row;
    SendMessageW(GetParent(list_), WM_NOTIFY, win32::kListFilesId,
                 reinterpret_cast<LPARAM>(&click));
    win32_testing::pumpFor(*form_, 30);
  }

  // A key pressed with Ctrl held, as the keyboard gives it to `to`.
  void pressCtrl(HWND to, WPARAM key) {
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG press{to, WM_KEYDOWN, key, 0, 0, {}};
    form_->dispatch(press);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    win32_testing::pumpFor(*form_, 50);
  }

  void pressCtrlM() {
    SetForegroundWindow(form_->handle());
    SetFocus(list_);
    pressCtrl(list_, 'M');
  }

  HWND mapWindow() const {
    HWND found = FindWindowW(win32::kTaskMapClass, nullptr);
    return found != nullptr && GetWindow(found, GW_OWNER) == form_->handle() ? found : nullptr;
  }
  HWND mapView() const { return findControl(mapWindow(), win32::kTaskMapViewId); }

  // The drawing area's pixels as it paints itself.
  Image shown() const {
    HWND view = mapView();
    RECT area{};
    GetClientRect(view, &area);
    Image image{int(area.right), int(area.bottom), {}};
    image.pixels.resize(std::size_t(image.width) * std::size_t(image.height));
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof info.bmiHeader, image.width, -image.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(view);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(view, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    GdiFlush();
    std::copy_n(static_cast<const std::uint32_t*>(bits), image.pixels.size(), image.pixels.begin());
    for (std::uint32_t& pixel : image.pixels)
      pixel &= 0xFFFFFF;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(view, screen);
    return image;
  }

  // A notch of the wheel at the drawing area's point (x, y): the message carries it on the screen.
  void wheelAt(int x, int y, int delta) {
    POINT at{x, y};
    ClientToScreen(mapView(), &at);
    SendMessageW(mapView(), WM_MOUSEWHEEL, MAKEWPARAM(0, delta), MAKELPARAM(at.x, at.y));
  }

  void drag(POINT from, POINT to) {
    HWND view = mapView();
    SendMessageW(view, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(from.x, from.y));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM((from.x + to.x) / 2, from.y));
    SendMessageW(view, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    SendMessageW(view, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
  }

  // Each cross of the picture with the one ring standing on it, and the rings' colours.
  void expectRingsOnCrosses(const Image& image, const std::vector<Spot>& crosses,
                            std::multiset<std::uint32_t>* colours = nullptr) const {
    for (const Spot& cross : crosses) {
      SCOPED_TRACE(testing::Message() << "cross at " << cross.x << ", " << cross.y);
      int ringed = 0;
      for (const std::uint32_t colour : kRoles) {
        const std::optional<Spot> ring = ringAround(image, cross.x, cross.y, colour, ratio());
        if (!ring)
          continue;
        ++ringed;
        if (colours != nullptr)
          colours->insert(colour);
        EXPECT_NEAR(ring->x, cross.x, 1.5);
        EXPECT_NEAR(ring->y, cross.y, 1.5);
      }
      EXPECT_EQ(ringed, 1);
    }
  }

  win32_testing::Installation installation_;
  std::unique_ptr<win32::Form> form_;
  HWND list_ = nullptr;
};

TEST_F(Win32TaskMap, CtrlMOpensTheMapWithEachMarkerOnItsCrossAfterAZoomAndADrag) {
  clickRace("a.fpl");
  EXPECT_EQ(mapWindow(), nullptr);
  pressCtrlM();
  HWND map = mapWindow();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(IsWindowVisible(map));
  EXPECT_EQ(textOf(map), "Task map: a.fpl");
  HWND view = mapView();
  ASSERT_NE(view, nullptr);
  // The drawing area fills the client area.
  RECT client{};
  RECT area{};
  GetClientRect(map, &client);
  GetClientRect(view, &area);
  EXPECT_EQ(area.right, client.right);
  EXPECT_EQ(area.bottom, client.bottom);
  EXPECT_EQ(win32_testing::placeOf(map, view).left, 0);
  EXPECT_EQ(win32_testing::placeOf(map, view).top, 0);

  const Image image = shown();
  const std::vector<Spot> crosses = spotsOf(image, kMarkedCross, 70 * ratio(), markerReach());
  ASSERT_EQ(crosses.size(), kMarkedTask.size()) << "every cross shows through its marker";
  std::multiset<std::uint32_t> colours;
  expectRingsOnCrosses(image, crosses, &colours);
  EXPECT_EQ(colours,
            (std::multiset<std::uint32_t>{shell::kMapStartColour, shell::kMapTurnpointColour,
                                          shell::kMapTurnpointColour, shell::kMapFinishColour}));

  // A notch out around (300, 250), then a drag by (-30, 20): the markers go with their crosses.
  wheelAt(300, 250, -WHEEL_DELTA);
  drag({400, 300}, {370, 320});
  const Image moved = shown();
  const std::vector<Spot> movedCrosses = spotsOf(moved, kMarkedCross, 70 * ratio(), markerReach());
  ASSERT_EQ(movedCrosses.size(), crosses.size());
  for (std::size_t i = 0; i < crosses.size(); ++i) {
    EXPECT_NEAR(movedCrosses[i].x, 300 + (crosses[i].x - 300) / 1.25 - 30, 1.5);
    EXPECT_NEAR(movedCrosses[i].y, 250 + (crosses[i].y - 250) / 1.25 + 20, 1.5);
  }
  expectRingsOnCrosses(moved, movedCrosses);

  // Ctrl+M again brings the same window forward, not a second one.
  pressCtrlM();
  EXPECT_EQ(mapWindow(), map);
  EXPECT_EQ(FindWindowExW(nullptr, map, win32::kTaskMapClass, nullptr), nullptr);
}

TEST_F(Win32TaskMap, TheRaceListsMenuOpensTheMapOfTheSelectedRace) {
  clickRace("b.fpl");
  const std::string entry = "Task map\tCtrl+M";
  const win32_testing::SeenMenu seen =
      win32_testing::openRaceListMenu(*form_, win32_testing::rowOfRace(list_, "b.fpl"), entry);
  ASSERT_NE(std::find(seen.entries.begin(), seen.entries.end(), entry), seen.entries.end());
  ASSERT_NE(mapWindow(), nullptr);
  EXPECT_TRUE(IsWindowVisible(mapWindow()));
  EXPECT_EQ(textOf(mapWindow()), "Task map: b.fpl");
}

TEST_F(Win32TaskMap, CtrlSSavesThePictureShownAndAFailureIsAWarning) {
  clickRace("a.fpl");
  pressCtrlM();
  ASSERT_NE(mapWindow(), nullptr);
  const fs::path file = fs::temp_directory_path() / "thermalog-map-test.png";
  fs::remove(file);
  SetEnvironmentVariableW(win32::kMapSavePathVariable, file.c_str());
  pressCtrl(mapView(), 'S');
  const std::optional<Image> saved = readPng(file);
  fs::remove(file);
  ASSERT_TRUE(saved.has_value()) << "Ctrl+S wrote no picture";
  const Image view = shown();
  EXPECT_EQ(saved->width, view.width);
  EXPECT_EQ(saved->height, view.height);
  EXPECT_TRUE(saved->pixels == view.pixels) << "the saved picture is not the one shown";
  EXPECT_EQ(spotsOf(*saved, kMarkedCross, 70 * ratio()).size(), kMarkedTask.size());

  // A folder that is not there: a warning tells where the map was not saved, and the pilot
  // closes it with its one button.
  const fs::path nowhere = fs::temp_directory_path() / "thermalog-no-such-folder" / "map.png";
  SetEnvironmentVariableW(win32::kMapSavePathVariable, nowhere.c_str());
  const win32_testing::DialogAnswer answer(IDOK);
  pressCtrl(mapView(), 'S');
  ASSERT_TRUE(answer.seen().has_value()) << "no warning";
  EXPECT_EQ(answer.seen()->title, "Thermalog3EN");
  EXPECT_EQ(answer.seen()->message,
            "The map could not be saved to " + win32::utf8(nowhere.wstring()));
  EXPECT_EQ(answer.seen()->buttons, (std::vector<std::pair<int, std::string>>{{IDOK, "OK"}}));
  EXPECT_NE(mapWindow(), nullptr);
}

TEST_F(Win32TaskMap, TheMapFollowsTheSelectionAndStopsOnceClosed) {
  clickRace("a.fpl");
  pressCtrlM();
  ASSERT_NE(mapWindow(), nullptr);
  const std::vector<Spot> finishes = spotsOf(shown(), shell::kMapFinishColour, 20 * ratio());
  ASSERT_EQ(finishes.size(), 1U);

  // b ends where a turns first, far to the east of a's finish.
  clickRace("b.fpl");
  EXPECT_EQ(textOf(mapWindow()), "Task map: b.fpl");
  const std::vector<Spot> moved = spotsOf(shown(), shell::kMapFinishColour, 20 * ratio());
  ASSERT_EQ(moved.size(), 1U);
  EXPECT_GT(moved.front().x - finishes.front().x, 100);

  SendMessageW(mapWindow(), WM_CLOSE, 0, 0);
  win32_testing::pumpFor(*form_, 50);
  EXPECT_EQ(mapWindow(), nullptr);
  EXPECT_FALSE(form_->shell().taskMap().isOpen());
  clickRace("a.fpl");
  EXPECT_EQ(mapWindow(), nullptr);
  pressCtrlM();
  ASSERT_NE(mapWindow(), nullptr);
  EXPECT_EQ(textOf(mapWindow()), "Task map: a.fpl");
}

TEST_F(Win32TaskMap, WithoutAPictureTheTaskIsDrawnOverAGrid) {
  clickRace("c.fpl");
  pressCtrlM();
  ASSERT_NE(mapWindow(), nullptr);
  const Image image = shown();
  EXPECT_TRUE(spotsOf(image, kMarkedCross, 70 * ratio(), markerReach()).empty())
      << "no picture, no crosses";
  const std::uint32_t base = GetSysColor(COLOR_WINDOW);
  const std::uint32_t background =
      (GetRValue(base) << 16) | (GetGValue(base) << 8) | GetBValue(base);
  int fullColumns = 0;
  for (int x = 0; x < image.width; ++x) {
    int other = 0;
    for (int y = 0; y < image.height; ++y)
      other += image.at(x, y) != background ? 1 : 0;
    fullColumns += other > image.height * 9 / 10 ? 1 : 0;
  }
  EXPECT_GE(fullColumns, 2) << "the grid's lines run through the view";
  int rings = 0;
  for (const std::uint32_t colour : kRoles)
    rings += int(spotsOf(image, colour, 20 * ratio()).size());
  EXPECT_GE(rings, 4) << "the task's markers stand over the grid";

  // The same task over its picture shows the picture in its place.
  clickRace("a.fpl");
  const Image pictured = shown();
  const auto land = std::count_if(pictured.pixels.begin(), pictured.pixels.end(),
                                  [](std::uint32_t pixel) { return alike(pixel, kMarkedLand, 2); });
  EXPECT_GT(land, std::ptrdiff_t(pictured.pixels.size() / 2));
}

}  // namespace
