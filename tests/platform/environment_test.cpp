// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include "platform/environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/registry.h"
#include "support/wine_prefix.h"

namespace {

using platform::environmentVariable;
using testing_support::FakeWinePrefix;

class Environment : public testing::Test {
 protected:
  // The environment outlives a test, so what one test sets would reach the next. The destructor
  // runs after a failed ASSERT too, which cleanup at the end of a test body would not.
  ~Environment() override {
    unsetenv("THERMALOG_TEST_VAR");
    unsetenv("thermalog_test_var");
    unsetenv("HOMEDRIVE");
  }
  FakeWinePrefix prefix;
};

TEST_F(Environment, NamesIgnoreCase) {
  // Only the first equals sign of an environment entry parts name from value, so those inside the
  // value must survive.
  setenv("THERMALOG_TEST_VAR", "value=with=equals", 1);
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot(prefix.host())),
            "value=with=equals");
  EXPECT_EQ(environmentVariable("Thermalog_Test_Var", platform::RegistrySnapshot(prefix.host())),
            "value=with=equals");
  // One letter short of the variable set above: a name that is merely the beginning of another
  // must not match.
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VA", platform::RegistrySnapshot(prefix.host())),
            "");
  EXPECT_EQ(environmentVariable("", platform::RegistrySnapshot(prefix.host())), "");
}

TEST_F(Environment, ExactSpellingWins) {
  // The host keeps both spellings as separate variables. Asking for each in turn shows that the
  // exact one is preferred, whichever comes first in the environment.
  setenv("thermalog_test_var", "lower", 1);
  setenv("THERMALOG_TEST_VAR", "upper", 1);
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot(prefix.host())),
            "upper");
  EXPECT_EQ(environmentVariable("thermalog_test_var", platform::RegistrySnapshot(prefix.host())),
            "lower");
}

TEST_F(Environment, UnsetVariableComesFromWinesVolatileEnvironment) {
  unsetenv("HOMEDRIVE");
  // Nothing is set in the process or the prefix yet, so the result is empty. Each call takes a new
  // snapshot, so the next one sees the profile made in between.
  EXPECT_EQ(environmentVariable("HOMEDRIVE", platform::RegistrySnapshot(prefix.host())), "");
  prefix.makeUserProfile();
  EXPECT_EQ(environmentVariable("HOMEDRIVE", platform::RegistrySnapshot(prefix.host())), "C:");
  EXPECT_EQ(environmentVariable("homepath", platform::RegistrySnapshot(prefix.host())),
            "\\users\\pilot");
  // The registry still says C:, yet the process's value wins, even when asked for in another
  // letter case.
  setenv("HOMEDRIVE", "D:", 1);
  EXPECT_EQ(environmentVariable("HomeDrive", platform::RegistrySnapshot(prefix.host())), "D:");
}

}  // namespace
