// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// The logbook's window on Windows: its class, its controls and their events.
#include "win32/logbook_window.h"

#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "shell/texts.h"
#include "win32/wide.h"
#include "win32/window_object.h"

namespace win32 {

namespace {

// Runs the logbook as a window whose contents come from the shell. Events of its controls go to
// the shell through runGuarded, and showLogbook brings the shell's logbook back into the table,
// the totals and the chart. create registers the classes, builds and places the controls, and only
// then opens the logbook in the shell with this object. Both window procedures find the object
// through a link made at WM_NCCREATE and cut on destruction. A null window_ means the window is
// closed, which showLogbook, dispatch and the destructor test.
LogbookWindow* logbookOf(HWND window) {
  return windowObject<LogbookWindow>(window);
}

std::wstring word(shell::Text key) {
  return wide(shell::text(key));
}

std::wstring textOf(HWND control) {
  // One character more for the null that GetWindowTextW writes. The text is then cut to the count
  // actually copied, since the length asked for first may be larger.
  std::wstring text(std::size_t(GetWindowTextLengthW(control)) + 1, L'\0');
  text.resize(std::size_t(GetWindowTextW(control, text.data(), int(text.size()))));
  return text;
}

// The order is that of the combo box: entry 0 is no grouping, and entry n stands for
// shell::kLogbookGroupings[n - 1], so both lists must change together.
constexpr shell::Text kGroupWords[] = {
    shell::Text::LogbookGroupNone,  shell::Text::LogbookGroupYear,
    shell::Text::LogbookGroupMonth, shell::Text::LogbookGroupLandscape,
    shell::Text::LogbookGroupClass, shell::Text::LogbookGroupGlider,
    shell::Text::LogbookGroupTask,
};

bool registerClasses(HINSTANCE instance, WNDPROC window, WNDPROC chart) {
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  // The chart's class is registered before this one, so finding this one means that both are
  // there.
  if (GetClassInfoExW(instance, kLogbookClass, &known))
    return true;
  WNDCLASSEXW form{};
  form.cbSize = sizeof form;
  form.hInstance = instance;
  form.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  form.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  form.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  form.lpfnWndProc = chart;
  form.lpszClassName = kLogbookChartClass;
  // The chart is scaled to its area, so a change of size has to repaint the whole of it; the
  // window itself moves its children instead and gets no such style.
  form.style = CS_HREDRAW | CS_VREDRAW;
  if (RegisterClassExW(&form) == 0)
    return false;
  form.style = 0;
  form.lpfnWndProc = window;
  form.lpszClassName = kLogbookClass;
  return RegisterClassExW(&form) != 0;
}

}  // namespace

LogbookWindow::LogbookWindow(HINSTANCE instance, shell::Shell& shell,
                             std::function<void(std::size_t)> selectRaceRow,
                             std::function<void()> showTaskMap)
    : instance_(instance),
      shell_(shell),
      selectRaceRow_(std::move(selectRaceRow)),
      showTaskMap_(std::move(showTaskMap)) {}

LogbookWindow::~LogbookWindow() {
  if (window_ != nullptr) {
    shell_.closeLogbook();
    // The links are cut before DestroyWindow, so the WM_DESTROY it sends does not reach
    // handleMessage while the object is going away. That is why closeLogbook is called here as
    // well.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    SetWindowLongPtrW(chart_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  // The font goes last, because the controls use it until they are destroyed.
  if (font_ != nullptr)
    DeleteObject(font_);
}

bool LogbookWindow::create(HWND owner) {
  if (!registerClasses(instance_, &LogbookWindow::procedure, &LogbookWindow::chartProcedure))
    return false;
  const DWORD style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
  // The last argument carries this object to procedure at WM_NCCREATE. The size is provisional,
  // since the DPI is known only once the window exists.
  window_ = CreateWindowExW(WS_EX_CONTROLPARENT, kLogbookClass,
                            word(shell::Text::LogbookTitle).c_str(), style, CW_USEDEFAULT,
                            CW_USEDEFAULT, 100, 100, owner, nullptr, instance_, this);
  if (window_ == nullptr)
    return false;
  dpi_ = GetDpiForWindow(window_);
  // GetDpiForWindow gives 0 on failure; 96 then makes scaled return its units unchanged.
  if (dpi_ == 0)
    dpi_ = 96;
  createControls();
  // The designed size is that of the client area. Adding the frame moves left and top below zero,
  // so the window's size is taken from the differences.
  RECT frame{0, 0, scaled(780), scaled(560)};
  AdjustWindowRectExForDpi(&frame, style, FALSE, WS_EX_CONTROLPARENT, dpi_);
  SetWindowPos(window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  layOut();
  ShowWindow(window_, SW_SHOWNORMAL);
  // showLogbook needs the table, the totals and the chart, so the shell is handed this window only
  // after they have been made.
  shell_.runGuarded([this] { shell_.openLogbook(*this); });
  SetFocus(filter_);
  return true;
}

int LogbookWindow::scaled(int units) const {
  // Units are pixels at 96 DPI: 8 units at 144 DPI become 12 pixels.
  return MulDiv(units, int(dpi_), 96);
}

void LogbookWindow::createControls() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi_))
    font_ = CreateFontIndirectW(&metrics.lfMessageFont);
  // Controls start with no size and get their places from layOut. For a child window the menu
  // argument is its control ID, which WM_COMMAND and WM_NOTIFY report back.
  const auto make = [this](DWORD exStyle, const wchar_t* kind, const std::wstring& text,
                           DWORD style, int id) {
    HWND child =
        CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                        window_, reinterpret_cast<HMENU>(INT_PTR(id)), instance_, nullptr);
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return child;
  };
  // The order of creation is also the order in which Tab visits the controls.
  filter_ = make(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, kLogbookFilterId);
  SendMessageW(filter_, EM_SETCUEBANNER, TRUE,
               reinterpret_cast<LPARAM>(word(shell::Text::LogbookSearchHint).c_str()));
  fromLabel_ = make(0, WC_STATICW, word(shell::Text::LogbookFrom), SS_RIGHT | SS_CENTERIMAGE, -1);
  from_ = make(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, kLogbookFromId);
  toLabel_ = make(0, WC_STATICW, word(shell::Text::LogbookTo), SS_RIGHT | SS_CENTERIMAGE, -1);
  to_ = make(WS_EX_CLIENTEDGE, WC_EDITW, L"", WS_TABSTOP | ES_AUTOHSCROLL, kLogbookToId);
  for (HWND date : {from_, to_}) {
    SendMessageW(date, EM_SETCUEBANNER, TRUE,
                 reinterpret_cast<LPARAM>(word(shell::Text::LogbookAnyDate).c_str()));
    // Ten characters are the length datesChanged takes for a whole date.
    SendMessageW(date, EM_SETLIMITTEXT, 10, 0);
  }
  groupLabel_ =
      make(0, WC_STATICW, word(shell::Text::LogbookGroupBy), SS_RIGHT | SS_CENTERIMAGE, -1);
  group_ = make(0, WC_COMBOBOXW, L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, kLogbookGroupId);
  for (const shell::Text key : kGroupWords)
    SendMessageW(group_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(word(key).c_str()));
  SendMessageW(group_, CB_SETCURSEL, 0, 0);
  // With LVS_OWNERDATA the table stores a row count but no texts; it asks for each cell through
  // LVN_GETDISPINFOW.
  table_ = make(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                kLogbookTableId);
  ListView_SetExtendedListViewStyle(table_, LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
  totals_ = make(0, WC_STATICW, L"", SS_LEFT | SS_NOPREFIX, kLogbookTotalsId);
  // Made without the helper, which passes no creation parameter: chartProcedure needs this object
  // to draw.
  chart_ =
      CreateWindowExW(WS_EX_CLIENTEDGE, kLogbookChartClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                      window_, reinterpret_cast<HMENU>(INT_PTR(kLogbookChartId)), instance_, this);
}

void LogbookWindow::layOut() {
  RECT client{};
  GetClientRect(window_, &client);
  const int gap = scaled(8);
  const int line = scaled(23);
  const int width = int(client.right) - gap * 2;
  const int bottom = int(client.bottom);
  int x = gap;
  // Lays the top row from left to right: each call moves x on by the control's width and half a
  // gap, so the order of the calls is the order on screen.
  const auto place = [this, &x, gap, line](HWND control, int units) {
    MoveWindow(control, x, gap, scaled(units), line, TRUE);
    x += scaled(units) + gap / 2;
  };
  place(filter_, 250);
  place(fromLabel_, 40);
  place(from_, 90);
  place(toLabel_, 30);
  place(to_, 90);
  place(groupLabel_, 70);
  // The height of a drop-down combo box includes its open list, so the 200 units say how far it
  // may drop.
  MoveWindow(group_, x, gap, scaled(110), scaled(200), TRUE);
  const int top = gap * 2 + line;
  const int totalsHeight = scaled(36);
  // The chart takes two fifths of the space below the top row. In a client area 560 high at 96
  // DPI, top is 39 and 521 remain: the chart gets 208 and the table 521 - 208 - 36 - 24 = 253. The
  // minimums win in a low window.
  const int chartHeight = std::max(scaled(120), (bottom - top) * 2 / 5);
  const int tableHeight = std::max(scaled(60), bottom - top - chartHeight - totalsHeight - gap * 3);
  MoveWindow(table_, gap, top, width, tableHeight, TRUE);
  MoveWindow(totals_, gap, top + tableHeight + gap, width, totalsHeight, TRUE);
  MoveWindow(chart_, gap, top + tableHeight + totalsHeight + gap * 2, width, chartHeight, TRUE);
}

void LogbookWindow::showColumns() {
  const shell::Logbook& logbook = shell_.logbook();
  HWND header = ListView_GetHeader(table_);
  const int wanted = logbook.columnCount();
  const bool grouped = logbook.grouping().has_value();
  // Packs the column count and the grouping into one number: 9 columns give 18 ungrouped and 19
  // grouped. The columns are rebuilt only when it changes, so widths the user has dragged survive
  // a new filter or sort.
  const int kind = wanted * 2 + (grouped ? 1 : 0);
  if (kind != shownColumns_) {
    // The columns after a deleted one move down, so deleting number 0 again and again empties the
    // table.
    while (Header_GetItemCount(header) > 0)
      ListView_DeleteColumn(table_, 0);
    for (int column = 0; column < wanted; ++column) {
      std::wstring caption = wide(logbook.header(column));
      LVCOLUMNW item{};
      item.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
      item.fmt = logbook.numberColumn(column) ? LVCFMT_RIGHT : LVCFMT_LEFT;
      // The race's file name is the longest text of a row.
      const bool race = !grouped && column == 1;
      item.cx = scaled(logbook.numberColumn(column) ? 62 : race ? 170 : 110);
      item.pszText = caption.data();
      item.iSubItem = column;
      ListView_InsertColumn(table_, column, &item);
    }
    shownColumns_ = kind;
  }
  // The header's arrow shows the shell's order.
  for (int column = 0; column < Header_GetItemCount(header); ++column) {
    // Done on each call, outside the rebuild, because the order can change while the columns stay.
    // The format is read first so that the alignment is kept.
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    Header_GetItem(header, column, &item);
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    if (column == logbook.sortColumn())
      item.fmt |= logbook.sortAscending() ? HDF_SORTUP : HDF_SORTDOWN;
    Header_SetItem(header, column, &item);
  }
}

void LogbookWindow::showLogbook() {
  if (window_ == nullptr)
    return;
  const shell::Logbook& logbook = shell_.logbook();
  showColumns();
  // Row numbers may mean other entries after a filter or a sort, so selection and focus are
  // dropped instead of staying on a number.
  ListView_SetItemState(table_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  ListView_SetItemCountEx(table_, int(logbook.shownCount()), 0);
  InvalidateRect(table_, nullptr, TRUE);
  SetWindowTextW(totals_, wide(logbook.totalsText()).c_str());
  // paintChart fetches its data from the shell when it draws, so asking for a repaint is enough.
  InvalidateRect(chart_, nullptr, TRUE);
}

void LogbookWindow::selectRaceRow(std::size_t row) {
  selectRaceRow_(row);
}

void LogbookWindow::showTaskMap() {
  // The callback may be empty, and calling an empty std::function throws.
  if (showTaskMap_)
    showTaskMap_();
}

void LogbookWindow::datesChanged() {
  const std::string from = utf8(textOf(from_));
  const std::string to = utf8(textOf(to_));
  // A date half typed leaves its end open until it is whole.
  const auto whole = [](const std::string& date) {
    // Only the length is tested: seven characters go on as an empty string, while ten of whatever
    // kind reach the shell as typed.
    return date.size() == 10 ? date : std::string();
  };
  shell_.runGuarded(
      [this, &from, &to, &whole] { shell_.LogbookDatesChange(whole(from), whole(to)); });
}

// Returns true when the message has been used up, and the caller must then not dispatch it again.
bool LogbookWindow::dispatch(MSG& message) {
  if (window_ == nullptr)
    return false;
  if (message.message == WM_KEYDOWN && message.wParam == 'M' && GetKeyState(VK_CONTROL) < 0 &&
      (message.hwnd == window_ || IsChild(window_, message.hwnd))) {
    // Ctrl+M here opens the map of the logbook's current row, not of the main list's selection.
    const auto row = int(SendMessageW(table_, LVM_GETNEXTITEM, WPARAM(-1), LVNI_FOCUSED));
    if (row >= 0)
      shell_.runGuarded([this, row] { shell_.LogbookTaskMap(std::size_t(row)); });
    // The key is used up even without a current row.
    return true;
  }
  // Gives the window dialog keys such as Tab. IsDialogMessageW dispatches the messages it accepts
  // by itself.
  return IsDialogMessageW(window_, &message);
}

// The cell under the pointer, row and column, when the pointer is over the table's rows.
std::optional<std::pair<std::size_t, int>> LogbookWindow::cellAtPointer() const {
  LVHITTESTINFO hit{};
  GetCursorPos(&hit.pt);
  ScreenToClient(table_, &hit.pt);
  const auto row = int(SendMessageW(table_, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // LVHT_ONITEM joins several bits, and one of them is enough; away from the rows the hit test
  // returns -1.
  if (row < 0 || (hit.flags & LVHT_ONITEM) == 0)
    return std::nullopt;
  return std::pair{std::size_t(row), hit.iSubItem};
}

LRESULT CALLBACK LogbookWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    keepWindowObject(window, lParam);
    // Set before CreateWindowExW returns, because handleMessage passes window_ to DefWindowProcW
    // for the messages sent during creation.
    logbookOf(window)->window_ = window;
  }
  LogbookWindow* logbook = logbookOf(window);
  // Messages that come before WM_NCCREATE or after WM_DESTROY find no object and get the default
  // treatment.
  if (logbook == nullptr)
    return DefWindowProcW(window, message, wParam, lParam);
  return logbook->handleMessage(message, wParam, lParam);
}

LRESULT LogbookWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      // A size message can arrive while the window is being created, before there are controls to
      // place.
      if (table_ != nullptr)
        layOut();
      return 0;
    case WM_GETMINMAXINFO: {
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {scaled(640), scaled(400)};
      return 0;
    }
    case WM_DPICHANGED: {
      // The new DPI comes first, since scaled uses it for the widths and places that follow.
      dpi_ = HIWORD(wParam);
      takeSuggestedPlace(window_, lParam);
      // No column count gives -1, so showColumns rebuilds the columns at the new widths.
      shownColumns_ = -1;
      showColumns();
      layOut();
      return 0;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const int code = HIWORD(wParam);
      if (id == kLogbookFilterId && code == EN_CHANGE) {
        const std::string search = utf8(textOf(filter_));
        shell_.runGuarded([this, &search] { shell_.LogbookFilterChange(search); });
      } else if ((id == kLogbookFromId || id == kLogbookToId) && code == EN_CHANGE) {
        datesChanged();
      } else if (id == kLogbookGroupId && code == CBN_SELCHANGE) {
        const auto choice = int(SendMessageW(group_, CB_GETCURSEL, 0, 0));
        std::optional<races::LogbookGrouping> grouping;
        // Entry 0 and the -1 of an empty choice leave grouping without a value; entry 3 takes
        // kLogbookGroupings[2].
        if (choice > 0 && std::size_t(choice) <= std::size(shell::kLogbookGroupings))
          grouping = shell::kLogbookGroupings[choice - 1];
        shell_.runGuarded([this, grouping] { shell_.LogbookGroupChange(grouping); });
      }
      return 0;
    }
    case WM_NOTIFY:
      return handleNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_SETCURSOR:
      // The pointing hand over the cells a click opens the map from.
      if (reinterpret_cast<HWND>(wParam) == table_ && LOWORD(lParam) == HTCLIENT) {
        const auto cell = cellAtPointer();
        if (cell.has_value() && cell->second == shell_.logbook().taskMapColumn()) {
          SetCursor(LoadCursorW(nullptr, IDC_HAND));
          // TRUE ends the search for a cursor. Other places fall through to DefWindowProcW, which
          // sets the class's arrow.
          return TRUE;
        }
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      // The children still exist during WM_DESTROY, so the chart's link can be cut here too. Later
      // messages then go to DefWindowProcW, and the null window_ keeps the destructor from
      // destroying the window again.
      shell_.closeLogbook();
      SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
      SetWindowLongPtrW(chart_, GWLP_USERDATA, 0);
      window_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT LogbookWindow::handleNotify(NMHDR& header) {
  if (int(header.idFrom) != kLogbookTableId)
    return 0;
  switch (header.code) {
    case LVN_GETDISPINFOW: {
      auto& cell = reinterpret_cast<NMLVDISPINFOW&>(header);
      if ((cell.item.mask & LVIF_TEXT) == 0)
        return 0;
      const shell::Logbook& logbook = shell_.logbook();
      // The list view reads the text after this handler has returned, so it lives in a member and
      // not in a local; each request replaces the last. A cell out of range is answered with an
      // empty text.
      cell_.clear();
      if (cell.item.iItem >= 0 && std::size_t(cell.item.iItem) < logbook.shownCount() &&
          cell.item.iSubItem < logbook.columnCount())
        cell_ = wide(logbook.cellText(std::size_t(cell.item.iItem), cell.item.iSubItem));
      cell.item.pszText = cell_.data();
      return 0;
    }
    case LVN_COLUMNCLICK: {
      const int column = reinterpret_cast<const NMLISTVIEW&>(header).iSubItem;
      shell_.runGuarded([this, column] { shell_.LogbookColumnClick(column); });
      return 0;
    }
    case NM_CLICK: {
      const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
      const int row = click.iItem;
      const int column = click.iSubItem;
      // A click beside the rows arrives with iItem -1.
      if (row >= 0)
        shell_.runGuarded(
            [this, row, column] { shell_.LogbookCellClick(std::size_t(row), column); });
      return 0;
    }
    // The first press of a double-click has already sent NM_CLICK, so LogbookCellClick runs before
    // LogbookDblClick for the same row.
    case NM_DBLCLK: {
      const int row = reinterpret_cast<const NMITEMACTIVATE&>(header).iItem;
      if (row >= 0)
        shell_.runGuarded([this, row] { shell_.LogbookDblClick(std::size_t(row)); });
      return 0;
    }
    default:
      return 0;
  }
}

LRESULT CALLBACK LogbookWindow::chartProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  if (message == WM_NCCREATE) {
    keepWindowObject(window, lParam);
  }
  const LogbookWindow* logbook = logbookOf(window);
  // Reports the background as erased, because paintChart fills the whole area itself.
  if (message == WM_ERASEBKGND)
    return 1;
  // Here the sender supplies the device context in wParam, so the chart is drawn straight into it
  // without BeginPaint.
  if (message == WM_PRINTCLIENT && logbook != nullptr) {
    RECT area{};
    GetClientRect(window, &area);
    logbook->paintChart(reinterpret_cast<HDC>(wParam), area);
    return 0;
  }
  // Without an object the message goes on to DefWindowProcW, which validates the area; otherwise
  // WM_PAINT would keep coming.
  if (message == WM_PAINT && logbook != nullptr) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    RECT area{};
    GetClientRect(window, &area);
    // Drawn off screen first: a keystroke in the filter redraws it without a flicker.
    HDC buffer = CreateCompatibleDC(dc);
    // Made to match the window's device context, not the buffer's: a new memory context holds a
    // monochrome bitmap, and the chart would lose its colours.
    HBITMAP bitmap = CreateCompatibleBitmap(dc, area.right, area.bottom);
    HGDIOBJ old = SelectObject(buffer, bitmap);
    logbook->paintChart(buffer, area);
    BitBlt(dc, 0, 0, area.right, area.bottom, buffer, 0, 0, SRCCOPY);
    // The bitmap must be out of the buffer before it is deleted.
    SelectObject(buffer, old);
    DeleteObject(bitmap);
    DeleteDC(buffer);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
