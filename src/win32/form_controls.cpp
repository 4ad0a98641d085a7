// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The window's controls at their designed places, scaled by the window's DPI: their creation,
// faces, tooltips, the scrolling client area and the fit to the screen.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <algorithm>

#include "shell/texts.h"
#include "win32/drawn_controls.h"
#include "win32/form.h"
#include "win32/layout.h"
#include "win32/wide.h"

namespace win32 {

namespace {

using layout::Design;
using layout::Face;
using layout::Kind;

// The designed client area, in 96-dpi units.
constexpr SIZE kDesignedClient{shell::layout::kClientWidth, shell::layout::kClientHeight};
constexpr int kStatusHeight = 23;
// The canvas carries everything but the status bar, so its height is the client's less those 23
// units. updateScrollBars and scrollTo both measure the content by it.
constexpr int kCanvasHeight = kDesignedClient.cy - kStatusHeight;

// Gives a text of the shell, looked up by its key, as the wide string the system's calls take.
std::wstring words(shell::Text key) {
  return wide(shell::text(key));
}

// The panels' texts break their lines as the system's edit control wants them.
std::wstring withCrLf(std::wstring_view text) {
  std::wstring out;
  // The extra sixteenth is room for the added returns. A text with more line breaks only makes the
  // string grow again.
  out.reserve(text.size() + text.size() / 16);
  for (wchar_t c : text) {
    if (c == L'\n')
      out += L'\r';
    // Returns already in the text are dropped, because each line feed brings its own: "a\nb" and
    // "a\r\nb" both come out as "a\r\nb", and never with a doubled return.
    if (c != L'\r')
      out += c;
  }
  return out;
}

// Builds the window style from the design's flags and kind. The bits after the common ones belong
// to one window class, so each case here has to agree with the class that classOf gives for the
// same kind.
DWORD styleOf(const Design& design) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (!(design.flags & layout::Hidden))
    style |= WS_VISIBLE;
  if (design.flags & layout::Disabled)
    style |= WS_DISABLED;
  switch (design.kind) {
    case Kind::Label:
      // SS_NOPREFIX shows an ampersand as itself. Without SS_NOTIFY a static control lets the
      // mouse through to its parent, and its tooltip would never see the pointer.
      return style | SS_LEFT | SS_NOPREFIX | SS_NOTIFY;
    case Kind::Picture:
    case Kind::Indicator:
      // A picture or indicator with the Button flag is a real button, so it takes the focus and
      // the keyboard. classOf makes the same test; if the two differed, a button's style bits
      // would reach a static control, where they mean something else.
      if (design.flags & layout::Button)
        return style | WS_TABSTOP | BS_OWNERDRAW;
      return style | SS_OWNERDRAW | SS_NOTIFY;
    case Kind::Text:
      // ES_NOHIDESEL keeps the selection visible while another control has the focus.
      style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | WS_TABSTOP;
      if (design.flags & layout::ReadOnly)
        style |= ES_READONLY;
      // A panel on the background gets neither scroll bar nor border, so it reads as part of the
      // window.
      if (!(design.flags & layout::OnBackground))
        style |= WS_VSCROLL | WS_BORDER;
      return style;
    case Kind::List:
      style |= WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
      // With LVS_OWNERDATA the race list stores no texts: it asks for each cell and for each
      // search by a notification, which handleNotify answers. The style has to be there at
      // creation, as a list can't be switched to it later.
      return design.control == shell::Control::ListFiles ? style | LVS_OWNERDATA : style;
    case Kind::Group:
      return style | BS_GROUPBOX;
    case Kind::Field:
      return style | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    case Kind::Bar:
      return style | PBS_VERTICAL;
    case Kind::Status:
      // These keep the status bar from placing and sizing itself at its parent's foot, so the
      // place it is given from outside holds.
      return style | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
  }
  return style;
}

const wchar_t* classOf(const Design& design) {
  switch (design.kind) {
    case Kind::Label:
      return L"STATIC";
    case Kind::Picture:
    case Kind::Indicator:
      return design.flags & layout::Button ? L"BUTTON" : L"STATIC";
    case Kind::Text:
    case Kind::Field:
      return L"EDIT";
    case Kind::List:
      return WC_LISTVIEWW;
    case Kind::Group:
      return L"BUTTON";
    case Kind::Bar:
      return PROGRESS_CLASSW;
    case Kind::Status:
      return STATUSCLASSNAMEW;
  }
  return L"STATIC";
}

std::wstring initialText(const Design& design) {
  // An indicator's words are its name and its state, joined by a colon. Before any check has run,
  // the state is "not checked".
  if (design.kind == Kind::Indicator)
    return words(layout::stateName(design)) + L": " + words(shell::Text::IndicatorNotChecked);
  // A picture's window text names it for screen readers; the other controls' is what they show.
  if (design.kind == Kind::Picture)
    return words(*design.name);
  if (!design.text)
    return {};
  // Only the multiline panels need the returns; the other kinds take their text unchanged.
  return design.kind == Kind::Text ? withCrLf(words(*design.text)) : words(*design.text);
}

}  // namespace

// Turns 96-dpi units into pixels at the window's DPI. MulDiv rounds to the nearest pixel: 23 units
// at 144 dpi are 34.5 and become 35. Two lengths scaled apart can therefore differ by a pixel from
// their sum scaled at once.
int Form::scaled(int units) const {
  return MulDiv(units, int(dpi_), 96);
}

// Creates the controls once, all with no size; layOut gives them place, size and font later and
// can be repeated. The tab order and the tooltips come last, because they need the handles made in
// the loop.
void Form::createControls() {
  for (const Design& design : layout::designs()) {
    const int id = layout::idOf(design);
    // The status bar stays at the window's foot, out of the scrolling part.
    HWND parent = design.kind == Kind::Status ? window_ : canvas_;
    // WS_EX_TRANSPARENT has the group box painted after the siblings beneath it, so that its area
    // does not cover the radio buttons.
    const DWORD extended = design.kind == Kind::Group ? WS_EX_TRANSPARENT
                           : (design.kind == Kind::Text && !(design.flags & layout::OnBackground))
                               ? WS_EX_CLIENTEDGE
                               : 0;
    // For a child window the menu argument carries the control's id, the one handleCommand
    // receives. WS_BORDER is masked off here, since the panels and lists show the sunken client
    // edge in its place.
    HWND child = CreateWindowExW(extended, classOf(design), initialText(design).c_str(),
                                 styleOf(design) & ~WS_BORDER, 0, 0, 0, 0, parent,
                                 reinterpret_cast<HMENU>(INT_PTR(id)), instance_, nullptr);
    // The slot is the id less kFirstControlId. layOut and addTooltips find the handle by the same
    // sum.
    controls_[std::size_t(id - kFirstControlId)] = child;
    if (design.kind == Kind::List) {
      const DWORD listExtended = LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER;
      // The first value is a mask and the second the new bits, so other extended list styles stay
      // as they are.
      SendMessageW(child, LVM_SETEXTENDEDLISTVIEWSTYLE, listExtended, listExtended);
      SetWindowLongPtrW(child, GWL_EXSTYLE,
                        GetWindowLongPtrW(child, GWL_EXSTYLE) | WS_EX_CLIENTEDGE);
      createListColumns(child, design.control == shell::Control::ListFiles);
    } else if (design.kind == Kind::Group) {
      const auto items = shell::layout::copyChoices();
      for (std::size_t i = 0; i < copyItems_.size(); ++i) {
        // WS_GROUP on the first item opens the radio group, within which the arrow keys move and
        // checking one item clears the other.
        const DWORD first = i == 0 ? WS_GROUP : 0;
        // The ids count up from kCopyToDefaultId, so kCopyToUserId, which handleCommand expects
        // from the second item, has to be the number after it.
        copyItems_[i] = CreateWindowExW(
            0, L"BUTTON", words(items[i]).c_str(),
            WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | first, 0, 0, 0, 0, canvas_,
            reinterpret_cast<HMENU>(INT_PTR(kCopyToDefaultId + int(i))), instance_, nullptr);
      }
      // One item is checked from the start. Setting the check by message raises no BN_CLICKED, so
      // handleCommand does not take it for the user's choice.
      SendMessageW(copyItems_[0], BM_SETCHECK, BST_CHECKED, 0);
      drawGroupCaptionWhole(child);
    } else if (design.kind == Kind::Field) {
      // The edit field takes any length of path.
      SendMessageW(child, EM_SETLIMITTEXT, 0, 0);
      // Drawn as a push button with an ellipsis; its window text names it for screen readers.
      browse_ =
          CreateWindowExW(0, L"BUTTON", words(shell::Text::NameBrowse).c_str(),
                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0, canvas_,
                          reinterpret_cast<HMENU>(INT_PTR(kBrowseId)), instance_, nullptr);
    } else if (design.kind == Kind::Bar) {
      fillFromTheTop(child);
      SendMessageW(child, PBM_SETRANGE32, 0, 100);
      SendMessageW(child, PBM_SETPOS, 0, 0);
    } else if (design.kind == Kind::Status) {
      // Leaves the one-text mode, so that the bar shows the parts which layOut sets.
      SendMessageW(child, SB_SIMPLE, FALSE, 0);
    }
  }
  // The tab order is the layout's: the race list, the trace, the turnpoints, the copy choice,
  // the instructions, the folder field and its browse button, the picture buttons, the results.
  const HWND order[] = {control(shell::Control::ListFiles),
                        control(shell::Control::Memo1),
                        control(shell::Control::Memo2),
                        copyItems_[0],
                        copyItems_[1],
                        control(shell::Control::Memo3),
                        control(shell::Control::CondorPath),
                        browse_,
                        control(shell::Control::Image4),
                        control(shell::Control::onCC),
                        control(shell::Control::Image1),
                        control(shell::Control::ListClass)};
  // Tab follows the order of the sibling windows from top to bottom. The first control goes to the
  // top and each next one directly behind the one before, so controls not named here end up below
  // them all.
  HWND previous = HWND_TOP;
  for (HWND next : order) {
    SetWindowPos(next, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = next;
  }
  addTooltips();
}

// Makes all faces anew for the current DPI. The old fonts are deleted first, while controls may
// still hold their handles, so the new ones must be handed out straight afterwards, as layOut
// does.
void Form::makeFonts() {
  for (HFONT& font : fonts_) {
    if (font != nullptr)
      DeleteObject(font);
    font = nullptr;
  }
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  // The metrics come already scaled for dpi_, so their font height must not go through scaled()
  // again.
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_);
  const LOGFONTW desktop = metrics.lfMessageFont;
  const auto make = [this, &desktop](int pixels, int weight, bool italic, const wchar_t* face) {
    LOGFONTW font = desktop;
    // A negative height means the size of the characters without the line's inner spacing: 12
    // units at 144 dpi give -18. Zero pixels keep the height that came with the metrics.
    if (pixels != 0)
      font.lfHeight = -scaled(pixels);
    font.lfWidth = 0;
    font.lfWeight = weight;
    font.lfItalic = italic ? TRUE : FALSE;
    font.lfQuality = CLEARTYPE_QUALITY;
    // A named face drops the character set and pitch taken from the desktop's font, which could
    // otherwise lead the system to choose another face than the one named.
    if (face != nullptr) {
      lstrcpynW(font.lfFaceName, face, LF_FACESIZE);
      font.lfCharSet = DEFAULT_CHARSET;
      font.lfPitchAndFamily = 0;
    }
    return CreateFontIndirectW(&font);
  };
  // Labels, radio buttons and the status bar take the design's pixel size in the desktop's face;
  // the text panels keep the desktop's size.
  fonts_[std::size_t(Face::Window)] = make(12, FW_NORMAL, false, nullptr);
  fonts_[std::size_t(Face::Heading)] = make(16, FW_BOLD, false, nullptr);
  fonts_[std::size_t(Face::Title)] = make(33, FW_BOLD, true, nullptr);
  fonts_[std::size_t(Face::Note)] = make(11, FW_NORMAL, false, nullptr);
  fonts_[std::size_t(Face::Bold)] = make(12, FW_BOLD, false, nullptr);
  fonts_[std::size_t(Face::RaceList)] = make(13, FW_NORMAL, false, L"Calibri");
  fonts_[std::size_t(Face::Digit)] = make(48, FW_BOLD, true, L"Arial Black");
  fonts_[std::size_t(Face::FixedPitch)] = make(13, FW_NORMAL, false, L"Courier New");
  fonts_[std::size_t(Face::Desktop)] = make(0, desktop.lfWeight, false, nullptr);
}

// An id without a design, such as one of the radio items, gets the Window face.
HFONT Form::fontOf(int id) const {
  const Design* design = layout::designOf(id);
  return fonts_[std::size_t(design != nullptr ? design->face : Face::Window)];
}

// Fits a label to its text, so it has to run after the label has its font. Lines break only where
// the text does. An empty text is measured as one space, which keeps the height of a line.
void Form::sizeLabel(HWND label) {
  HDC dc = GetDC(label);
  // A fresh device context has the system's default font, so the label's own is selected for
  // measuring, and the former one put back before the release.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  const std::wstring text = windowText(label);
  RECT box{0, 0, 0, 0};
  DrawTextW(dc, text.empty() ? L" " : text.c_str(), -1, &box, DT_CALCRECT | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(label, dc);
  SetWindowPos(label, nullptr, 0, 0, box.right - box.left, box.bottom - box.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(label, nullptr, TRUE);
}

// Places everything from the design's units and never from the present sizes, so that repeated
// calls do not add up rounding errors. Fonts and pictures are renewed first, because the loop
// hands the fonts out and labels are measured with them.
void Form::layOut() {
  makeFonts();
  pictures_.load(dpi_);
  for (const Design& design : layout::designs()) {
    const int id = layout::idOf(design);
    HWND child = controls_[std::size_t(id - kFirstControlId)];
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(id)), FALSE);
    const layout::Box box = design.box;
    int width = scaled(box.width);
    // The field and its browse button share one designed box: the field gives up kBrowseWidth on
    // the right, and the button is put there below.
    if (design.kind == Kind::Field)
      width = scaled(box.width - layout::kBrowseWidth);
    SetWindowPos(child, nullptr, scaled(box.x), scaled(box.y), width, scaled(box.height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (design.kind == Kind::Label && box.sizesItself())
      sizeLabel(child);
    if (design.kind == Kind::Group) {
      // The items share the box below its caption, one above the other.
      const int top = scaled(box.y + 16);
      // Two items share the height between the caption and a 4-unit margin at the foot. At 96 dpi,
      // a box at 100 with height 60 has its top at 116 and items of (160 - 116 - 4) / 2 = 20,
      // placed at 116 and 136.
      const int itemHeight = (scaled(box.y + box.height) - top - scaled(4)) / 2;
      for (std::size_t i = 0; i < copyItems_.size(); ++i) {
        SendMessageW(copyItems_[i], WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonts_[std::size_t(Face::Window)]), FALSE);
        SetWindowPos(copyItems_[i], nullptr, scaled(box.x + 8), top + int(i) * itemHeight,
                     scaled(box.width - 16), itemHeight, SWP_NOZORDER | SWP_NOACTIVATE);
      }
    } else if (design.kind == Kind::Field) {
      SendMessageW(browse_, WM_SETFONT, reinterpret_cast<WPARAM>(fontOf(id)), FALSE);
      SetWindowPos(browse_, nullptr, scaled(box.x + box.width - layout::kBrowseWidth),
                   scaled(box.y), scaled(layout::kBrowseWidth), scaled(box.height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (design.kind == Kind::Status) {
      // The numbers are the right edges of the parts; -1 runs the last one to the end of the bar.
      const int parts[] = {scaled(layout::kStatusFirstPart), -1};
      SendMessageW(child, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    } else if (design.kind == Kind::List) {
      const auto columns = layout::columnsOf(design);
      for (std::size_t i = 0; i < columns.size(); ++i)
        SendMessageW(child, LVM_SETCOLUMNWIDTH, i, scaled(columns[i].width));
    }
  }
  // The header of the race list in the list's own face.
  applyColours();
  RECT client;
  GetClientRect(window_, &client);
  // New fonts and places need not change the window's size, and then the system sends no WM_SIZE.
  // Sending it here has the size handled in any case.
  SendMessageW(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  InvalidateRect(window_, nullptr, TRUE);
}

void Form::addTooltips() {
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
  // Hints run over several lines, as written.
  SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, 600);
  const auto add = [this](HWND tool, const std::wstring& text) {
    TOOLINFOW info{};
    info.cbSize = sizeof info;
    // TTF_IDISHWND says that uId is a window and not a number. TTF_SUBCLASS lets the tooltip watch
    // that window's mouse messages itself, so the form need not relay them.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = canvas_;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = const_cast<wchar_t*>(text.c_str());
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  };
  for (const Design& design : layout::designs()) {
    if (!design.hint)
      continue;
    const std::wstring hint = wide(layout::hintText(*design.hint));
    add(controls_[std::size_t(layout::idOf(design) - kFirstControlId)], hint);
    if (design.kind == Kind::Field)
      add(browse_, hint);
    // The radio items are windows of their own over the group box, so the box's tip would not
    // appear above them; each gets the same hint.
    if (design.kind == Kind::Group) {
      for (HWND item : copyItems_)
        add(item, hint);
    }
  }
}

// Sizes the window from the designed client area plus its frame, since SetWindowPos takes outer
// sizes, and moves it only as far as needed to lie within the free area.
void Form::fitToScreen() {
  const DWORD style = DWORD(GetWindowLongPtrW(window_, GWL_STYLE));
  RECT frame{0, 0, scaled(kDesignedClient.cx), scaled(kDesignedClient.cy)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, 0, dpi_);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  RECT now;
  GetWindowRect(window_, &now);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // The nearest monitor is taken, so there is an area to fit into even when the window lies
  // outside every screen.
  GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST), &monitor);
  const RECT area = monitor.rcWork;
  // The designed size where it fits; else no larger than the screen's free area, and the client
  // area scrolls.
  const int shownWidth = std::min(width, int(area.right - area.left));
  const int shownHeight = std::min(height, int(area.bottom - area.top));
  // The shown size never exceeds the area, so the upper bound can't fall below the lower, which
  // std::clamp requires. With an area from 0 to 1920 and a width of 1000, a left edge at 1500
  // moves to 920.
  const int x = std::clamp(int(now.left), int(area.left), int(area.right) - shownWidth);
  const int y = std::clamp(int(now.top), int(area.top), int(area.bottom) - shownHeight);
  SetWindowPos(window_, nullptr, x, y, shownWidth, shownHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::updateScrollBars() {
  // Which bars are needed is found from the whole area, so that one bar's room taken from the
  // other's page does not leave a bar where nothing scrolls.
  RECT whole;
  // The window's rectangle includes the bars, unlike the client's, so the result does not depend
  // on which bars are showing now.
  GetWindowRect(scroller_, &whole);
  const int contentWidth = scaled(kDesignedClient.cx);
  const int contentHeight = scaled(kCanvasHeight);
  const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpi_);
  const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpi_);
  int width = whole.right - whole.left;
  int height = whole.bottom - whole.top;
  bool vertical = contentHeight > height;
  const bool horizontal = contentWidth > width - (vertical ? barWidth : 0);
  // A horizontal bar takes height and may call for the vertical one. With content of 1000 by 700
  // and bars of 17, an area of 990 by 710 needs the horizontal bar, which leaves 693, less than
  // 700, so both show. At 990 by 720, 703 are left and one bar is enough.
  vertical = vertical || (horizontal && contentHeight > height - barHeight);
  width -= vertical ? barWidth : 0;
  height -= horizontal ? barHeight : 0;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_RANGE | SIF_PAGE;
  info.nMin = 0;
  // The range includes its last value, hence the -1: a page as large as the content then covers
  // the whole range, and the system hides the bar.
  info.nMax = contentWidth - 1;
  info.nPage = UINT(std::max(0, width));
  SetScrollInfo(scroller_, SB_HORZ, &info, TRUE);
  info.nMax = contentHeight - 1;
  info.nPage = UINT(std::max(0, height));
  SetScrollInfo(scroller_, SB_VERT, &info, TRUE);
  // A larger area leaves less to scroll, so the old position is pulled back: with content of 700
  // and a height now 500, an offset of 300 becomes 200. Content that fits goes to 0.
  scrollTo(std::clamp(int(scroll_.x), 0, std::max(0, contentWidth - width)),
           std::clamp(int(scroll_.y), 0, std::max(0, contentHeight - height)));
}

// Takes the offsets as given, so the caller has to keep them in range, as updateScrollBars does.
// Both bars and the canvas are set together here and so agree with scroll_.
void Form::scrollTo(int x, int y) {
  scroll_ = {x, y};
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_POS;
  info.nPos = x;
  SetScrollInfo(scroller_, SB_HORZ, &info, TRUE);
  info.nPos = y;
  SetScrollInfo(scroller_, SB_VERT, &info, TRUE);
  // Scrolling moves the whole canvas up and left within the scroller, and its controls go with it.
  // Its size is set again too, which brings it to a changed DPI.
  SetWindowPos(canvas_, nullptr, -x, -y, scaled(kDesignedClient.cx), scaled(kCanvasHeight),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace win32
