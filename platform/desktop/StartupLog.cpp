// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

#include "StartupLog.h"

// Off unless asked for: warnings only.
Q_LOGGING_CATEGORY(StartupLog, StartupLogName, QtWarningMsg)
