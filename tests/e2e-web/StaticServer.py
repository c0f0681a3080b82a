# SPDX-FileCopyrightText: 2026 Seed bd5caf35 maintainers <maintainers@users.noreply.c-seed-bd5caf35.example>
# SPDX-License-Identifier: MIT

"""A plain static HTTP server for one folder on 127.0.0.1, in a thread of the test's own process,
so that a test can stop it halfway and see how the page behaves offline."""

import functools
import http.server
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    # Browsers refuse to compile streamed WebAssembly or to install a manifest served as anything
    # else; Python's own table does not know these (or, for .js, varies with the system's).
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
    }
    extra_headers = {}

    def end_headers(self):
        for name, value in self.extra_headers.items():
            self.send_header(name, value)
        super().end_headers()

    def log_message(self, format, *args):
        pass  # a test prints what it checks, not every request


class StaticServer:
    """Serves FOLDER at url ("http://127.0.0.1:PORT/", the port chosen by the system) from start()
    until stop(); after stop() the port refuses connections. headers are added to every response
    (e.g. the cross-origin isolation headers that a threaded WebAssembly build needs).

    The handler speaks HTTP/1.0, one request per connection, so no kept-alive connection outlives
    stop() and answers a browser that believes it is offline."""

    def __init__(self, folder, headers=None):
        handler = type("Handler", (_Handler,), {"extra_headers": dict(headers or {})})
        self._server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(handler, directory=str(folder)))
        self.port = self._server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self._thread = None

    def start(self):
        self._thread = threading.Thread(target=self._server.serve_forever, kwargs={"poll_interval": 0.1},
                                        name=f"StaticServer:{self.port}", daemon=True)
        self._thread.start()
        return self

    def stop(self):
        """Stops serving and closes the listening socket; idempotent."""
        if self._thread is not None:
            self._server.shutdown()
            self._thread.join(10)
            self._thread = None
        self._server.server_close()

    def __enter__(self):
        return self.start()

    def __exit__(self, *exc):
        self.stop()
