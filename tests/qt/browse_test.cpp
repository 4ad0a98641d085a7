// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <QAction>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <vector>

#include "window_fixture.h"

namespace app_test {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_directory())
      files.push_back(entry.path());
  }
  return files;
}

// Hands the folder chooser to `answer` once it shows; gives up after five seconds, so that a
// chooser that never opens leaves no poll behind for the next test.
template <typename Answer>
void whenFolderChooserShows(Answer answer) {
  auto* poll = new QTimer(QApplication::instance());
  const QDeadlineTimer deadline(5000);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, deadline, answer] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr && !deadline.hasExpired())
      return;
    poll->stop();
    poll->deleteLater();
    if (dialog != nullptr)
      answer(dialog);
  });
  poll->start();
}

// Answers the folder chooser once it shows: picks `folder`, or closes it when `folder` is empty.
void answerFolderChooser(const QString& folder) {
  whenFolderChooserShows([folder](QFileDialog* dialog) {
    if (folder.isEmpty()) {
      dialog->reject();
    } else {
      // As a pilot does: opens the folder, then takes it with the name line left empty. Naming it
      // by selectFile as well races the dialog's file model, which may still be listing the
      // parent and then hands back the parent.
      dialog->setDirectory(folder);
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
}

// Closes the folder chooser once it shows, keeping the folder it opened in.
void noteFolderChooserStart(QString* opened) {
  whenFolderChooserShows([opened](QFileDialog* dialog) {
    *opened = dialog->directory().canonicalPath();
    dialog->reject();
  });
}

class BrowseTest : public WindowTest {
 protected:
  void browse(TForm1& form) {
    auto* action = form.CondorPath->findChild<QAction*>(QStringLiteral("CondorPathBrowse"));
    ASSERT_NE(action, nullptr);
    action->trigger();
  }
};

TEST_F(BrowseTest, ThePickedFolderGoesIntoTheFieldAndNoFileIsWritten) {
  const fs::path home = temp_.path() / "home";
  const fs::path picked = temp_.makeDir("home/Condor3");
  auto form = makeTracedForm({QStringLiteral("/nl")});

  answerFolderChooser(QString::fromStdString(picked.string()));
  browse(*form);
  EXPECT_EQ(form->CondorPath->text(), QString::fromStdString(picked.string()));
  EXPECT_EQ(checkedFolders(*form), QStringList{QString::fromStdString(picked.string())});

  answerFolderChooser(QString());
  browse(*form);
  EXPECT_EQ(form->CondorPath->text(), QString::fromStdString(picked.string()));

  // Qt's dialog would keep its history in ~/.config/QtProject.conf.
  EXPECT_EQ(filesBelow(home), std::vector<fs::path>{});
}

// A Windows-form text names nothing on Linux until it goes through the prefix's drives; with
// nothing in the field the chooser opens in the prefix rather than in the current folder.
TEST_F(BrowseTest, TheChooserOpensInThePrefix) {
  const fs::path prefix = temp_.path() / "prefix";
  const fs::path condor = temp_.makeDir("prefix/drive_c/Condor3");
  temp_.makeDir("prefix/dosdevices");
  fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
  auto form = makeForm({QStringLiteral("/nl")});
  const auto canonical = [](const fs::path& path) {
    return QString::fromStdString(fs::canonical(path).string());
  };

  const struct {
    QString field;
    fs::path opened;
  } cases[] = {{QString(), prefix / "drive_c"},
               {QStringLiteral("C:\\condor3"), condor},
               {QStringLiteral("C:\\Nowhere"), prefix / "drive_c"},
               {QString::fromStdString(condor.string()), condor}};
  for (const auto& c : cases) {
    form->CondorPath->setText(c.field);
    QString opened;
    noteFolderChooserStart(&opened);
    browse(*form);
    EXPECT_EQ(opened, canonical(c.opened)) << c.field.toStdString();
  }
}

}  // namespace
}  // namespace app_test
