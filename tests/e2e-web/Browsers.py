# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""One small API over three browser engines, each driven through its real driver, for the
end-to-end tests of the web build:

  Chromium   Debian's chromium through chromedriver      WebDriver classic over HTTP
  WebKit     MiniBrowser through WebKitWebDriver         WebDriver classic over HTTP
  Firefox    firefox-esr itself                          WebDriver BiDi over a WebSocket

The browsers show real windows on the caller's X server (DISPLAY), never headless, so that what a
page copies is on the X clipboard. Coordinates are CSS pixels of the viewport. Each browser is a
context manager: leaving it ends the browser, its driver and every process they started. The
benchmark, which copies nothing, starts Chromium and Firefox with headless=True: no X server then.

    with Chromium(width=1024, height=768) as browser:
        browser.open(url)
        browser.wait_until("document.readyState === 'complete'")
        browser.drag([(10, 10), (50, 40)], modifiers=[Keys.CONTROL])
        png = browser.screenshot()

What the engines do differently, as seen with Debian 13's packages:
  - WebKit delivers touch actions as mouse events (pointerType "mouse"); Chromium and Firefox
    deliver them as touch.
  - WebKit's viewport is its window's, which MiniBrowser's toolbar keeps at least 447 px wide;
    its device pixel ratio is GTK's, a whole number. Chromium and Firefox emulate any viewport
    and ratio.
"""

import base64
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import tempfile
import time
import urllib.error
import urllib.request


class Keys:
    """W3C WebDriver key codes, the same for every engine."""
    BACKSPACE = "\ue003"
    TAB = "\ue004"
    ENTER = "\ue007"
    SHIFT = "\ue008"
    CONTROL = "\ue009"
    ALT = "\ue00a"
    ESCAPE = "\ue00c"
    SPACE = "\ue00d"
    PAGE_UP = "\ue00e"
    PAGE_DOWN = "\ue00f"
    END = "\ue010"
    HOME = "\ue011"
    ARROW_LEFT = "\ue012"
    ARROW_UP = "\ue013"
    ARROW_RIGHT = "\ue014"
    ARROW_DOWN = "\ue015"
    DELETE = "\ue017"
    META = "\ue03d"


class BrowserError(Exception):
    """The driver refused a command, or the browser did not start."""


class ScriptError(BrowserError):
    """The evaluated JavaScript threw, or its promise was rejected."""


def _wrapped(expression):
    """EXPRESSION as a promise of JSON text, awaited if it is a promise itself: every engine hands
    back the same value this way, and an exception comes back as text instead of a driver error."""
    return ("(async () => (\n" + expression + "\n))()"
            ".then(v => JSON.stringify({value: v === undefined ? null : v}),"
            " e => JSON.stringify({error: String(e)}))"
            ".catch(e => JSON.stringify({error: 'the value is not JSON: ' + e}))")


def _unwrapped(text, expression):
    answer = json.loads(text)
    if "error" in answer:
        raise ScriptError(f"{expression!r} threw: {answer['error']}")
    return answer["value"]


def _free_port():
    """A port that was free a moment ago, for drivers that cannot be told to choose one."""
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# Every process that a browser starts, directly or not, inherits this variable with the browser's
# own folder as its value; close() finds them by it. Crash reporters leave the process group and
# the parent they were started by, so neither would find them.
MARK = "TROCHOID_BROWSER_RUN"


def _marked(mark, groups):
    """pids of the live (not zombie) processes in GROUPS or carrying MARK in their environment."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as stat:
                # The command name may hold spaces and parentheses: the fields follow the last ')'.
                fields = stat.read().rsplit(b")", 1)[1].split()
            if fields[0] == b"Z":
                continue
            if int(fields[2]) in groups:
                found.append(int(entry))
                continue
            with open(f"/proc/{entry}/environ", "rb") as environ:
                if mark in environ.read().split(b"\0"):
                    found.append(int(entry))
        except (OSError, IndexError, ValueError):
            continue  # ended meanwhile, or not ours to read
    return found


class Browser:
    """What every engine offers; a subclass starts its browser in _start and ends it in _end."""
    name = "browser"

    def __init__(self, width=1024, height=768, scale=1, display=None, timeout=30, headless=False):
        """A browser whose viewport is WIDTH x HEIGHT CSS pixels at device pixel ratio SCALE, on
        DISPLAY (the caller's by default), or on no display at all if HEADLESS. TIMEOUT bounds each
        command in seconds."""
        self.width, self.height, self.scale, self.timeout = width, height, scale, timeout
        self.headless = headless
        self.env = dict(os.environ)
        if display:
            self.env["DISPLAY"] = display
        if not headless and not self.env.get("DISPLAY"):
            raise BrowserError("no DISPLAY: the browsers run on an X server (e.g. under xvfb-run)")
        self.work = tempfile.mkdtemp(prefix=f"browser-{self.name}-")
        self.env[MARK] = self.work
        # A home of its own: the browsers and the libraries below them (GTK, Mesa, GStreamer) keep
        # caches, settings and a downloads folder there, which would outlive the run.
        if "XAUTHORITY" not in self.env and os.path.exists(os.path.expanduser("~/.Xauthority")):
            self.env["XAUTHORITY"] = os.path.expanduser("~/.Xauthority")
        self.env["HOME"] = os.path.join(self.work, "home")
        os.makedirs(self.env["HOME"])
        for name in ("XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"):
            self.env.pop(name, None)
        self.log_path = os.path.join(self.work, "log.txt")
        self._processes = []
        try:
            self._start()
            self.set_viewport(width, height)
        except BaseException:
            self.close()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- what each engine implements ---------------------------------------------------------

    def _start(self):
        raise NotImplementedError

    def _end(self):
        """Ends the session politely; close() ends whatever is left."""

    def navigate(self, url):
        """Loads URL and returns once the page has loaded."""
        raise NotImplementedError

    def _evaluate_text(self, script, timeout):
        """Runs the promise-valued SCRIPT and returns the text that the promise resolved to."""
        raise NotImplementedError

    def set_viewport(self, width, height):
        """Makes the page's viewport WIDTH x HEIGHT CSS pixels (window.innerWidth/innerHeight)."""
        raise NotImplementedError

    def _capture(self):
        """The viewport as PNG bytes, in device pixels."""
        raise NotImplementedError

    def perform(self, sources):
        """Performs W3C action sequences (a list of input sources), then returns."""
        raise NotImplementedError

    def add_preload_script(self, source):
        """Runs the JavaScript statements SOURCE in every document loaded from now on, before the
        page's own scripts, in the page's own global scope."""
        raise BrowserError(f"{self.name}: no preload scripts")

    # --- shared by every engine ------------------------------------------------------------------

    def open(self, url):
        self.navigate(url)

    def screenshot(self):
        """The viewport as PNG bytes, in device pixels, once what the page drew last is on the
        screen: right after a load WebKit once captured a still blank page."""
        self.evaluate("new Promise(done => { requestAnimationFrame(() => requestAnimationFrame(done));"
                      " setTimeout(done, 1000); })")
        return self._capture()

    def evaluate(self, expression, timeout=None):
        """The JSON value of the JavaScript EXPRESSION (a promise is awaited); ScriptError if it
        throws."""
        return _unwrapped(self._evaluate_text(_wrapped(expression), timeout or self.timeout), expression)

    def wait_until(self, expression, timeout=10, step=0.1):
        """The first truthy value of EXPRESSION, evaluated every STEP seconds; TimeoutError if it
        stays falsy for TIMEOUT seconds."""
        end = time.monotonic() + timeout
        while True:
            value = self.evaluate(expression)
            if value:
                return value
            if time.monotonic() > end:
                raise TimeoutError(f"{self.name}: not true within {timeout} s: {expression} (last: {value!r})")
            time.sleep(step)

    def click(self, x, y, button=0, modifiers=()):
        self._pointer("mouse", [(x, y)], button, modifiers, step_ms=0)

    def drag(self, points, modifiers=(), button=0, step_ms=16):
        """Presses at the first point, moves through the others (STEP_MS each) and releases at the
        last, with MODIFIERS (Keys.CONTROL, ...) held throughout."""
        self._pointer("mouse", points, button, modifiers, step_ms)

    def tap(self, x, y):
        self._pointer("touch", [(x, y)], 0, (), step_ms=0)

    def touch_drag(self, points, step_ms=16):
        self._pointer("touch", points, 0, (), step_ms)

    def type_text(self, text):
        """Types TEXT into whatever has the focus, one key per character."""
        actions = []
        for character in text:
            actions += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def press_key(self, key, modifiers=()):
        """Presses and releases KEY (a character or a Keys code) with MODIFIERS held."""
        actions = ([{"type": "keyDown", "value": m} for m in modifiers]
                   + [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
                   + [{"type": "keyUp", "value": m} for m in reversed(modifiers)])
        self.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def _pointer(self, kind, points, button, modifiers, step_ms):
        # Both sources advance one action per tick: the keys go down in the first ticks, the pointer
        # waits for them, and the keys come up after the pointer is released.
        held = len(modifiers)
        x, y = points[0]
        moves = [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport", "duration": step_ms}
                 for x, y in points[1:]]
        pointer = ([{"type": "pause", "duration": 0}] * held
                   + [{"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport", "duration": 0},
                      {"type": "pointerDown", "button": button}]
                   + moves + [{"type": "pointerUp", "button": button}])
        sources = [{"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": pointer}]
        if modifiers:
            keys = ([{"type": "keyDown", "value": m} for m in modifiers]
                    + [{"type": "pause", "duration": 0}] * (len(pointer) - held)
                    + [{"type": "keyUp", "value": m} for m in reversed(modifiers)])
            sources.append({"type": "key", "id": "keyboard", "actions": keys})
        self.perform(sources)

    def _spawn(self, args):
        """Starts a driver or browser in a process group of its own, so that close() finds every
        process it starts in turn. Its output goes to the log."""
        with open(self.log_path, "ab") as log:
            process = subprocess.Popen(args, env=self.env, stdin=subprocess.DEVNULL, stdout=log,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        self._processes.append(process)
        return process

    def processes(self):
        """pid -> (command name, command line as a list of words) of the browser's live processes,
        its driver among them."""
        found = {}
        for pid in _marked(f"{MARK}={self.work}".encode(), {process.pid for process in self._processes}):
            try:
                with open(f"/proc/{pid}/comm") as comm, open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    name, words = comm.read().strip(), cmdline.read().split(b"\0")
            except OSError:
                continue  # ended meanwhile
            found[pid] = (name, [word.decode(errors="replace") for word in words])
        return found

    def cpu_seconds(self, pids=None):
        """The CPU time (user and system, in seconds) that the processes PIDS (by default every
        live process of the browser's) have used so far: the sum over their threads' run times in
        /proc, which count in nanoseconds where the processes' own totals count in clock ticks."""
        total = 0
        for pid in self.processes() if pids is None else pids:
            try:
                threads = os.listdir(f"/proc/{pid}/task")
            except OSError:
                continue  # ended meanwhile
            for thread in threads:
                try:
                    with open(f"/proc/{pid}/task/{thread}/schedstat") as schedstat:
                        total += int(schedstat.read().split()[0])
                except (OSError, IndexError, ValueError):
                    continue  # ended meanwhile
        return total / 1e9

    def log_tail(self, lines=20):
        try:
            with open(self.log_path, errors="replace") as log:
                return "".join(log.readlines()[-lines:])
        except OSError:
            return ""

    def _poll(self, condition, timeout, what):
        end = time.monotonic() + timeout
        while True:
            value = condition()
            if value:
                return value
            for process in self._processes:
                # poll() would reap the group's leader and free its number for reuse; peek instead.
                if os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is not None:
                    raise BrowserError(f"{self.name}: {what}: {process.args[0]} ended:\n{self.log_tail()}")
            if time.monotonic() > end:
                raise BrowserError(f"{self.name}: {what} within {timeout} s:\n{self.log_tail()}")
            time.sleep(0.1)

    def close(self):
        """Ends the browser, its driver and every process they started; idempotent. Returns once
        none of them runs any more."""
        try:
            if self._processes:
                self._end()
        except Exception:
            pass  # whatever failed, the processes are ended below
        # The leaders are reaped last, so that their group numbers stay ours until the groups are empty.
        mark, groups = f"{MARK}={self.work}".encode(), {process.pid for process in self._processes}
        for sig, seconds in ((signal.SIGTERM, 10), (signal.SIGKILL, 5)):
            left = _marked(mark, groups)
            if not left:
                break
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            end = time.monotonic() + seconds
            while _marked(mark, groups) and time.monotonic() < end:
                time.sleep(0.05)
        for process in self._processes:
            process.wait(10)
        self._processes = []
        shutil.rmtree(self.work, ignore_errors=True)


class _Classic(Browser):
    """An engine driven by a W3C WebDriver classic server over HTTP."""

    def _driver(self, port):
        """The command line of the driver listening on PORT."""
        raise NotImplementedError

    def _capabilities(self):
        raise NotImplementedError

    def _start(self):
        port = _free_port()
        self._spawn(self._driver(port))
        self._base = f"http://127.0.0.1:{port}"
        self._session = None
        self._poll(self._driver_ready, 20, "the driver did not answer")
        answer = self._command("POST", "/session", {"capabilities": {"alwaysMatch": self._capabilities()}},
                               timeout=60)
        self._session = answer["sessionId"]
        self.capabilities = answer["capabilities"]
        self._command("POST", "/timeouts", {"script": self.timeout * 1000, "pageLoad": self.timeout * 1000})

    def _driver_ready(self):
        try:
            return self._command("GET", "/status", timeout=2).get("ready", True)
        except (OSError, BrowserError):
            return False

    def _command(self, method, path, body=None, timeout=None):
        """The value of a WebDriver command; PATH is below the session unless it is /session or
        /status."""
        if self._session and path not in ("/session", "/status"):
            path = f"/session/{self._session}{path}"
        data = json.dumps({} if body is None else body).encode() if method == "POST" else None
        request = urllib.request.Request(self._base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json; charset=utf-8"})
        try:
            with urllib.request.urlopen(request, timeout=timeout or self.timeout + 10) as response:
                return json.load(response)["value"]
        except urllib.error.HTTPError as error:
            try:
                value = json.load(error)["value"]
                kind, detail = value.get("error"), f"{value.get('error')}: {value.get('message')}"
            except (ValueError, KeyError, AttributeError):
                kind, detail = None, str(error)
            # A script that does not even compile fails here, not in the page.
            raise (ScriptError if kind == "javascript error" else BrowserError)(
                f"{self.name}: {method} {path}: {detail}") from None

    def _end(self):
        if self._session:
            self._command("DELETE", "", timeout=15)
            self._session = None

    def navigate(self, url):
        self._command("POST", "/url", {"url": url})

    def _evaluate_text(self, script, timeout):
        return self._command("POST", "/execute/async", {
            "script": "const done = arguments[arguments.length - 1];\n(" + script + ").then(done);",
            "args": []}, timeout=timeout + 10)

    def _capture(self):
        return base64.b64decode(self._command("GET", "/screenshot"))

    def perform(self, sources):
        self._command("POST", "/actions", {"actions": sources})

    def release(self):
        self._command("DELETE", "/actions")


class Chromium(_Classic):
    name = "chromium"
    # The browser itself, not Debian's /usr/bin/chromium: that script adds default flags, among
    # them one that lets extensions update from the network.
    binary = "/usr/lib/chromium/chromium"

    def _driver(self, port):
        return ["chromedriver", f"--port={port}"]

    def _capabilities(self):
        return {"browserName": "chrome", "goog:chromeOptions": {"binary": self.binary, "args": [
            "--no-sandbox",  # the tests run as root, where Chromium's sandbox refuses to start
            "--no-first-run", "--no-default-browser-check", "--disable-background-networking",
            "--disable-component-update", "--disable-sync", "--disable-quic", "--disable-default-apps",
            "--disable-extensions",
            "--password-store=basic",  # no keyring on a bare X server
            # Xvfb has no GPU, and Chromium offers WebGL on its software renderer only when asked;
            # Qt for WebAssembly draws with WebGL.
            "--enable-unsafe-swiftshader",
            f"--user-data-dir={os.path.join(self.work, 'profile')}",
            f"--window-size={self.width},{self.height}",
            f"--force-device-scale-factor={self.scale}",
        ] + (["--headless=new"] if self.headless else [])}}

    def set_viewport(self, width, height):
        # The emulated viewport through chromedriver's DevTools bridge: exact, whatever the window
        # frame, and below Chromium's smallest window.
        self._command("POST", "/goog/cdp/execute", {"cmd": "Emulation.setDeviceMetricsOverride", "params": {
            "width": width, "height": height, "deviceScaleFactor": self.scale, "mobile": False}})

    def add_preload_script(self, source):
        self._command("POST", "/goog/cdp/execute", {"cmd": "Page.addScriptToEvaluateOnNewDocument",
                                                    "params": {"source": source}})


class WebKit(_Classic):
    name = "webkit"
    binary = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def _start(self):
        if self.headless:
            raise BrowserError("webkit: MiniBrowser draws on an X server only")
        # MiniBrowser takes its device pixel ratio from GTK, which scales by whole numbers only.
        if self.scale != int(self.scale):
            raise BrowserError(f"webkit: GTK cannot scale by {self.scale}, only by whole numbers")
        self.env["GDK_SCALE"] = str(int(self.scale))
        super()._start()

    def _driver(self, port):
        return ["WebKitWebDriver", f"--port={port}"]

    def _capabilities(self):
        return {"webkitgtk:browserOptions": {"binary": self.binary, "args": ["--automation"]}}

    def set_viewport(self, width, height):
        # WebDriver classic sizes the window; MiniBrowser's toolbar is measured and added.
        viewport = "[window.innerWidth, window.innerHeight]"
        inner, rect = self.evaluate(viewport), self._command("GET", "/window/rect")
        for _ in range(3):
            if inner == [width, height]:
                return
            asked = {"width": rect["width"] + width - inner[0], "height": rect["height"] + height - inner[1]}
            rect = self._command("POST", "/window/rect", asked)
            if [rect["width"], rect["height"]] != [asked["width"], asked["height"]]:
                # Its toolbar keeps MiniBrowser's window at least 447 px wide.
                raise BrowserError(f"webkit: a {width}x{height} viewport needs a {asked['width']}x{asked['height']} "
                                   f"window, which stays {rect['width']}x{rect['height']}")
            previous = inner
            inner = self._poll(lambda: (now := self.evaluate(viewport)) != previous and now, 5,
                               "the viewport did not follow the window")
        raise BrowserError(f"webkit: the viewport stays {inner}, not {[width, height]}")


class Firefox(Browser):
    """Firefox ESR through the WebDriver BiDi server that it carries itself."""
    name = "firefox"

    # A fresh profile that starts straight to the page and never reaches out: this machine has no
    # internet, and a test must not wait on a refused connection or a first-run tab.
    PREFS = {
        "browser.shell.checkDefaultBrowser": False,
        "browser.startup.page": 0,
        "browser.startup.homepage": "about:blank",
        "browser.startup.homepage_override.mstone": "ignore",
        "startup.homepage_welcome_url": "",
        "startup.homepage_welcome_url.additional": "",
        "browser.aboutwelcome.enabled": False,
        "browser.newtabpage.enabled": False,
        "browser.newtab.preload": False,
        "browser.sessionstore.resume_from_crash": False,
        "browser.tabs.warnOnClose": False,
        "datareporting.policy.dataSubmissionEnabled": False,
        "datareporting.healthreport.uploadEnabled": False,
        "toolkit.telemetry.enabled": False,
        "toolkit.telemetry.unified": False,
        "toolkit.telemetry.archive.enabled": False,
        "toolkit.telemetry.server": "",
        "app.update.disabledForTesting": True,
        "app.update.auto": False,
        "extensions.update.enabled": False,
        "extensions.getAddons.cache.enabled": False,
        "extensions.blocklist.enabled": False,
        "browser.safebrowsing.malware.enabled": False,
        "browser.safebrowsing.phishing.enabled": False,
        "browser.safebrowsing.downloads.enabled": False,
        "network.captive-portal-service.enabled": False,
        "network.connectivity-service.enabled": False,
        "network.dns.disablePrefetch": True,
        "network.prefetch-next": False,
        "network.http.speculative-parallel-limit": 0,
        "media.gmp-manager.url": "",
        "browser.region.network.url": "",
        "browser.search.geoip.url": "",
        "services.settings.server": "",  # remote settings, and the experiments they carry, fail at once
        "app.normandy.enabled": False,
        "app.shield.optoutstudies.enabled": False,
        "dom.push.connection.enabled": False,
        "geo.provider.network.url": "",
        "toolkit.startup.max_resumed_crashes": -1,
    }

    def _start(self):
        import websockets.sync.client  # only this engine needs it

        profile = os.path.join(self.work, "profile")
        os.makedirs(profile)
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in self.PREFS.items():
                prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        self.env["MOZ_CRASHREPORTER_DISABLE"] = "1"  # no crash dialog left waiting for a click
        self._socket = None
        self._spawn(["firefox-esr", "--remote-debugging-port=0", "--profile", profile, "--no-remote",
                     "--new-instance", "--width", str(self.width), "--height", str(self.height)]
                    + (["--headless"] if self.headless else []) + ["about:blank"])

        def listening():
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.log_tail(200))
            return found and found.group(1)

        url = self._poll(listening, 30, "Firefox did not open its WebDriver BiDi port")
        self._socket = websockets.sync.client.connect(url.rstrip("/") + "/session", open_timeout=self.timeout,
                                                      max_size=None)
        self._next_id = 0
        self.capabilities = self._command("session.new", {"capabilities": {}})["capabilities"]
        self._context = self._command("browsingContext.getTree", {})["contexts"][0]["context"]

    def _command(self, method, params, timeout=None):
        self._next_id += 1
        self._socket.send(json.dumps({"id": self._next_id, "method": method, "params": params}))
        end = time.monotonic() + (timeout or self.timeout)
        while True:
            message = json.loads(self._socket.recv(timeout=max(0.1, end - time.monotonic())))
            if message.get("id") != self._next_id:
                continue  # an event, which nobody here subscribed to, or an answer given up on
            if message.get("type") == "error":
                raise BrowserError(f"firefox: {method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    def _end(self):
        if self._socket:
            try:
                self._command("browser.close", {}, timeout=15)
            finally:
                self._socket.close()
                self._socket = None

    def navigate(self, url):
        self._command("browsingContext.navigate", {"context": self._context, "url": url, "wait": "complete"})

    def _evaluate_text(self, script, timeout):
        answer = self._command("script.evaluate", {"expression": script, "target": {"context": self._context},
                                                   "awaitPromise": True}, timeout=timeout)
        if answer["type"] == "exception":
            raise ScriptError(f"firefox: {answer['exceptionDetails'].get('text')}")
        return answer["result"]["value"]

    def set_viewport(self, width, height):
        self._command("browsingContext.setViewport", {"context": self._context,
                                                      "viewport": {"width": width, "height": height},
                                                      "devicePixelRatio": self.scale})

    def add_preload_script(self, source):
        self._command("script.addPreloadScript", {"functionDeclaration": "() => {\n" + source + "\n}"})

    def _capture(self):
        return base64.b64decode(self._command("browsingContext.captureScreenshot",
                                              {"context": self._context})["data"])

    def perform(self, sources):
        self._command("input.performActions", {"context": self._context, "actions": sources})

    def release(self):
        self._command("input.releaseActions", {"context": self._context})


ENGINES = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}
