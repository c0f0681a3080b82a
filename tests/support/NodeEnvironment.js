// SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
// SPDX-License-Identifier: MIT

// Emscripten gives a program under Node.js an environment of its own: the test's variables
// (QT_QPA_PLATFORM, HOME, the locale) are handed on from Node's.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  for (const [name, value] of Object.entries(process.env)) ENV[name] = value;
});

// Qt reads the user's languages from the browser's navigator, which Node.js 20 does not have: the
// languages of the test's locale stand in for it.
if (typeof globalThis.navigator === "undefined") {
  const locale = (process.env.LC_ALL || process.env.LANG || "C").split(".")[0].replace("_", "-");
  const language = locale === "C" || locale === "POSIX" ? "en-US" : locale;
  globalThis.navigator = { language, languages: [language] };
}
