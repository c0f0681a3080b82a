// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Captures the program's error reports for as long as it lives, instead of showing the box.
#pragma once

#include <QString>
#include <QStringList>

#include "ErrorReport.h"

class TReports {
 public:
  TReports() {
    FOld = Platform::SetErrorReporter([this](const QString& M) { Messages.append(M); });
  }
  ~TReports() { Platform::SetErrorReporter(FOld); }
  TReports(const TReports&) = delete;
  TReports& operator=(const TReports&) = delete;

  QStringList Messages;

 private:
  Platform::TErrorReporter FOld;
};
