// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// How the first showing went (QT_LOGGING_RULES="trochoid.startup.debug=true"): for whoever wonders
// why the canvas has the size it has on some desktop.
//
// The log is read by a test too: tests/e2e/DesktopsTest.cpp runs the program on many desktops with
// this category on and parses some of its lines. Each line it parses says so where it is written;
// change such a line's text together with that test.
#pragma once

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(StartupLog)
