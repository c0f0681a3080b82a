// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Program entry: the application, its main window and the event loop.
#include <QApplication>

#include "MainFormU.h"
#include "ProgramEnd.h"
#include "RunningMarker.h"

int main(int argc, char** argv) {
  Platform::MarkRunning();
  QApplication Application(argc, argv);
  Platform::EndWithLastWindow();
  MainFormU::TFormMain FormMain;
  FormMain.show();
  return Application.exec();
}
