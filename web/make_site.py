#!/usr/bin/python3
"""Makes the site a school hosts from the staged files of a build.

   web/make_site.py STAGE SITE HOSTING [--single MODULE HTML]

The page's scripts, its style sheet, the module and the catalogues get the
first 16 hex digits of their SHA-256 in their names, in the folder files/
(locale/de.mo becomes files/de.HASH.mo), and index.html and the
page's script refer to those names: a browser can keep them for good, and a
page of one build never loads a file of another. index.html, sw.js, the
manifest and the icons keep their names. The service worker is given the
SHA-256 of every file it keeps, and keeps none whose content differs.
The hosting configuration is written beside the files (.htaccess and
web.config, read by Apache and IIS in the site's folder) and into HOSTING
(nginx.conf). With --single, HTML is the whole page in one file that opens
from disk, with MODULE (the module that carries its own WebAssembly) and
every catalogue inside it.
"""
import base64
import hashlib
import json
import os
import re
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
# The files named by their content.
HASHED = re.compile(r"^(app\.js|style\.css|quillfen1\.js|quillfen1\.wasm|locale/[a-z]{2}(_[A-Z]{2})?\.mo)$")
FILES_PLACEHOLDER = "{/* @FILES@ */}"


def digest(data):
    return hashlib.sha256(data).hexdigest()


def hashed_name(name, data):
    """files/NAME.HASH.EXT: every file named by its content stands in one
    folder, which a server can keep for good in the browser's cache."""
    stem, _, extension = os.path.basename(name).rpartition(".")
    return f"files/{stem}.{digest(data)[:16]}.{extension}"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def staged_files(stage):
    found = []
    for folder, _, names in os.walk(stage):
        for name in names:
            found.append(os.path.relpath(os.path.join(folder, name), stage).replace(os.sep, "/"))
    return sorted(found)


def page_script(text, names):
    """The page's script told the built names of the module and catalogues."""
    assert FILES_PLACEHOLDER in text, "app.js has lost its list of files"
    return text.replace(FILES_PLACEHOLDER, json.dumps(names, sort_keys=True))


def hosting_rules():
    with open(os.path.join(HERE, "hosting", "headers.json"), encoding="utf-8") as f:
        return json.load(f)


def make_site(stage, site, hosting):
    files = staged_files(stage)
    contents = {name: read(os.path.join(stage, name)) for name in files}
    names = {}
    # The leaves first: what the page's script names, then the script itself.
    for name in files:
        if HASHED.match(name) and name not in ("app.js", "style.css", "quillfen1.js"):
            names[name] = hashed_name(name, contents[name])
    for name in ("quillfen1.js", "style.css"):
        names[name] = hashed_name(name, contents[name])
    script = page_script(contents["app.js"].decode("utf-8"),
                         {k: v for k, v in names.items() if k.endswith((".wasm", ".mo"))}).encode("utf-8")
    contents["app.js"] = script
    names["app.js"] = hashed_name("app.js", script)

    page = contents["index.html"].decode("utf-8")
    for original in ("style.css", "quillfen1.js", "app.js", "quillfen1.wasm"):
        quoted = f'"{original}"'
        assert quoted in page, f"index.html does not name {original}"
        page = page.replace(quoted, f'"{names[original]}"')
    contents["index.html"] = page.encode("utf-8")

    shutil.rmtree(site, ignore_errors=True)
    kept = {}
    for name in files:
        if name == "sw.js":
            continue
        built = names.get(name, name)
        write(os.path.join(site, built), contents[name])
        kept["./" if name == "index.html" else built] = digest(contents[name])
    listed = json.dumps(kept, sort_keys=True, indent=1)
    worker = contents["sw.js"].decode("utf-8")
    assert "@FILES@" in worker and "@VERSION@" in worker, "sw.js has lost its placeholders"
    worker = worker.replace("@VERSION@", digest(listed.encode("utf-8"))[:16]).replace('"@FILES@"', listed)
    write(os.path.join(site, "sw.js"), worker)

    rules = hosting_rules()
    for template, target in ((".htaccess", os.path.join(site, ".htaccess")),
                             ("web.config", os.path.join(site, "web.config")),
                             ("nginx.conf", os.path.join(hosting, "nginx.conf"))):
        text = open(os.path.join(HERE, "hosting", template), encoding="utf-8").read()
        write(target, text.replace("@POLICY@", rules["policy"]))
    return names


def carried_catalogues(stage):
    """Each catalogue of the stage as a data block the page reads itself: a
    browser fetches nothing for a page opened from disk. The block holds the
    .mo file as base64 text, which the page decodes only for the student's
    language; a data block is not run, so the others cost it no more than
    their bytes."""
    blocks = []
    for name in staged_files(stage):
        found = re.match(r"^locale/([a-z]{2}(_[A-Z]{2})?)\.mo$", name)
        if found:
            data = base64.b64encode(read(os.path.join(stage, name))).decode()
            blocks.append(f'<script type="application/octet-stream" data-catalogue="{found[1]}">{data}</script>\n')
    assert blocks, "the stage holds no catalogue"
    return "".join(blocks)


def make_single(stage, module, target):
    """The whole page in one file: style, scripts, the module, the icon and
    every catalogue inside it."""
    text = lambda name: read(os.path.join(stage, name)).decode("utf-8")
    page = text("index.html")
    icon = "data:image/svg+xml;base64," + base64.b64encode(read(os.path.join(stage, "quillfen1.svg"))).decode()

    def script(body):
        assert "</script" not in body.lower()
        return "<script>" + body + "</script>"

    replacements = [
        ('<link rel="stylesheet" href="style.css">', "<style>" + text("style.css") + "</style>"),
        ('<link rel="preload" href="quillfen1.wasm" as="fetch" type="application/wasm" crossorigin>\n', ""),
        # Installing is for the site: a file from disk has no manifest or home-screen icon.
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<link rel="apple-touch-icon" href="apple-touch-icon.png">\n', ""),
        ('href="quillfen1.svg"', f'href="{icon}"'),
        ('<script src="quillfen1.js"></script>',
         script(f'window.quillfenIcon = "{icon}";') + script(read(module).decode("utf-8"))),
        # The catalogues before the page's script, which looks for them as it starts.
        # The module's name for the kept start is its build's, so that a newer
        # copy of the file never shows an older one's welcome screen.
        ('<script src="app.js"></script>',
         carried_catalogues(stage) + script(page_script(
             text("app.js"), {"quillfen1.wasm": "single-" + digest(read(module))[:16]}))),
    ]
    for old, new in replacements:
        assert old in page, f"index.html has no {old!r}"
        page = page.replace(old, new)
    write(target, page)


def main(argv):
    if len(argv) not in (3, 6) or (len(argv) == 6 and argv[3] != "--single"):
        sys.exit(__doc__)
    stage, site, hosting = argv[:3]
    make_site(stage, site, hosting)
    if len(argv) == 6:
        make_single(stage, argv[4], argv[5])


if __name__ == "__main__":
    main(sys.argv[1:])
