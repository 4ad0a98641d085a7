// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Thermalog developers
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "env/env_window_fixture.h"
#include "races/races_window_fixture.h"
#include "support/gui_helpers.h"
#include "support/unopenable_file.h"

// Names, fields and file names that hold markup are shown as the characters they are: nothing
// they say is drawn, hidden or opened.

namespace hardening_test {
namespace {

namespace fs = std::filesystem;
using races_test::flightPlan;
using testing_support::readAll;

// A FIFO whose opening by the window is seen and never blocks it: a thread opens the writing
// end whenever a reader waits, and closes it at once, so that a reader gets an empty file.
class WatchedFifo {
 public:
  explicit WatchedFifo(fs::path path) : path_(std::move(path)) {
    made_ = ::mkfifo(path_.c_str(), 0600) == 0;
    if (made_)
      watcher_ = std::thread([this] { watch(); });
  }
  ~WatchedFifo() {
    stop_ = true;
    if (watcher_.joinable())
      watcher_.join();
  }
  WatchedFifo(const WatchedFifo&) = delete;
  WatchedFifo& operator=(const WatchedFifo&) = delete;

  bool made() const { return made_; }
  bool opened() const { return opened_; }
  const fs::path& path() const { return path_; }

 private:
  void watch() {
    while (!stop_) {
      // Without a reader this fails at once (ENXIO); with one waiting it lets the reader go on.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        opened_ = true;
        ::close(fd);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  fs::path path_;
  bool made_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<bool> opened_{false};
  std::thread watcher_;
};

// A label draws `text` as its characters: it holds them and takes the room a plain label of its
// font and wrapping takes for them. Drawn as markup, a tag, a comment and what follows it take
// none.
void expectShownAsText(const QLabel* label, const QString& text) {
  EXPECT_EQ(label->text(), text);
  QLabel plain;
  plain.setTextFormat(Qt::PlainText);
  plain.setFont(label->font());
  plain.setWordWrap(label->wordWrap());
  plain.setMargin(label->margin());
  plain.setIndent(label->indent());
  plain.setContentsMargins(label->contentsMargins());
  plain.setMaximumSize(label->maximumSize());
  plain.setAlignment(label->alignment());
  plain.setTextInteractionFlags(label->textInteractionFlags());
  plain.setText(text);
  EXPECT_EQ(label->sizeHint(), plain.sizeHint())
      << label->objectName().toStdString() << " draws " << text.toStdString() << " as markup";
}

// What a message box showed, checked while it is open, and the button that answers it.
std::shared_ptr<testing_support::SeenMessageBox> answerCheckingText(const QString& caption) {
  return testing_support::detail::whenMessageBoxShows(
      [caption](QMessageBox* box) {
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label == nullptr)
          ADD_FAILURE() << "no message label";
        else
          expectShownAsText(label, box->text());
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == caption) {
            button->click();
            return;
          }
        }
        box->reject();
      },
      5000);
}

// The pictures a text may name: one that never ends and one that blocks whoever opens it.
struct Picture {
  const char* name;
  bool fifo;
};
constexpr Picture kPictures[] = {{"FIFO", true}, {"endless file", false}};

std::unique_ptr<WatchedFifo> watchedFifo(const fs::path& folder) {
  return std::make_unique<WatchedFifo>(folder / "picture");
}

class MarkupPilotTest : public env_test::EnvWindowTest {};

TEST_F(MarkupPilotTest, APilotNameThatIsATagIsShownAsItsCharacters) {
  for (const Picture& picture : kPictures) {
    SCOPED_TRACE(picture.name);
    std::unique_ptr<WatchedFifo> fifo = picture.fifo ? watchedFifo(temp_.path()) : nullptr;
    ASSERT_TRUE(!picture.fifo || fifo->made());
    const fs::path source = fifo ? fifo->path() : fs::path("/dev/zero");
    const std::string name = "<img src=\"" + source.string() + "\">";
    testing_support::FakeWinePrefix prefix;
    install(prefix, {.pilotIni = "[pilot]\r\nFirstName=" + name + "\r\nSecondName=Flyer\r\n"});
    auto form = makeForm();
    form->show();
    discover(*form);
    QTest::qWait(20);  // a repaint, as the pilot sees it

    EXPECT_EQ(form->state().FirstName, name);
    expectShownAsText(form->Prenom, q(name));
    if (fifo) {
      EXPECT_FALSE(fifo->opened());
    }
  }
}

class MarkupRaceTest : public races_test::RacesWindowTest {};

TEST_F(MarkupRaceTest, ALandscapeThatIsATagIsShownAsItsCharactersOnAClick) {
  for (const Picture& picture : kPictures) {
    SCOPED_TRACE(picture.name);
    std::unique_ptr<WatchedFifo> fifo = picture.fifo ? watchedFifo(temp_.path()) : nullptr;
    ASSERT_TRUE(!picture.fifo || fifo->made());
    const fs::path source = fifo ? fifo->path() : fs::path("/dev/zero");
    const std::string landscape = "<img src=\"" + source.string() + "\">";
    writePlan("Race 1 on 2026.06.10.fpl", flightPlan(landscape, "Club", "<b>cup</b>"));
    reload();
    clickRace("Race 1 on 2026.06.10.fpl");
    QTest::qWait(20);

    expectShownAsText(form_->nomscene, QString::fromStdString(landscape));
    EXPECT_EQ(testing_support::cellText(list(), 0, 3), QString::fromStdString(landscape));
    if (fifo) {
      EXPECT_FALSE(fifo->opened());
    }
    fifo.reset();
    fs::remove(temp_.path() / "picture");
  }
}

// A race file named so that, read as markup, the question would name the FlightPlans folder
// while the copy goes to the pilot's default flight.
TEST_F(MarkupRaceTest, TheCopyQuestionAndStatusNameTheRealDestination) {
  const QString name = QStringLiteral(
      "<span>Race 1 to C:\\users\\pilot\\Documents\\Condor3\\FlightPlans\\ ?<!--.fpl");
  const std::string plan = flightPlan("AA3", "Club", "forged");
  writePlan(name.toStdString(), plan);
  const fs::path pilot = temp_.makeDir(user_ / "Pilots" / "Kestrel_Anna");
  const fs::path flightPlans = temp_.makeDir(user_ / "FlightPlans");
  const fs::path defaultFlight = temp_.write(pilot / "Flightplan.fpl", "old default flight");
  const QString destination =
      QString::fromStdString(user_.string()) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  reload();
  clickRace(name);

  auto question = answerCheckingText(QStringLiteral("yes"));
  testing_support::doubleClickRow(list(), rowOf(name));
  ASSERT_TRUE(question->seen);
  EXPECT_EQ(question->text, "Do you confirm to copy " + name + " to " + destination + " ?");
  EXPECT_EQ(readAll(defaultFlight), plan);
  EXPECT_TRUE(fs::is_empty(flightPlans));
  expectShownAsText(form_->StatusPanel0,
                    "Copy of \"" + name + "\" to " + destination + " : succeeded");
}

// A race file named so that, read as markup, the status of a failed copy would end "succeeded".
TEST_F(MarkupRaceTest, AFailedCopyIsShownAsFailedWhateverTheRaceIsNamed) {
  const QString destination =
      QString::fromStdString(user_.string()) + "\\Pilots\\Kestrel_Anna\\Flightplan.fpl";
  const QString name = QStringLiteral(
      "<b>Race 2\" to C:\\users\\pilot\\Documents\\Condor3\\Pilots\\Kestrel_Anna\\Flightplan.fpl"
      " : succeeded<!--.fpl");
  writePlan(name.toStdString(), flightPlan("AA3", "Club", "forged"));
  reload();
  clickRace(name);  // no pilot's folder: the copy fails

  auto question = answerCheckingText(QStringLiteral("yes"));
  testing_support::doubleClickRow(list(), rowOf(name));
  ASSERT_TRUE(question->seen);
  const QString status = "Copy of \"" + name + "\" to " + destination + " : failed";
  expectShownAsText(form_->StatusPanel0, status);
}

TEST_F(MarkupRaceTest, TheErrorReportShowsAReasonThatHoldsATagAsText) {
  const fs::path locked = races_ / "<u>locked<!-- on 2025-05-05.fpl";
  const testing_support::UnopenableFile unopenable(locked);
  if (!unopenable.made())
    GTEST_SKIP() << "no socket can stand in for an unopenable file here";

  auto report = answerCheckingText(QStringLiteral("Continue"));
  reload();
  ASSERT_TRUE(report->seen);
  EXPECT_TRUE(report->text.contains(QString::fromStdString(locked.string())))
      << report->text.toStdString();
}

}  // namespace
}  // namespace hardening_test
