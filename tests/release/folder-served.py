# SPDX-FileCopyrightText: 2026 Zapovik contributors
# SPDX-License-Identifier: MIT
"""The release folder served by a web host, as a school or a release page would serve it.

The host is started here, in the foreground, on a free port of 127.0.0.1, with its
configuration, pid file and logs in a folder of its own, as nobody where the test runs as
root, and stopped at the end. Served, the front page and the page «Завантажити» load as
pages, every address of the front page answers, and each file the page «Завантажити» links
downloads with the SHA-256 that SHA256SUMS gives it and the page shows beside it, and the
size the page shows; every package of SHA256SUMS is on the page.

    folder-served.py HOST LINK     (HOST: nginx, lighttpd, apache or python; LINK as
                                    make-release-folder.sh made it)
"""
import hashlib
import html.parser
import os
import pathlib
import re
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

NOBODY = 65534


def nginx(root, port, work):
    temp = " ".join(f"{kind}_temp_path {work}/{kind};" for kind in ("client_body", "proxy", "fastcgi", "uwsgi", "scgi"))
    (work / "nginx.conf").write_text(f"""daemon off;
pid {work}/nginx.pid;
error_log {work}/error.log;
events {{ worker_connections 64; }}
http {{
  include /etc/nginx/mime.types;
  default_type application/octet-stream;
  access_log {work}/access.log;
  {temp}
  server {{ listen 127.0.0.1:{port}; root {root}; index index.html; }}
}}
""")
    return ["nginx", "-p", str(work), "-c", str(work / "nginx.conf"), "-e", str(work / "error.log")]


def lighttpd(root, port, work):
    (work / "lighttpd.conf").write_text(f"""server.document-root = "{root}"
server.bind = "127.0.0.1"
server.port = {port}
server.pid-file = "{work}/lighttpd.pid"
server.errorlog = "{work}/error.log"
index-file.names = ( "index.html" )
include_shell "/usr/share/lighttpd/create-mime.conf.pl"
""")
    return ["lighttpd", "-D", "-f", str(work / "lighttpd.conf")]


def apache(root, port, work):
    modules = "\n".join(f"LoadModule {name}_module /usr/lib/apache2/modules/mod_{name}.so"
                        for name in ("mpm_event", "authz_core", "dir", "mime"))
    (work / "apache.conf").write_text(f"""ServerRoot "{work}"
ServerName 127.0.0.1
Listen 127.0.0.1:{port}
PidFile "{work}/apache.pid"
ErrorLog "{work}/error.log"
DefaultRuntimeDir "{work}"
Mutex file:{work} default
{modules}
TypesConfig /etc/mime.types
DocumentRoot "{root}"
<Directory "{root}">
  Require all granted
</Directory>
DirectoryIndex index.html
""")
    return ["/usr/sbin/apache2", "-f", str(work / "apache.conf"), "-DFOREGROUND"]


def python(root, port, work):
    return [sys.executable, "-m", "http.server", str(port), "--bind", "127.0.0.1", "--directory", str(root)]


HOSTS = {"nginx": nginx, "lighttpd": lighttpd, "apache": apache, "python": python}


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start(host, root, work):
    """The host, answering on its port; a port taken in between is tried again on another."""
    for _ in range(3):
        port = free_port()
        command = HOSTS[host](root, port, work)
        if os.geteuid() == 0:
            os.chown(work, NOBODY, NOBODY)
            command = ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *command]
        log = open(work / "output.log", "ab")
        # In its own folder: lighttpd goes to the folder it starts in to read its types, and the
        # test's own (a clone in /root) may be closed to nobody.
        server = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT, cwd=work)
        deadline = time.monotonic() + 10
        while server.poll() is None and time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", port), timeout=1).close()
                return server, f"http://127.0.0.1:{port}/"
            except OSError:
                time.sleep(0.02)
        stop(server)
    logs = "\n".join(f"{path.name}:\n{path.read_text(errors='replace')}" for path in sorted(work.glob("*.log")))
    sys.exit(f"FAIL: {host} did not start\n{logs}")


def stop(server):
    server.terminate()
    try:
        server.wait(timeout=10)
    except subprocess.TimeoutExpired:
        server.kill()
        server.wait()


def get(url):
    try:
        with urllib.request.urlopen(url, timeout=30) as response:
            return response.status, response.headers.get_content_type(), response.read()
    except urllib.error.HTTPError as error:
        return error.code, None, b""


class Links(html.parser.HTMLParser):
    """Each address a page names, and of the page «Завантажити» each file's entry: its link,
    and the size (<data value>) and SHA-256 (<code>) shown in the same list item."""

    def __init__(self):
        super().__init__()
        self.addresses = []
        self.entries = []
        self.entry = None
        self.text_of = None

    def handle_starttag(self, tag, attributes):
        attributes = dict(attributes)
        for name in ("href", "src"):
            if attributes.get(name):
                self.addresses.append(attributes[name])
        if tag == "li":
            self.entry = {}
        elif self.entry is not None:
            if tag == "a":
                self.entry["href"] = attributes["href"]
            elif tag == "data":
                self.entry["value"] = int(attributes["value"])
                self.text_of = "size"
            elif tag == "code":
                self.text_of = "sha256"

    def handle_data(self, data):
        if self.text_of:
            self.entry[self.text_of] = self.entry.get(self.text_of, "") + data

    def handle_endtag(self, tag):
        if tag in ("data", "code"):
            self.text_of = None
        elif tag == "li" and self.entry is not None:
            if "value" in self.entry:
                self.entries.append(self.entry)
            self.entry = None


def shown_size_fits(text, size):
    """The size as the page writes it (217 КБ, 1,2 МБ) is the file's, rounded."""
    match = re.fullmatch(r"([0-9]+(?:,[0-9])?)\u00a0(Б|КБ|МБ)", text)
    if not match:
        return False
    unit = {"Б": 1, "КБ": 1000, "МБ": 1_000_000}[match.group(2)]
    step = unit / 10 if "," in match.group(1) else unit
    return abs(float(match.group(1).replace(",", ".")) * unit - size) <= step / 2


def check(base, release):
    problems = []
    pages = {}
    for name in ("", "index.html", "download/index.html"):
        status, kind, body = get(base + name)
        if status != 200 or kind != "text/html":
            problems.append(f"/{name}: {status} {kind}")
        pages[name] = body.decode("utf-8", "replace")

    front = Links()
    front.feed(pages["index.html"])
    for address in front.addresses:
        status, _, _ = get(urllib.parse.urljoin(base, address))
        if status != 200:
            problems.append(f"the front page's {address}: {status}")

    sums = dict(reversed(line.split("  ", 1)) for line in (release / "download/SHA256SUMS").read_text().splitlines())
    downloads = Links()
    downloads.feed(pages["download/index.html"])
    listed = set()
    for entry in downloads.entries:
        name = urllib.parse.unquote(entry["href"])
        status, _, body = get(urllib.parse.urljoin(base + "download/", entry["href"]))
        digest = hashlib.sha256(body).hexdigest()
        listed.add(name)
        if status != 200:
            problems.append(f"{name}: {status}")
        elif not digest == sums.get(name) == entry.get("sha256"):
            problems.append(f"{name}: SHA-256 {digest}, SHA256SUMS {sums.get(name)}, the page {entry.get('sha256')}")
        elif not (len(body) == entry["value"] and shown_size_fits(entry["size"], len(body))):
            problems.append(f"{name}: {len(body)} bytes, the page {entry['value']} ({entry['size']})")
    if listed != set(sums):
        problems.append(f"the page lists {sorted(listed)}, SHA256SUMS {sorted(sums)}")
    for address in set(downloads.addresses) - {entry["href"] for entry in downloads.entries}:
        status, _, body = get(urllib.parse.urljoin(base + "download/", address))
        local = (release / "download" / urllib.parse.unquote(address)).resolve()
        if status != 200 or (local.is_file() and body != local.read_bytes()):
            problems.append(f"the page «Завантажити»'s {address}: {status}, or not the folder's file")
    return problems, len(downloads.entries)


def main():
    host, link = sys.argv[1:]
    release = pathlib.Path(link, "release")
    if not release.is_dir():
        print("SKIP: no release folder: make-release-folder.sh made none")
        sys.exit(77)
    release = release.resolve()
    work = pathlib.Path(tempfile.mkdtemp(prefix=f"zapovik-{host}-"))
    began = time.monotonic()
    server, base = start(host, release, work)
    try:
        problems, files = check(base, release)
    finally:
        stop(server)
        shutil.rmtree(work)
    for problem in problems:
        print(f"FAIL: {host}: {problem}", file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"PASS: {host} served the front page, the page «Завантажити» and its {files} files, "
          f"each as SHA256SUMS and the page say, in {time.monotonic() - began:.1f} s")


main()
