#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT
"""The web page as a user meets it, in one browser engine:

  PageTest.py --engine chromium|firefox|webkit --site dist/trochoid-<version>-web

The page's folder is served by a plain static server on 127.0.0.1; the browser shows it on the
caller's X server (DISPLAY). A user's steps, each checked by what the page shows:
  - it loads, and the first frame shows the axes and the circle;
  - a bad radius and a click on 描画 open one error box, which OK closes, and nothing opens after;
  - 1, 1, 1 and 描画: the length box shows 8.0000, read through the clipboard as a user copies it;
  - a Ctrl-drag on the picture and an arrow key move the drawing; a smaller viewport keeps the
    world's origin where it was on the screen;
  - (Chromium) at device scale 2 the circle is drawn in device pixels; a tap presses 描画 and a
    finger drags the zoom slider's thumb;
  - 終了 ends the program, and the page says so and offers to start it again;
  - after one visit, the page loads again with the server stopped.
Where the controls are comes from the page's accessibility tree, which Qt builds from the
widgets' names: the test knows no layout of its own.
"""

import argparse
import io
import os
import subprocess
import sys

from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browsers import Chromium, Firefox, Keys, WebKit  # noqa: E402
from Checks import Failure, expect, poll  # noqa: E402
from StaticServer import StaticServer  # noqa: E402

ENGINES = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
WIDTH, HEIGHT = 1280, 800
LOAD_SECONDS = 90  # compiling the program is slow in WebKit on two busy cores
BLUE, SILVER, RED = (0, 0, 255), (192, 192, 192), (255, 0, 0)
NOTHING_COPIED = "(nothing copied)"
# Qt keeps its part of the page (windows, canvases, the accessibility tree) in a shadow root.
QT = "[...document.querySelectorAll('*')].find(e => e.shadowRoot).shadowRoot"




def clipboard(text=None):
    """Sets the X clipboard to text, or reads it ("" when nobody answers)."""
    if text is not None:
        # xclip stays behind to hold the selection: it must not keep our pipes open.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text, text=True, timeout=10,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        return text
    result = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True,
                            timeout=10)
    return result.stdout if result.returncode == 0 else ""


class Page:
    """The program's page in one browser, and what a user sees and does there."""

    def __init__(self, browser, url):
        self.browser = browser
        self.url = url
        self.ratio = 1

    def load(self):
        self.browser.open(self.url)
        loaded = self.browser.wait_until(
            "document.getElementById('notice').hidden || document.getElementById('restart').hidden === false"
            " && document.getElementById('message').textContent", LOAD_SECONDS)
        expect(loaded is True, f"the page did not load the program: {loaded!r}")
        self.ratio = self.browser.evaluate("window.devicePixelRatio")
        # Qt exposes only widgets that exist when a reader asks for the tree: the canvas is made
        # once the window has its size, with the first frame.
        def first_frame():
            shot = Image.open(io.BytesIO(self.browser.screenshot())).convert("RGB")
            return len(coloured(shot, BLUE)) > 50 and axis_rows(shot)
        expect(poll(30, first_frame), "the first frame shows no circle (blue) on an x-axis (silver)")
        # The accessibility tree, which Qt builds once a screen reader asks for it (its button).
        button = f"{QT}.querySelector('button.hidden-visually-read-by-screen-reader')"
        self.browser.wait_until(f"!!{button}", 30)
        self.browser.evaluate(f"{button}.click()")
        self.browser.wait_until(f"!!{QT}.querySelector('[id$=\".EditHankei\"]')", 30)
        self.viewport = self.browser.evaluate("[innerWidth, innerHeight]")

    def rect(self, name):
        """(x, y, width, height) in CSS pixels of the control named name, from the accessibility tree."""
        found = self.browser.evaluate(
            f"(() => {{ const e = {QT}.querySelector('[id$=\".{name}\"]');"
            " if (!e) return null; const r = e.getBoundingClientRect();"
            " return [r.x, r.y, r.width, r.height]; })()")
        expect(found, f"no control named {name} in the page's accessibility tree")
        return found

    def centre(self, name):
        x, y, width, height = self.rect(name)
        return (round(x + width / 2), round(y + height / 2))

    def windows(self):
        """How many of the program's windows the page shows."""
        return self.browser.evaluate(f"{QT}.querySelectorAll('.qt-window').length")

    def picture(self):
        """The canvas area of the screenshot, in device pixels, and its top-left corner in CSS pixels."""
        x, y, width, height = self.rect("Image")
        # Qt places the accessibility tree's elements once: after a resize the canvas has grown or
        # shrunk with the viewport, the strips around it kept their sizes.
        now = self.browser.evaluate("[innerWidth, innerHeight]")
        width += now[0] - self.viewport[0]
        height += now[1] - self.viewport[1]
        shot = Image.open(io.BytesIO(self.browser.screenshot())).convert("RGB")
        r = self.ratio
        box = (round(x * r), round(y * r), round((x + width) * r), round((y + height) * r))
        return shot.crop(box), (x, y)

    def type_into(self, name, text):
        self.browser.click(*self.centre(name))
        self.browser.type_text(text)

    def copy_length(self):
        """The length box's text as a user copies it: a drag across it selects it all, Ctrl+C."""
        clipboard(NOTHING_COPIED)
        x, y, width, height = self.rect("EditNagasa")
        row = round(y + height / 2)
        self.browser.drag([(round(x + 3), row), (round(x + width / 2), row), (round(x + width - 4), row)])
        self.browser.press_key("c", [Keys.CONTROL])
        text = poll(5, lambda: (t := clipboard()) != NOTHING_COPIED and t)
        return text or ""


def coloured(image, colour):
    """The pixels of exactly this colour: (x, y) in the image."""
    width, height = image.size
    data = image.load()
    return [(x, y) for y in range(height) for x in range(width) if data[x, y] == colour]


def mean(points):
    return (sum(p[0] for p in points) / len(points), sum(p[1] for p in points) / len(points))


def axis_rows(image):
    """Rows of the picture where the x-axis lies: rows mostly of the axes' silver."""
    width, height = image.size
    data = image.load()
    return [y for y in range(height) if sum(data[x, y] == SILVER for x in range(0, width, 2)) > width // 4]


def check_first_frame(page):
    def shown():
        image, _ = page.picture()
        return len(coloured(image, BLUE)) > 50 and axis_rows(image)
    expect(poll(30, shown), "the first frame shows no circle (blue) on an x-axis (silver)")
    print("first frame: the axes and the circle")


def check_error_box(page):
    before = page.windows()
    page.type_into("EditHankei", "x")
    page.browser.click(*page.centre("ButtonDraw"))
    expect(poll(10, lambda: page.windows() == before + 1), f"no error box: {page.windows()} windows")
    text = page.browser.evaluate(f"[...{QT}.querySelectorAll('.qt-window')].pop().textContent")
    page.browser.press_key(Keys.ENTER)
    expect(poll(10, lambda: page.windows() == before), "OK did not close the error box")
    # What might open after the answer has a second to do so.
    expect(not poll(1, lambda: page.windows() != before), f"{page.windows() - before} windows opened after the answer")
    print(f"one error box, closed by OK {text[:40]!r}")


def check_length(page):
    for name in ("EditHankei", "EditCP", "EditKai"):
        page.type_into(name, "1")
    page.browser.click(*page.centre("ButtonDraw"))
    copied = ""

    def done():
        nonlocal copied
        copied = page.copy_length()
        return copied not in ("", "?", NOTHING_COPIED)
    poll(60, done, step=0.5)
    expect(copied == "8.0000", f"the length box shows {copied!r}, not '8.0000'")
    print("length 8.0000")


def drawing_centre(page):
    image, _ = page.picture()
    blue = coloured(image, BLUE)
    expect(blue, "no circle in the picture")
    return mean(blue)


def check_moves(page):
    x, y, width, height = page.rect("Image")
    before = drawing_centre(page)
    start = (round(x + width / 2), round(y + height / 2))
    page.browser.drag([start, (start[0] + 30, start[1] + 20), (start[0] + 60, start[1] + 40)],
                      modifiers=[Keys.CONTROL])
    moved = poll(10, lambda: (c := drawing_centre(page)) != before and c)
    expect(moved, "a Ctrl-drag did not move the drawing")
    dx, dy = (moved[0] - before[0]) / page.ratio, (moved[1] - before[1]) / page.ratio
    expect(abs(dx - 60) <= 3 and abs(dy - 40) <= 3, f"a Ctrl-drag of (60, 40) moved the drawing by ({dx}, {dy})")
    page.browser.press_key(Keys.ARROW_RIGHT)
    after_key = poll(10, lambda: (c := drawing_centre(page)) != moved and c)
    expect(after_key, "the right arrow key did not move the drawing")
    print(f"Ctrl-drag moved the drawing by ({dx:.0f}, {dy:.0f}); the arrow key moved it too")


def axis_from_home(page):
    """How far below the home pixel the x-axis lies, in CSS pixels. The home pixel, where the view
    is anchored, is at an eighth of the canvas's width and five eighths of its height."""
    image, _ = page.picture()
    rows = axis_rows(image)
    expect(rows, "no x-axis in the picture")
    height = round(image.size[1] / page.ratio)
    return rows[0] / page.ratio - (height // 8) * 5


def check_resize_keeps_home(page):
    before = axis_from_home(page)
    page.browser.set_viewport(WIDTH - 200, HEIGHT - 100)
    after = poll(10, lambda: (a := axis_from_home(page)) == before and a) or axis_from_home(page)
    page.browser.set_viewport(WIDTH, HEIGHT)
    expect(after == before, f"the x-axis lay {before} px from the home pixel, after a smaller viewport {after} px")
    print("a smaller viewport keeps the drawing anchored at the home pixel")


def check_quit(page):
    page.browser.click(*page.centre("ButtonClose"))
    said = page.browser.wait_until(
        "!document.getElementById('notice').hidden && !document.getElementById('restart').hidden"
        " && document.getElementById('message').textContent", 20)
    expect(said == "プログラムを終了しました。", f"after 終了 the page says {said!r}")
    print("終了: the page says the program has ended and offers to start it again")


def check_offline(page, server):
    server.stop()
    page.load()
    check_first_frame(page)
    print("offline: the page loads again from the service worker's copy")


def blue_box(image):
    blue = coloured(image, BLUE)
    expect(blue, "no circle in the picture")
    xs, ys = [p[0] for p in blue], [p[1] for p in blue]
    return (min(xs), min(ys), max(xs) + 1, max(ys) + 1)


def check_device_pixels(page):
    """At device scale 2 the circle is drawn in the screen's pixels: a picture drawn in CSS pixels
    and magnified is made of 2x2 blocks of one colour, for one of the four ways to lay a 2x2 grid on
    it; a sharp one has blocks of two colours along the circle however the grid lies."""
    image, _ = page.picture()
    left, top, right, bottom = blue_box(image)
    data = image.load()
    fewest = None
    for ay in (0, 1):
        for ax in (0, 1):
            mixed = 0
            for y in range(top - 2 + ay, bottom + 2, 2):
                for x in range(left - 2 + ax, right + 2, 2):
                    c = data[x, y]
                    mixed += data[x + 1, y] != c or data[x, y + 1] != c or data[x + 1, y + 1] != c
            fewest = mixed if fewest is None else min(fewest, mixed)
    expect(fewest > 20, f"the circle is magnified from CSS pixels ({fewest} mixed 2x2 blocks at the best alignment)")
    print(f"device scale {page.ratio}: the circle is drawn in device pixels ({fewest} mixed blocks at least)")


def thumb_row(page):
    """Where the zoom slider's thumb is, in CSS pixels: the end of the groove's filled (blue) part."""
    x, y, width, height = page.rect("TrackBarUnit")
    shot = Image.open(io.BytesIO(page.browser.screenshot())).convert("RGB")
    column = round((x + width / 2) * page.ratio)
    rows = range(round(y * page.ratio), round((y + height) * page.ratio))
    filled = [r for r in rows if (lambda p: p[2] > 100 and p[2] > p[0] + 60)(shot.getpixel((column, r)))]
    expect(filled, "no filled groove in the zoom slider")
    return round(x + width / 2), max(filled) / page.ratio


def check_touch(page):
    # A tap on 描画 starts the run: the circle rolls away from where it stood.
    image, _ = page.picture()
    ended = blue_box(image)
    page.browser.tap(*page.centre("ButtonDraw"))
    expect(poll(10, lambda: blue_box(page.picture()[0])[0] > ended[0] + 10), "a tap on 描画 did not start a run")
    # A finger on the zoom slider's thumb drags it down, towards the larger scales.
    x, y = thumb_row(page)
    size = ended[2] - ended[0]
    page.browser.touch_drag([(x, round(y) + 4), (x, round(y) + 60), (x, round(y) + 120), (x, round(y) + 200)])
    grown = poll(10, lambda: (b := blue_box(page.picture()[0]))[2] - b[0] > size * 1.2 and b)
    expect(grown, "dragging the zoom slider's thumb with a finger did not zoom in")
    print("touch: a tap pressed 描画, a finger dragged the zoom slider")


def check_accessibility(page):
    """What Chromium's accessibility tree tells a screen reader: the buttons by their names, the
    captions of the boxes as text, the sliders with their positions. (Qt 6.8 names no text box in
    the browser, nor gives it a value.)"""
    tree = page.browser._command("POST", "/goog/cdp/execute", {"cmd": "Accessibility.getFullAXTree", "params": {}})
    nodes = [(n.get("role", {}).get("value"), n.get("name", {}).get("value"), n.get("value", {}).get("value"))
             for n in tree["nodes"]]
    buttons = {name for role, name, _ in nodes if role == "button"}
    texts = {name for role, name, _ in nodes if role == "StaticText"}
    sliders = sorted(value for role, _, value in nodes if role == "slider")
    expect({"描画", "終了"} <= buttons, f"the buttons read as {sorted(buttons)}")
    captions = {"円の半径", "中心から点まで", "回転数", "長さ", "速さ", "トロコイドの図"}
    expect(captions <= texts, f"missing from the texts read: {sorted(captions - texts)}")
    expect(sliders == [5, 30], f"the sliders read as {sliders}, not the speed 5 and the zoom 30")
    print("accessibility tree: the buttons by name, the boxes' captions, the sliders' positions")


def check_installable(page):
    """Chromium (and so ChromeOS) offers to install the page as an app: its manifest and service
    worker leave nothing to object to."""
    command = lambda cmd: page.browser._command("POST", "/goog/cdp/execute", {"cmd": cmd, "params": {}})
    errors = command("Page.getInstallabilityErrors")["installabilityErrors"]
    expect(errors == [], f"Chromium would not install the page: {errors}")
    manifest = command("Page.getAppManifest")
    expect(manifest.get("errors") == [], f"the manifest has errors: {manifest.get('errors')}")
    print("installable as an app")


def run(engine, site):
    with StaticServer(site) as server:
        with ENGINES[engine](width=WIDTH, height=HEIGHT) as browser:
            page = Page(browser, server.url + "index.html")
            page.load()
            check_first_frame(page)
            check_error_box(page)
            check_length(page)
            check_moves(page)
            check_resize_keeps_home(page)
            check_quit(page)
            check_offline(page, server)
        if engine != "chromium":
            return
    # Chromium emulates a screen at any scale, and touch.
    with StaticServer(site) as server:
        with ENGINES[engine](width=WIDTH, height=HEIGHT, scale=2) as browser:
            page = Page(browser, server.url + "index.html")
            page.load()
            check_installable(page)
            check_accessibility(page)
            check_device_pixels(page)
            check_touch(page)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--engine", choices=sorted(ENGINES), required=True)
    parser.add_argument("--site", required=True)
    args = parser.parse_args()
    expect(os.path.isfile(os.path.join(args.site, "index.html")), f"no page in {args.site}")
    try:
        run(args.engine, args.site)
    except Failure as failure:
        print(f"FAILED ({args.engine}): {failure}", flush=True)
        sys.exit(1)
    print(f"{args.engine}: passed")


if __name__ == "__main__":
    main()
