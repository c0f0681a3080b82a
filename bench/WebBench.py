#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""The web build's figures in real browsers, for scripts/bench --target web.

    WebBench.py --program SITE --bare SITE --runs-site SITE [--runs N] [--engine NAME...]
                [--size WxH] [--display]

Each SITE is a folder served as it is by a static server on 127.0.0.1, like the tests' (no
compression): the program's page (dist/trochoid-<version>-web), the bare Qt window's (made alike)
and bench_web's. N times, in turn for each engine and page, one fresh browser (a fresh profile:
nothing cached) loads the page, then once its service worker is ready loads it again from
about:blank (the worker's copy), then measures the CPU time of the browser's processes over 2 s
with the page open and idle, and of the processes that run pages; after the bare window's page,
also with about:blank open, the browser's own share. Then one more browser per engine loads bench_web's page, which makes N
runs at speed 0 and N at speed 5 and reports them itself. One browser at a time; headless unless
--display (then on the caller's X server). Prints one line per figure,

    ENGINE PAGE KEY VALUE...

for scripts/bench to take the medians. Not a test: a sample that fails is reported on standard
error and left out.
"""

import argparse
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e-web"))
from Browsers import BrowserError, Chromium, Firefox  # noqa: E402
from StaticServer import StaticServer  # noqa: E402

ENGINES = {"chromium": Chromium, "firefox": Firefox}
LOAD_SECONDS = 90
SETTLE_SECONDS = 1  # for what the load set going (a last repaint, the worker's activation)
IDLE_SECONDS = 2

# Runs before the page's scripts: the moments the page's canvases get their first frames. Qt puts
# each window's backing store into the window's HTML canvas with putImageData, in an animation
# frame; performance.now() counts from the start of the navigation. "circle" is the first image that
# holds the program's circle, 50 pixels of its pure blue at least (RGBA 0 0 255 255 is 0xffff0000
# read as a little-endian 32-bit word); "first" is the first image of all, the bare window's frame.
HOOK = r"""
const frames = globalThis.trochoidFrames = {first: null, circle: null, puts: 0, fetched: null, compiled: null};
let firstShown, circleShown;
frames.firstShown = new Promise(resolve => { firstShown = resolve; });
frames.circleShown = new Promise(resolve => { circleShown = resolve; });
const put = CanvasRenderingContext2D.prototype.putImageData;
const BLUE = 0xffff0000;
function holdsCircle(image) {
  const words = new Uint32Array(image.data.buffer, image.data.byteOffset, image.data.byteLength >> 2);
  let count = 0;
  for (let at = words.indexOf(BLUE); at >= 0 && count < 50; at = words.indexOf(BLUE, at + 1))
    count++;
  return count >= 50;
}
// The steps before: the page's code fetched (its compiling starts) and compiled.
const compile = WebAssembly.compile;
WebAssembly.compile = function (...args) {
  frames.fetched ??= performance.now();
  return compile.apply(this, args).then(module => {
    frames.compiled ??= performance.now();
    return module;
  });
};
CanvasRenderingContext2D.prototype.putImageData = function (image, ...rest) {
  const result = put.call(this, image, ...rest);
  const now = performance.now();
  frames.puts++;
  if (frames.first === null) {
    frames.first = now;
    firstShown(now);
  }
  if (frames.circle === null && holdsCircle(image)) {
    frames.circle = now;
    circleShown(now);
  }
  return result;
};
"""


def page_processes(engine, processes):
    """Of the browser's processes, those that run pages (their scripts, the program, the service
    worker): Chromium's renderers, Firefox's web content processes."""
    if engine == "chromium":
        return [pid for pid, (_, words) in processes.items()
                if "--type=renderer" in " ".join(words) and "--top-chrome-webui" not in " ".join(words)]
    return [pid for pid, (name, _) in processes.items() if name in ("Isolated Web Co", "Isolated Servic", "Web Content")]


def idle(engine, browser):
    """"MS page_ms MS": the CPU time of the browser's processes over IDLE_SECONDS, after
    SETTLE_SECONDS, and of those that run pages."""
    time.sleep(SETTLE_SECONDS)
    pages = page_processes(engine, browser.processes())
    before, before_pages = browser.cpu_seconds(), browser.cpu_seconds(pages)
    time.sleep(IDLE_SECONDS)
    total, in_pages = browser.cpu_seconds() - before, browser.cpu_seconds(pages) - before_pages
    return f"{total * 1000:.1f} page_ms {in_pages * 1000:.1f}"


def load(browser, url, frame):
    """Loads URL; "MS fetched_ms MS compiled_ms MS": the first frame, the code fetched and compiled,
    in ms since the navigation began."""
    browser.open(url)
    shown = browser.evaluate(f"trochoidFrames.{frame}Shown")
    fetched, compiled = browser.evaluate("[trochoidFrames.fetched, trochoidFrames.compiled]")
    return f"{shown:.1f} fetched_ms {fetched or -1:.1f} compiled_ms {compiled or -1:.1f}"


def sample_startup(engine, url, frame, options, baseline):
    """One fresh browser on the page: its lines of the first frame cold and cached, whether the
    service worker served the second load, and the idle CPU time afterwards; if BASELINE, then the
    idle CPU time with the page left for about:blank."""
    width, height = options.size
    with ENGINES[engine](width=width, height=height, headless=not options.display, timeout=LOAD_SECONDS) as browser:
        browser.add_preload_script(HOOK)
        cold = load(browser, url, frame)
        # Its install has fetched and kept every file once it is ready.
        browser.evaluate("navigator.serviceWorker.ready.then(registration => !!registration.active)")
        browser.open("about:blank")
        cached = load(browser, url, frame)
        controlled = browser.evaluate("!!navigator.serviceWorker.controller")
        lines = [f"version {browser.capabilities.get('browserVersion', '?')}", f"cold_ms {cold}",
                 f"cached_ms {cached} service_worker {int(controlled)}", f"idle_cpu_ms {idle(engine, browser)}"]
        if baseline:
            browser.open("about:blank")
            lines.append(f"blank_idle_cpu_ms {idle(engine, browser)}")
    return lines


def sample_runs(engine, url, runs, options):
    """One browser on bench_web's page: the lines it reports, up to "done"."""
    width, height = options.size
    # Each run at speed 5 takes 12 s; the first frame comes first.
    bound = LOAD_SECONDS + runs * (12.1 * 1.5 + 1 + 5)
    with ENGINES[engine](width=width, height=height, headless=not options.display, timeout=LOAD_SECONDS) as browser:
        browser.open(f"{url}?pace0={runs}&pace5={runs}")
        end = time.monotonic() + bound
        # Waited for in the page, which looks twice a second: a driver's command every moment would
        # take the page's thread from the runs.
        while True:
            lines = browser.evaluate(
                "new Promise(resolve => { const started = performance.now();"
                " const look = () => { const lines = globalThis.trochoidBench || [];"
                " if (lines.includes('done') || performance.now() - started > 20000) resolve(lines);"
                " else setTimeout(look, 500); }; look(); })")
            if "done" in lines:
                return lines
            if time.monotonic() > end:
                raise BrowserError(f"{engine}: the runs did not end within {bound:.0f} s; so far: {lines}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--runs-site", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--engine", action="append", choices=sorted(ENGINES))
    parser.add_argument("--size", default="1920x1080")
    parser.add_argument("--display", action="store_true")
    options = parser.parse_args()
    options.size = tuple(int(n) for n in options.size.split("x"))
    engines = options.engine or ["chromium", "firefox"]

    # A server for each site: each is an origin of its own, with its own service worker and cache.
    servers = {name: StaticServer(folder).start()
               for name, folder in (("program", options.program), ("bare", options.bare),
                                    ("runs", options.runs_site))}
    pages = [("program", "circle"), ("bare", "first")]
    try:
        # In turn, so that a change of load during the samples falls on every engine and page alike.
        for _ in range(options.runs):
            for engine in engines:
                for page, frame in pages:
                    try:
                        lines = sample_startup(engine, servers[page].url + "index.html", frame, options,
                                               baseline=page == "bare")
                    except (BrowserError, TimeoutError, OSError) as error:
                        print(f"{engine} {page}: {error}", file=sys.stderr)
                        continue
                    for line in lines:
                        print(f"{engine} {page} {line}", flush=True)
        for engine in engines:
            try:
                lines = sample_runs(engine, servers["runs"].url + "index.html", options.runs, options)
            except (BrowserError, TimeoutError, OSError) as error:
                print(f"{engine} runs: {error}", file=sys.stderr)
                continue
            for line in lines:
                if line != "done":
                    print(f"{engine} runs {line}", flush=True)
    finally:
        for server in servers.values():
            server.stop()


if __name__ == "__main__":
    try:
        main()
    except KeyboardInterrupt:
        sys.exit(130)
