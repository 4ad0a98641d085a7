#include <QApplication>
#include <QIcon>

#include "app/main_window.h"
#include "app/pictures.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
  QApplication::setWindowIcon(QIcon(pictures::logo()));
  // Lets Wayland desktops match the window with the installed desktop entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.thermalog.Thermalog"));
  TForm1 form;
  form.show();
  return QApplication::exec();
}
