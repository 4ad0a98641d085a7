// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "win32/form.h"

#include <gtest/gtest.h>

#include "version/version.h"
#include "win32/wide.h"

namespace {

// Creates a form and looks it up by window class as another program would, expecting that very
// window, titled with the current version; another open TForm1 could be found instead.
TEST(Win32Form, OpensAsTForm1WithTheDesignedCaption) {
  win32::Form form(GetModuleHandleW(nullptr), {});
  ASSERT_TRUE(form.create(SW_SHOWNOACTIVATE));
  HWND found = FindWindowW(L"TForm1", nullptr);
  ASSERT_EQ(found, form.handle());
  EXPECT_EQ(win32::utf8(win32::windowText(found)),
            std::string("Thermalog3 EN (v ") + version::kVersion + ")");
}

}  // namespace
