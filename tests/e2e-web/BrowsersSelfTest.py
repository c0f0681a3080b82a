#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""Checks the browser layer itself, engine by engine, on a tiny page: whatever a web end-to-end test
relies on (navigation, scripts, mouse, keys, touch, screenshots, the viewport, the X clipboard)
must work before a failure there can be blamed on the program.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 tests/e2e-web/BrowsersSelfTest.py [ENGINE...]

ENGINE is chromium, webkit or firefox (all by default). Exit code 1 if any check failed."""

import io
import os
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback
import urllib.request

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browsers import MARK, ENGINES, BrowserError, Keys, ScriptError  # noqa: E402
from Checks import Failure, expect, poll  # noqa: E402
from StaticServer import StaticServer  # noqa: E402
from PIL import Image  # noqa: E402

ENGINE_SECONDS = 90  # Firefox, the slowest, starts in about 8 s and passes every check in 15 s on two busy cores

# Blue canvas at (0, 0) 200 x 100; input at (20, 120); copy button at (20, 170) 120 x 40; a pad at
# (300, 0) 200 x 200 that logs pointer events. Coordinates are CSS pixels.
PAGE = """<!doctype html>
<html><head><meta charset="utf-8"><title>browser self-test</title>
<style>
  body { margin: 0; background: #fff; }
  #canvas, #text, #copy, #pad { position: absolute; box-sizing: border-box; }
  #canvas { left: 0; top: 0; width: 200px; height: 100px; }
  #text { left: 20px; top: 120px; width: 200px; height: 30px; }
  #copy { left: 20px; top: 170px; width: 120px; height: 40px; }
  #pad { left: 300px; top: 0; width: 200px; height: 200px; background: #eee; touch-action: none; }
</style></head>
<body>
<canvas id="canvas" width="200" height="100"></canvas>
<input id="text"><button id="copy">Copy</button><div id="pad"></div>
<script>
  const log = window.log = {clicks: 0, keys: [], pointer: [], copied: null, copyError: null};
  const context = document.getElementById("canvas").getContext("2d");
  context.fillStyle = "#0000ff";
  context.fillRect(0, 0, 200, 100);
  const text = document.getElementById("text");
  document.getElementById("copy").addEventListener("click", async () => {
    log.clicks++;
    try {
      await navigator.clipboard.writeText(text.value);
      log.copied = "navigator.clipboard";
    } catch (error) {
      log.copyError = String(error);
      text.select();
      log.copied = document.execCommand("copy") ? "execCommand" : "nothing";
    }
  });
  document.addEventListener("keydown", e => log.keys.push({key: e.key, ctrl: e.ctrlKey}));
  for (const type of ["pointerdown", "pointermove", "pointerup"])
    document.getElementById("pad").addEventListener(type, e => log.pointer.push(
      {type: e.type, pointerType: e.pointerType, x: e.clientX, y: e.clientY, ctrl: e.ctrlKey, buttons: e.buttons}));
</script>
</body></html>
"""

# The command names of the drivers, browsers and their helper processes.
BROWSER_NAMES = re.compile(r"chrom|firefox|webkit|minibrowser|crashhelper|forkserver|web content|webextensions|"
                           r"isolated|socket process|rdd process|utility process", re.IGNORECASE)


class EngineTimeout(BaseException):
    """Raised by the alarm; a BaseException so that no check swallows it as its own failure."""




def processes():
    """pid -> command name of every live process (a zombie has ended; it waits to be reaped)."""
    names = {}
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                text = stat.read()
            if text.rsplit(")", 1)[1].split()[0] != "Z":
                names[int(entry)] = text[text.index("(") + 1:text.rindex(")")]
        except (OSError, ValueError, IndexError):
            pass
    return names


def clipboard():
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True, timeout=5)
    return result.stdout if result.returncode == 0 else None


def pixel(png, x, y, ratio):
    """The RGB of the screenshot at CSS pixel (x, y)."""
    return png.getpixel((int(x * ratio), int(y * ratio)))[:3]


def typed_text(browser):
    """What the input gets and the clipboard should hold: another engine's copy must not pass."""
    return f"copied by {browser.name} 1+1"


def pad_events(browser):
    """The pad's pointer events once the pointer has come up."""
    return browser.wait_until("log.pointer.some(e => e.type === 'pointerup') && log.pointer", 5)


def check_navigation(browser, url):
    browser.open(url)
    title = browser.evaluate("document.title")
    expect(title == "browser self-test", f"the title is {title!r}")


def check_evaluate(browser, url):
    expect(browser.evaluate("1 + 2") == 3, "1 + 2 is not 3")
    expect(browser.evaluate("({a: [1, 'b', null]})") == {"a": [1, "b", None]}, "an object came back changed")
    late = browser.evaluate("new Promise(resolve => setTimeout(() => resolve('late'), 50))")
    expect(late == "late", f"the promise gave {late!r}")
    try:
        browser.evaluate("no.such.thing")
    except ScriptError:
        return
    raise Failure("an exception in the page was not reported")


def check_screenshot(browser, url):
    png = Image.open(io.BytesIO(browser.screenshot()))
    png.load()
    width = browser.evaluate("window.innerWidth")
    ratio = png.width / width
    blue, white = pixel(png, 100, 50, ratio), pixel(png, 600, 500, ratio)
    expect(blue[2] > 200 and blue[0] < 60 and blue[1] < 60, f"the canvas is {blue}, not blue")
    expect(min(white) > 200, f"the background is {white}, not white")
    return f"{png.width}x{png.height} for a {width} px wide viewport"


def check_typing(browser, url):
    browser.click(120, 135)
    browser.wait_until("document.activeElement === document.getElementById('text')", 5)
    browser.type_text(typed_text(browser))
    browser.wait_until(f"document.getElementById('text').value === {typed_text(browser)!r}", 5)


def check_ctrl_arrow(browser, url):
    browser.press_key(Keys.ARROW_RIGHT, [Keys.CONTROL])
    browser.wait_until("log.keys.some(k => k.key === 'ArrowRight' && k.ctrl)", 5)


def check_click(browser, url):
    browser.click(80, 190)
    browser.wait_until("log.clicks === 1 && log.copied", 5)


def check_clipboard(browser, url):
    typed = typed_text(browser)
    method, error = browser.evaluate("[log.copied, log.copyError]")
    text = poll(10, lambda: clipboard() == typed and typed) or clipboard()
    expect(text == typed, f"xclip read {text!r}; the page copied with {method}, error {error}")
    return f"with {method}" + (f"; navigator.clipboard refused: {error}" if error else "")


def check_drag(browser, url):
    browser.evaluate("log.pointer = []")
    browser.drag([(320, 20), (360, 60), (400, 100), (420, 120)], modifiers=[Keys.CONTROL])
    events = pad_events(browser)
    down = [e for e in events if e["type"] == "pointerdown"]
    moves = [e for e in events if e["type"] == "pointermove" and e["buttons"] == 1]
    up = [e for e in events if e["type"] == "pointerup"]
    expect(down and (down[0]["x"], down[0]["y"]) == (320, 20) and down[0]["ctrl"], f"pointerdown {down}")
    expect(len(moves) >= 3 and all(e["ctrl"] for e in moves), f"pressed moves {moves}")
    expect((up[0]["x"], up[0]["y"]) == (420, 120), f"pointerup {up}")
    return f"{len(moves)} pointer moves with the button and Control held"


def check_touch(browser, url):
    browser.evaluate("log.pointer = []")
    browser.tap(350, 150)
    events = pad_events(browser)
    kinds = sorted({e["pointerType"] for e in events if e["type"] == "pointerdown"})
    expect(kinds == ["touch"], f"the tap arrived as pointerType {kinds}: {events}")
    browser.evaluate("log.pointer = []")
    browser.touch_drag([(320, 20), (370, 70), (420, 120)])
    moves = [e for e in pad_events(browser) if e["type"] == "pointermove" and e["pointerType"] == "touch"]
    expect(len(moves) >= 2, f"touch moves {moves}")


def check_webgl(browser, url):
    renderer = browser.evaluate("""(() => {
        const gl = document.createElement('canvas').getContext('webgl2');
        return gl && gl.getParameter(gl.RENDERER); })()""")
    expect(renderer, "no WebGL 2 context")
    return renderer


def check_viewport(browser, url):
    browser.set_viewport(800, 600)
    inner = browser.wait_until("window.innerWidth === 800 && window.innerHeight === 600 && "
                               "[window.innerWidth, window.innerHeight]", 5)
    png = Image.open(io.BytesIO(browser.screenshot()))
    ratio = browser.evaluate("window.devicePixelRatio")
    expect((png.width, png.height) == (round(800 * ratio), round(600 * ratio)),
           f"a {png.width}x{png.height} screenshot of an 800x600 viewport at ratio {ratio}")
    return f"{inner[0]}x{inner[1]}"


# In this order: typing needs the page, the copy needs the typed text. The third column names the
# engines that must pass (None: all); the others only say what they did.
CHECKS = [
    ("navigation", check_navigation, None),
    ("evaluate (values, promises, exceptions)", check_evaluate, None),
    ("screenshot shows the blue canvas", check_screenshot, None),
    ("click focuses the input, typed text arrives", check_typing, None),
    ("Ctrl+ArrowRight arrives with ctrlKey", check_ctrl_arrow, None),
    ("click on the button is seen", check_click, None),
    ("copied text is on the X clipboard", check_clipboard, None),
    ("mouse drag with Control held", check_drag, None),
    ("touch tap and drag", check_touch, ["chromium"]),
    ("WebGL 2, which Qt draws with", check_webgl, None),
    ("set_viewport changes window.innerWidth", check_viewport, None),
]


def run_check(engine, name, function, required, *args):
    """Runs one check and prints its outcome; returns whether it failed where it must pass."""
    try:
        note = function(*args)
        print(f"  ok      {name}" + (f" ({note})" if note else ""), flush=True)
        return False
    except (Failure, BrowserError, TimeoutError) as error:
        must = required is None or engine in required
        print(f"  {'FAILED' if must else 'n/a   '}  {name}: {error}", flush=True)
        return must


def run_engine(engine, url):
    """Runs the checks on one engine; returns the names of those that failed."""
    failed = []
    before = processes()
    started = time.monotonic()
    with ENGINES[engine](width=1024, height=768) as browser:
        try:
            print(f"{engine}: started in {time.monotonic() - started:.1f} s", flush=True)
            failed = [name for name, function, required in CHECKS
                      if run_check(engine, name, function, required, browser, url)]
        finally:
            signal.alarm(0)  # close() has bounds of its own and must not be cut short

    def ours(pid):
        """Whether the process was started for this browser: another test's browsers may run beside."""
        try:
            with open(f"/proc/{pid}/environ", "rb") as environ:
                return f"{MARK}={browser.work}".encode() in environ.read().split(b"\0")
        except OSError:
            return False

    def nothing_left():
        left = {pid: name for pid, name in processes().items()
                if pid not in before and BROWSER_NAMES.search(name) and ours(pid)}
        expect(not left, f"left running: {left}")

    if run_check(engine, "close() leaves no process", nothing_left, None):
        failed.append("close() leaves no process")
    return failed


def check_server(folder):
    """The static server's types, which browsers insist on for WebAssembly and manifests, and that
    it refuses connections once stopped (how the tests go offline)."""
    failed = []
    types = {"app.wasm": "application/wasm", "app.webmanifest": "application/manifest+json",
             "app.js": "text/javascript", "index.html": "text/html"}
    for name in types:
        if not os.path.exists(os.path.join(folder, name)):
            with open(os.path.join(folder, name), "wb") as file:
                file.write(b"\0asm\1\0\0\0" if name.endswith(".wasm") else b"{}")
    server = StaticServer(folder).start()
    for name, expected in types.items():
        with urllib.request.urlopen(server.url + name, timeout=10) as response:
            kind = response.headers.get_content_type()
        if kind != expected:
            failed.append(f"{name} served as {kind}")
    server.stop()
    try:
        socket.create_connection(("127.0.0.1", server.port), timeout=5).close()
        failed.append("the stopped server still accepts connections")
    except ConnectionRefusedError:
        pass
    print("server: " + ("ok" if not failed else "FAILED: " + "; ".join(failed)), flush=True)
    return failed


def main():
    engines = sys.argv[1:] or list(ENGINES)
    unknown = [e for e in engines if e not in ENGINES]
    if unknown:
        sys.exit(f"unknown engines {unknown}; known: {list(ENGINES)}")

    def alarm(signum, frame):
        raise EngineTimeout()

    signal.signal(signal.SIGALRM, alarm)
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "index.html"), "w") as page:
            page.write(PAGE)
        server_failed = check_server(folder)
        with StaticServer(folder) as server:
            # One engine at a time: each brings a browser and its helpers onto two cores.
            for engine in engines:
                signal.alarm(ENGINE_SECONDS)
                try:
                    results[engine] = run_engine(engine, server.url + "index.html")
                except EngineTimeout:
                    results[engine] = [f"took longer than {ENGINE_SECONDS} s"]
                    print(f"{engine}: FAILED: took longer than {ENGINE_SECONDS} s", flush=True)
                except Exception as error:  # the engine did not start, or a check broke the layer
                    results[engine] = [f"{type(error).__name__}: {error}"]
                    print(f"{engine}: FAILED: {error}", flush=True)
                    traceback.print_exc()
                finally:
                    signal.alarm(0)
    print("\nsummary:")
    for engine, failed in results.items():
        print(f"  {engine}: " + ("passed" if not failed else "FAILED: " + ", ".join(failed)))
    if server_failed:
        print("  server: FAILED")
    sys.exit(1 if server_failed or any(results.values()) else 0)


if __name__ == "__main__":
    main()
