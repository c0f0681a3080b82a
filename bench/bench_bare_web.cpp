// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// A bare Qt window in the browser, with nothing in it: bench_bare_qt's counterpart for the web
// build. Built and served like the program (the same page, loader, service worker and link
// options), so that its start-up, idle CPU use and transfer size are Qt's share of the program's.
// scripts/bench times it from the page (bench/WebBench.py): it prints nothing itself.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication App(argc, argv);
  QWidget Window;
  Window.setWindowTitle(QStringLiteral("bench_bare_web"));
  Window.showMaximized();
  return App.exec();
}
