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
  ~Environment() override {
    unsetenv("THERMALOG_TEST_VAR");
    unsetenv("thermalog_test_var");
    unsetenv("HOMEDRIVE");
  }
  FakeWinePrefix prefix;
};

TEST_F(Environment, NamesIgnoreCase) {
  setenv("THERMALOG_TEST_VAR", "value=with=equals", 1);
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot{}),
            "value=with=equals");
  EXPECT_EQ(environmentVariable("Thermalog_Test_Var", platform::RegistrySnapshot{}),
            "value=with=equals");
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VA", platform::RegistrySnapshot{}), "");
  EXPECT_EQ(environmentVariable("", platform::RegistrySnapshot{}), "");
}

TEST_F(Environment, ExactSpellingWins) {
  setenv("thermalog_test_var", "lower", 1);
  setenv("THERMALOG_TEST_VAR", "upper", 1);
  EXPECT_EQ(environmentVariable("THERMALOG_TEST_VAR", platform::RegistrySnapshot{}), "upper");
  EXPECT_EQ(environmentVariable("thermalog_test_var", platform::RegistrySnapshot{}), "lower");
}

TEST_F(Environment, UnsetVariableComesFromWinesVolatileEnvironment) {
  unsetenv("HOMEDRIVE");
  EXPECT_EQ(environmentVariable("HOMEDRIVE", platform::RegistrySnapshot{}), "");
  prefix.makeUserProfile();
  EXPECT_EQ(environmentVariable("HOMEDRIVE", platform::RegistrySnapshot{}), "C:");
  EXPECT_EQ(environmentVariable("homepath", platform::RegistrySnapshot{}), "\\users\\pilot");
  setenv("HOMEDRIVE", "D:", 1);
  EXPECT_EQ(environmentVariable("HomeDrive", platform::RegistrySnapshot{}), "D:");
}

}  // namespace
