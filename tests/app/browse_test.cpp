/*
 * Drives the browse action of the CondorPath field through a modal folder chooser: one round picks
 * a folder, the next closes the chooser and must leave the field alone. The field is read as soon
 * as the action's trigger returns, so the timer that answers the chooser has to be started before
 * the trigger.
 */
#include <QAction>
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

// Answers the folder chooser once it shows: picks `folder`, or closes it when `folder` is empty.
void answerFolderChooser(const QString& folder) {
  auto* poll = new QTimer(QApplication::instance());
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, folder] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr)
      return;
    // Deferred, because the timer's own slot is still running here.
    poll->deleteLater();
    if (folder.isEmpty()) {
      dialog->reject();
    } else {
      dialog->setDirectory(folder);
      dialog->selectFile(folder);
      // accept() is protected in QFileDialog, so it is called by name through the meta-object.
      QMetaObject::invokeMethod(dialog, "accept");
    }
  });
  poll->start();
}

class BrowseTest : public WindowTest {
 protected:
  void browse(CountingForm& form) {
    auto* action = form.CondorPath->findChild<QAction*>(QStringLiteral("CondorPathBrowse"));
    ASSERT_NE(action, nullptr);
    action->trigger();
  }
};

TEST_F(BrowseTest, ThePickedFolderGoesIntoTheFieldAndNoFileIsWritten) {
  const fs::path home = temp_.path() / "home";
  const fs::path picked = temp_.makeDir("home/Condor3");
  auto form = makeForm({QStringLiteral("/nl")});
  // Counted after construction, so that changes made while the form starts do not matter.
  const int changesBefore = form->condorPathChanges;

  answerFolderChooser(QString::fromStdString(picked.string()));
  browse(*form);
  EXPECT_EQ(form->CondorPath->text(), QString::fromStdString(picked.string()));
  EXPECT_EQ(form->condorPathChanges, changesBefore + 1);

  answerFolderChooser(QString());
  browse(*form);
  EXPECT_EQ(form->CondorPath->text(), QString::fromStdString(picked.string()));

  // Qt's dialog would keep its history in ~/.config/QtProject.conf.
  EXPECT_EQ(filesBelow(home), std::vector<fs::path>{});
}

}  // namespace
}  // namespace app_test
