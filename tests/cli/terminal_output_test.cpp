// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
// Texts from a race's files reach a terminal escaped, so that a description cannot drive it or
// paint a forged row; a pipe gets them as the files hold them.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "race_command_fixture.h"

namespace {

using namespace race_command;

// An escape sequence that clears the screen, DEL and a C1 control in the description; a C1
// control (U+009B, a CSI of its own) and DEL in a turnpoint's name, a tab in another.
class TerminalOutput : public RaceCommand {
 protected:
  TerminalOutput() {
    prefix_->writeFile(races_ + "\\Race 3 on 2026.06.12.fpl",
                       "[Task]\r\nLandscape=AA3\r\nCount=3\r\nTPName0=Sam\tedan\r\n"
                       "TPName1=Chur\xC2\x9B"
                       "2J\x7F\r\nTPName2=Davos\r\n"
                       "[Description]\r\nText=Evening\x1b[2J\x7f\x81\r\n");
  }

  // The description is read as Windows-1252, where 0x81 is U+0081.
  static constexpr const char* kDescription = "Evening\x1b[2J\x7f\xc2\x81";
  static constexpr const char* kStart =
      "Start: Chur\xC2\x9B"
      "2J\x7F";
};

// Where a byte that drives a terminal stands in the output, or npos: any control character but
// the line ends ("\n", or "\r\n" of CSV), DEL, and the C1 controls written as UTF-8.
std::size_t controlIn(const std::string& out) {
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto byte = static_cast<unsigned char>(out[i]);
    const auto next = i + 1 < out.size() ? static_cast<unsigned char>(out[i + 1]) : 0u;
    if (byte == '\n' || (byte == '\r' && next == '\n'))
      continue;
    if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F))
      return i;
  }
  return std::string::npos;
}

bool holds(const std::string& out, const std::string& part) {
  return out.find(part) != std::string::npos;
}

TEST_F(TerminalOutput, ShowEscapesOnATerminalAndKeepsTheBytesInAPipe) {
  const Outcome terminal = runOnTerminal({"--show", "Race 3 on 2026.06.12"});
  ASSERT_EQ(terminal.status, 0) << terminal.err;
  EXPECT_EQ(controlIn(terminal.out), std::string::npos) << terminal.out;
  EXPECT_TRUE(holds(terminal.out, "Description: Evening\\x1b[2J\\x7f\\xc2\\x81\n")) << terminal.out;
  EXPECT_TRUE(holds(terminal.out, "  Takeoff from : Sam\\tedan\n")) << terminal.out;
  EXPECT_TRUE(holds(terminal.out, "  Start: Chur\\xc2\\x9b2J\\x7f\n")) << terminal.out;

  const Outcome piped = run({"--show", "Race 3 on 2026.06.12"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(holds(piped.out, std::string("Description: ") + kDescription + "\n")) << piped.out;
  EXPECT_TRUE(holds(piped.out, "  Takeoff from : Sam\tedan\n")) << piped.out;
  EXPECT_TRUE(holds(piped.out, std::string("  ") + kStart + "\n")) << piped.out;
}

TEST_F(TerminalOutput, JsonOnATerminalEscapesEveryControlAndReadsAsTheSameData) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--show", "Race 3 on 2026.06.12", "--format", "json"},
        {"--list-races", "--format", "json"}}) {
    SCOPED_TRACE(arguments[0]);
    const Outcome terminal = runOnTerminal(arguments);
    const Outcome piped = run(arguments);
    ASSERT_EQ(terminal.status, 0) << terminal.err;
    ASSERT_EQ(piped.status, 0) << piped.err;
    EXPECT_EQ(controlIn(terminal.out), std::string::npos) << terminal.out;
    EXPECT_NE(controlIn(piped.out), std::string::npos) << "the JSON writer's own form";
    const QJsonDocument fromTerminal =
        QJsonDocument::fromJson(QByteArray::fromStdString(terminal.out));
    EXPECT_EQ(fromTerminal, QJsonDocument::fromJson(QByteArray::fromStdString(piped.out)));
    const QJsonObject race =
        fromTerminal.isArray() ? fromTerminal.array().last().toObject() : fromTerminal.object();
    EXPECT_EQ(race["description"].toString(), QString::fromUtf8(kDescription));
    if (fromTerminal.isObject()) {
      EXPECT_EQ(race["task"].toArray()[1].toObject()["line"].toString(), QString::fromUtf8(kStart));
    }
  }
}

TEST_F(TerminalOutput, ListRacesEscapesItsFieldsOnATerminalOnly) {
  const Outcome terminal = runOnTerminal({"--list-races"});
  ASSERT_EQ(terminal.status, 0) << terminal.err;
  EXPECT_EQ(controlIn(terminal.out), std::string::npos) << terminal.out;
  EXPECT_TRUE(holds(terminal.out, ",AA3,---,Evening\\x1b[2J\\x7f\\xc2\\x81,,,,\r\n"))
      << terminal.out;

  const Outcome piped = run({"--list-races"});
  ASSERT_EQ(piped.status, 0) << piped.err;
  EXPECT_TRUE(holds(piped.out, std::string(",AA3,---,") + kDescription + ",,,,\r\n")) << piped.out;
  // The rest of the listing is the same either way.
  const auto withoutRace3 = [](const std::string& out) {
    const std::size_t start = out.find("Race 3 on");
    return out.substr(0, start) + out.substr(out.find("\r\n", start));
  };
  EXPECT_EQ(withoutRace3(terminal.out), withoutRace3(piped.out));
}

}  // namespace
