// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// What the shell asks of the window: texts, lines, lights, visibility and states of named
// controls, the results, the questions, the browser, the timer and the pending events.
#include <windows.h>
// windows.h before the headers that build on it.
#include <commctrl.h>
#include <shellapi.h>

#include "shell/texts.h"
#include "win32/dialogs.h"
#include "win32/form.h"
#include "win32/layout.h"
#include "win32/wide.h"

namespace win32 {

namespace {

// An edit control breaks its lines at CR LF.
std::wstring panelText(const std::vector<std::string>& lines) {
  std::wstring text;
  // The break goes before each line but the first, so none trails, and an empty list gives an
  // empty text.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0)
      text += L"\r\n";
    text += wide(lines[i]);
  }
  return text;
}

std::wstring lightWords(env::Light light) {
  switch (light) {
    case env::Light::Ok:
      return wide(shell::text(shell::Text::IndicatorOk));
    case env::Light::Missing:
      return wide(shell::text(shell::Text::IndicatorMissing));
    case env::Light::Blank:
      break;
  }
  // Blank arrives here, as would a value outside the enumerators, so each path returns a text.
  return wide(shell::text(shell::Text::IndicatorNotChecked));
}

// The dialogs' button IDs, which other programs press them by.
constexpr int kYesId = 6;
constexpr int kNoId = 7;
constexpr int kContinueId = 11;
constexpr int kQuitId = 3;

}  // namespace

void Form::appendTraceLine(const std::string& line) {
  HWND trace = control(shell::Control::Memo1);
  if (trace == nullptr)
    return;
  const int end = GetWindowTextLengthW(trace);
  // The break leads the new line instead of ending it, and is left out while the control is empty,
  // so no blank line opens or closes the trace.
  const std::wstring text = (end > 0 ? L"\r\n" : L"") + wide(line);
  // An empty selection at the end makes EM_REPLACESEL insert there instead of replacing text; its
  // FALSE keeps the insertion out of the undo buffer.
  SendMessageW(trace, EM_SETSEL, end, end);
  SendMessageW(trace, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Form::reportError(const std::string& text) {
  const int answer =
      askWithButtons(window_, wide(kApplicationTitle), wide(text), MAKEINTRESOURCEW(32513),
                     {{kContinueId, wide(shell::text(shell::Text::ReportContinue))},
                      {kQuitId, wide(shell::text(shell::Text::ReportQuit))}},
                     kContinueId, kContinueId);
  // An answer other than kQuitId lets the program go on. DestroyWindow sends WM_DESTROY before it
  // returns, so the caller resumes with the window already torn down.
  if (answer == kQuitId && window_ != nullptr) {
    DestroyWindow(window_);
  }
}

void Form::runPendingEvents() {
  MSG message;
  // Takes what is waiting for the thread's windows and ends when the queue is empty, without
  // blocking. Handlers run inside dispatch, so a caller must expect its state to have changed when
  // this returns.
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // The loop that waits for it ends the program: it must still see it.
      PostQuitMessage(int(message.wParam));
      // Another pass would take the reposted WM_QUIT off the queue again, and the loop would not
      // end.
      return;
    }
    dispatch(message);
  }
}

void Form::setText(shell::Control name, const std::string& text) {
  // The status panels are numbered parts of a status bar, reached by SB_SETTEXTW with a part
  // number, so they are dealt with before the path that sets a whole window's text.
  if (name == shell::Control::StatusPanel0 || name == shell::Control::StatusPanel1) {
    const int part = name == shell::Control::StatusPanel0 ? 0 : 1;
    // SBT_NOTABPARSING: a tab in a file's name is shown, not taken for an alignment.
    SendMessageW(control(name), SB_SETTEXTW, WPARAM(part | SBT_NOTABPARSING),
                 reinterpret_cast<LPARAM>(wide(text).c_str()));
    return;
  }
  HWND child = control(name);
  if (child == nullptr)
    return;
  const layout::Design* design = layout::designOf(GetDlgCtrlID(child));
  // Text controls go through setLines as one line; breaks already inside the text are passed on as
  // they are.
  if (design != nullptr && design->kind == layout::Kind::Text) {
    setLines(name, {text});
    return;
  }
  SetWindowTextW(child, wide(text).c_str());
  // sizeLabel is given only the window, so the new text has to be in place before the call.
  if (design != nullptr && design->kind == layout::Kind::Label && design->box.sizesItself())
    sizeLabel(child);
}

void Form::setLines(shell::Control name, const std::vector<std::string>& lines) {
  if (HWND panel = control(name))
    SetWindowTextW(panel, panelText(lines).c_str());
}

void Form::setShown(shell::Control name, bool shown) {
  // SW_SHOWNA shows the control without activating it.
  if (HWND child = control(name))
    ShowWindow(child, shown ? SW_SHOWNA : SW_HIDE);
}

bool Form::isShown(shell::Control name) const {
  HWND child = control(name);
  // Reads the control's own style bit. IsWindowVisible would also ask the parents and answer false
  // while the form itself is hidden.
  return child != nullptr && (GetWindowLongPtrW(child, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Form::setLight(shell::Control name, env::Light light) {
  HWND indicator = control(name);
  const layout::Design* design = layout::designOf(controlId(name));
  // The kind is checked before lights_ is written, so a name that is no indicator cannot change a
  // slot.
  if (indicator == nullptr || design == nullptr || design->kind != layout::Kind::Indicator)
    return;
  // drawItem picks the picture from this slot through pictureOf, using the same distance from
  // kFirstControlId, so the repaint asked for below shows the new state.
  lights_[std::size_t(controlId(name) - kFirstControlId)] = light;
  // The window text says the state with the picture, for screen readers.
  const std::wstring said =
      wide(shell::text(layout::stateName(*design))) + L": " + lightWords(light);
  SetWindowTextW(indicator, said.c_str());
  InvalidateRect(indicator, nullptr, TRUE);
}

void Form::showTaskLength(const std::string& text) {
  // Beside the turnpoint lines, never among them: the panel's tooltip.
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = canvas_;
  info.uId = reinterpret_cast<UINT_PTR>(control(shell::Control::Memo2));
  const std::wstring shown = wide(text);
  // A zero answer means the tooltip has no tool for this panel yet: the first call adds it, and
  // later ones replace its text.
  if (SendMessageW(tooltips_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) == 0) {
    // TTF_IDISHWND marks uId as a window handle, and TTF_SUBCLASS lets the tooltip follow that
    // window's mouse messages by itself.
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.lpszText = const_cast<wchar_t*>(shown.c_str());
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    return;
  }
  info.lpszText = const_cast<wchar_t*>(shown.c_str());
  SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

void Form::showStandings(const std::optional<races::Standings>& standings,
                         std::optional<std::size_t> ownRow) {
  HWND list = control(shell::Control::ListClass);
  ShowWindow(list, SW_SHOWNA);
  // Emptied before the test, so the rows of an earlier race go even when there are no standings to
  // show.
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  if (!standings)
    return;
  int index = 0;
  // Column 0 is the captionless one; the standing's texts follow it.
  const auto addRow = [list, &index](const std::vector<std::string>& cells) {
    // The row must exist before its other columns can be set. cells[0] goes to subitem 1, cells[1]
    // to subitem 2, and index moves on once the row is complete.
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<wchar_t*>(L"");
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (std::size_t column = 0; column < cells.size(); ++column) {
      // A copy, because pszText takes a writable pointer; it lives until SendMessageW returns, and
      // the list view keeps its own text.
      std::wstring cell = wide(cells[column]);
      LVITEMW sub{};
      sub.iSubItem = int(column) + 1;
      sub.pszText = cell.data();
      SendMessageW(list, LVM_SETITEMTEXTW, WPARAM(index), reinterpret_cast<LPARAM>(&sub));
    }
    ++index;
  };
  // Painting is held back while the rows go in. It must be switched on again, so nothing may
  // return between the two messages.
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  for (const races::ResultsRowTexts& row : standings->rows)
    addRow(std::vector<std::string>(row.begin(), row.end()));
  if (standings->cut())
    addRow({std::string(races::kStandingsCut)});
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  // ownRow serves directly as the list's index: rows go in from 0 in the order of standings->rows,
  // and the line that marks a cut table comes after them.
  if (ownRow) {
    // The pilot's own line brought into sight and marked.
    LVITEMW own{};
    own.stateMask = own.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list, LVM_SETITEMSTATE, WPARAM(*ownRow), reinterpret_cast<LPARAM>(&own));
    SendMessageW(list, LVM_ENSUREVISIBLE, WPARAM(*ownRow), FALSE);
  }
}

void Form::clearStandings() {
  SendMessageW(control(shell::Control::ListClass), LVM_DELETEALLITEMS, 0, 0);
}

int Form::copyTargetChoice() const {
  for (std::size_t i = 0; i < copyItems_.size(); ++i) {
    if (SendMessageW(copyItems_[i], BM_GETCHECK, 0, 0) == BST_CHECKED)
      return int(i);
  }
  // No item is checked: a caller must test for -1 before using the result as an index.
  return -1;
}

shell::Window::CopyAnswer Form::askCopyQuestion(const std::string& question) {
  const int answer = askWithButtons(window_, wide(shell::text(shell::Text::CopyQuestionTitle)),
                                    wide(question), MAKEINTRESOURCEW(32514),
                                    {{kYesId, wide(shell::text(shell::Text::CopyQuestionYes))},
                                     {kNoId, wide(shell::text(shell::Text::CopyQuestionNo))}},
                                    kNoId, kNoId);
  // An answer other than the Yes button counts as No, so nothing is copied on a doubtful reply.
  return answer == kYesId ? CopyAnswer::Yes : CopyAnswer::No;
}

bool Form::openAddress(const std::string& url) {
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(window_, L"open", wide(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteW returns a number dressed as a handle: above 32 means success, and the values up
  // to 32 are errors.
  return result > 32;
}

void Form::setCaption(const std::string& text) {
  SetWindowTextW(window_, wide(text).c_str());
}

void Form::enableControl(shell::Control name, bool enabled) {
  if (HWND child = control(name))
    EnableWindow(child, enabled);
}

// A failed SetTimer returns 0 and leaves the flag false, so the next call tries again.
void Form::enableStartTimer() {
  // Setting a running timer again would start its count afresh.
  if (!startTimerRunning_ && window_ != nullptr)
    startTimerRunning_ = SetTimer(window_, kStartTimerId, delays_.startMs, nullptr) != 0;
}

// The flag drops even without a window, so a later start is not held back. KillTimer does not
// remove a WM_TIMER already posted, so one may still arrive afterwards.
void Form::disableStartTimer() {
  if (startTimerRunning_ && window_ != nullptr)
    KillTimer(window_, kStartTimerId);
  startTimerRunning_ = false;
}

}  // namespace win32
