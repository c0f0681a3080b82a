// Program entry: the application, its main window and the event loop.
#include <QApplication>

#include "MainFormU.h"

int main(int argc, char** argv) {
  QApplication Application(argc, argv);
  MainFormU::TFormMain FormMain;
  FormMain.show();
  return Application.exec();
}
