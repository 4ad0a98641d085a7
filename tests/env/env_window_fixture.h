#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/form_label.h"
#include "app/main_window.h"
#include "support/gui_helpers.h"
#include "support/temp_dir.h"
#include "support/wine_prefix.h"

namespace env_test {

// The stamp every trace line and status message carries once the clock is fixed.
inline const QString kStamp = QStringLiteral("14/12/2025 13:45:07");

// The real window; the race list's loader, which is not part of these tests, only records the
// folder it was asked to load, and each folder change leaves a mark when it starts and ends.
class EnvForm : public TForm1 {
 public:
  explicit EnvForm(QStringList arguments) : TForm1(std::move(arguments)) {}

  void CondorPathChange() override {
    changes << QStringLiteral("start ") + CondorPath->text();
    isDirOkAtChange << IsDirOK->property("indicatorState").toInt();
    racesExistAtChange << RacesExist->property("indicatorState").toInt();
    TForm1::CondorPathChange();
    changes << QStringLiteral("end");
  }
  void Loadraces() override { loadedFolders << QString::fromStdString(state().Dirraces); }

  QStringList changes;
  // The indicators as each folder change found them: what discovery had set.
  QList<int> isDirOkAtChange;
  QList<int> racesExistAtChange;
  QStringList loadedFolders;  // Dirraces at each call of Loadraces
};

// Runs the test from a folder of its own, so that relative paths ("---\RaceResults") are looked
// for there.
class ScopedCurrentPath {
 public:
  explicit ScopedCurrentPath(const std::filesystem::path& path)
      : old_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~ScopedCurrentPath() {
    std::error_code error;
    std::filesystem::current_path(old_, error);
  }
  ScopedCurrentPath(const ScopedCurrentPath&) = delete;
  ScopedCurrentPath& operator=(const ScopedCurrentPath&) = delete;

 private:
  std::filesystem::path old_;
};

inline const std::string kInstallDir = "C:\\Program Files (x86)\\Condor3";

// A simulator as its installer and a first flight leave it: both installation keys, the icon key,
// the user profile with its Condor3 folder (FlightPlans, RaceResults) and the pilot's profile.
// An absent optional leaves that value or file out.
struct Installation {
  bool userProfile = true;  // Shell Folders and Volatile Environment, as Wine makes them
  std::optional<std::string> userInstallDir = kInstallDir;
  bool machineKey = true;
  std::optional<std::string> machineInstallDir = kInstallDir;
  bool iconIn32BitClasses = false;  // where a 32-bit installer's class keys land in Wine
  std::string lastPlayer = "Jan";
  bool userFolder = true;
  std::optional<std::string> pilotIni =
      std::string("[pilot]\r\nFirstName=Jan\r\nSecondName=Flyer\r\nCN=JF\r\n");
};

class EnvWindowTest : public ::testing::Test {
 protected:
  EnvWindowTest() : work_(), cwd_(work_.makeDir("cwd")), homeDrive_("HOMEDRIVE", std::nullopt) {}

  // The window with a fixed clock and a trace panel emptied of the switches' own line.
  static std::unique_ptr<EnvForm> makeForm(const QStringList& switches = {"/d"}) {
    auto form = std::make_unique<EnvForm>(QStringList{QStringLiteral("thermalog")} + switches);
    form->setStampLocale(QLocale(QStringLiteral("en_GB")));
    form->setClock([] { return QDateTime(QDate(2025, 12, 14), QTime(13, 45, 7)); });
    form->Memo1->clear();
    return form;
  }

  // The deferred start now, through the window's own wiring, instead of waiting for the timer.
  static void discover(EnvForm& form) {
    ASSERT_TRUE(QMetaObject::invokeMethod(form.Timer1, "timeout", Qt::DirectConnection));
  }

  static std::string userFolder(const testing_support::FakeWinePrefix& prefix) {
    return prefix.documentsText() + "\\Condor3";
  }

  static void install(testing_support::FakeWinePrefix& prefix, const Installation& setup = {}) {
    if (setup.userProfile)
      prefix.makeUserProfile();
    prefix.setUserText("Software\\Condor3", "LastPlayer", setup.lastPlayer);
    if (setup.userInstallDir)
      prefix.setUserText("Software\\Condor3", "InstallDir", *setup.userInstallDir);
    prefix.setMachineText(setup.iconIn32BitClasses
                              ? "Software\\Classes\\Wow6432Node\\Cndr3\\DefaultIcon"
                              : "Software\\Classes\\Cndr3\\DefaultIcon",
                          "", kInstallDir + "\\Condor.exe,0");
    if (setup.machineKey)
      prefix.setMachineText("Software\\Wow6432Node\\Condor3", "Version", "3.0.6");
    if (setup.machineKey && setup.machineInstallDir) {
      prefix.setMachineText("Software\\Wow6432Node\\Condor3", "InstallDir",
                            *setup.machineInstallDir);
    }
    prefix.makeFolder(kInstallDir + "\\Landscapes\\Slovenia3");
    if (setup.userFolder) {
      prefix.makeFolder(userFolder(prefix) + "\\FlightPlans");
      prefix.makeFolder(userFolder(prefix) + "\\RaceResults");
    }
    if (setup.userFolder && setup.pilotIni) {
      prefix.writeFile(userFolder(prefix) + "\\Pilots\\" + setup.lastPlayer + "\\pilot.ini",
                       *setup.pilotIni);
    }
  }

  // The trace's messages; every line must carry the fixed stamp.
  static QStringList traceMessages(const TForm1& form) {
    const QString text = form.Memo1->toPlainText();
    QStringList messages;
    if (text.isEmpty())
      return messages;
    const QString stamp = kStamp + QStringLiteral(" : ");
    for (const QString& line : text.split(u'\n')) {
      EXPECT_TRUE(line.startsWith(stamp)) << line.toStdString();
      messages << line.mid(stamp.size());
    }
    return messages;
  }

  static int indicator(const QLabel* label) { return label->property("indicatorState").toInt(); }

  static QString q(const std::string& text) { return QString::fromStdString(text); }

  testing_support::TempDir work_;

 private:
  ScopedCurrentPath cwd_;
  testing_support::ScopedEnvironment homeDrive_;
};

}  // namespace env_test
