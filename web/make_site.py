#!/usr/bin/python3
"""Makes the site a school hosts from the staged files of a build.

   web/make_site.py STAGE SITE HOSTING [--handout TOOL] [--packages FOLDER] [--single MODULE HTML] [--test]

The page's script, its style sheet, the module and the catalogues get the
first 16 hex digits of their SHA-256 in their names, in the folder files/
(locale/de.mo becomes files/de.HASH.mo), and the pages refer to those names:
a browser can keep them for good, and a page of one build never loads a
file of another. In the source each page's script is a set of ES modules,
one for each concern; the site ships each page's modules put together into
one classic script, minified with esbuild (as are the module's loader and
the style sheets), in the file of the page's last module script:
files/app.HASH.js for the student's page, files/teacher.HASH.js for the
teacher's. The names of the WebAssembly module and the catalogues stand in
index.html. index.html, sw.js, the manifest and the icons keep their names.
The service worker is given the SHA-256 of every file it keeps, and keeps
none whose content differs. The hosting configuration is written beside
the files (.htaccess and web.config, read by Apache and IIS in the site's
folder) and into HOSTING (nginx.conf).

Two pages stand in the site: the student's (index.html) and the teacher's
(lesson.html), each with its own module scripts; a module may serve both.
What the teacher's page alone uses is left out of the service worker's
files and of the SCORM packages. The teacher's page is given, in its kit
block, the files of a package, the packages' manifests with the lesson left
open, and the hosting rules it checks the server against.

TOOL is the build's quillfen1-handout.js, run in node: it gives the pages
the settings of a lesson as the models have them (in their lesson-form
block), and writes the packages' manifests as the teacher's page does. With
--packages, FOLDER receives the SCORM 1.2 and 2004 packages of the site with
a lesson of ten Type 1 problems (quillfen1-scorm12.zip,
quillfen1-scorm2004.zip). With --single, HTML is the whole page in one file
that opens from disk, with MODULE (the module that carries its own
WebAssembly), every catalogue and the page's script inside it.

The module of a site exports no test hook (qf_test_...), nor does the one
in the single file: with --test, the stage holds the test module, whose
hooks the page's tests use, and the site is theirs.

The page's modules keep to a few forms, which the build checks: they import
by `import { a, b } from './file.js';` at the start of a line, never
renaming, and export by `export` before a top-level function, class or
const (never a let, whose later values the one file would not pass on); no
two import each other, even through others; and every script of the stage
but the module's loader and sw.js is one of them.
"""
import base64
import functools
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
# A language's catalogue in the stage, named by its code: scripts/web.sh
# copies whichever the build compiled from po/LINGUAS, whose codes have two
# or three letters.
CATALOGUE = r"locale/([a-z]{2,3}(?:_[A-Z]{2})?)\.mo"
# The teacher's catalogue of a language: the teacher's page's texts and the
# Group Policy templates', which a student never downloads.
TEACHER_CATALOGUE = r"locale/teacher-([a-z]{2,3}(?:_[A-Z]{2})?)\.mo"
# The files named by their content, besides the page's modules.
HASHED = re.compile(r"^(style\.css|teacher\.css|qrcode\.js|quillfen1(-teacher)?\.js|quillfen1(-teacher)?\.wasm"
                    r"|" + CATALOGUE + r"|" + TEACHER_CATALOGUE + r")$")
# The student's page and the teacher's.
PAGES = ("index.html", "lesson.html")
# Scripts that are no module of a page: the module's loader, the QR code
# library the teacher's page runs, and the service worker.
CLASSIC_SCRIPTS = ("quillfen1.js", "quillfen1-teacher.js", "qrcode.js", "sw.js")
# The teacher's page's module: a lesson read and handed out, and no program.
TEACHER_MODULE = ("quillfen1-teacher.js", "quillfen1-teacher.wasm")
# Where a page's scripts leave their modules' exports for the scripts after them.
SHARED = "quillfen1Modules"
# Minified as they are: the module's loader and the style sheets.
MINIFIED = ("quillfen1.js", "quillfen1-teacher.js", "style.css", "teacher.css")
# Where the teacher's page carries what it hands out.
KIT_BLOCK = '<script type="application/json" id="kit">{}</script>'
# The lesson of the site's own packages, which a teacher's page makes anew.
PACKAGE_LESSON = "type=1&range=10&test=10"
# Where index.html carries the built names of the WebAssembly module and the catalogues.
FILES_BLOCK = '<script type="application/json" id="files">{}</script>'
# Where a page carries the settings of a lesson.
LESSON_FORM_BLOCK = '<script type="application/json" id="lesson-form">{}</script>'
MODULE_SCRIPT = re.compile(r'<script type="module" src="([\w-]+\.js)"></script>\n')
IMPORT = re.compile(r"^import \{([^}]*)\} from '\./([\w-]+\.js)';\n", re.M)
EXPORT = re.compile(r"^export (?:async )?(?:function\*? *|class |const )([\w$]+)", re.M)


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


def with_files(page, names):
    """index.html told the built names of the module and catalogues."""
    assert FILES_BLOCK in page, "index.html has lost its list of files"
    listed = json.dumps(names, sort_keys=True)
    assert "</" not in listed
    return page.replace(FILES_BLOCK, FILES_BLOCK.replace("{}", listed))


class Module:
    """A module of the page's script: what it imports from which file, what
    it exports, and its text."""

    def __init__(self, name, text):
        self.name, self.text = name, text
        self.imports = []
        for found in IMPORT.finditer(text):
            imported = [part.strip() for part in found[1].split(",") if part.strip()]
            assert all(re.fullmatch(r"[\w$]+", part) for part in imported), \
                f"{name}: import {{{found[1]}}}: a module imports names as they are exported"
            self.imports.append((imported, found[2]))
        rest = IMPORT.sub("", text)
        assert not re.search(r"^[ \t]*import\b|\bimport\s*\(|\bimport\.meta\b", rest, re.M), \
            f"{name}: an import of a form the build does not take"
        self.exports = set(EXPORT.findall(text))
        for line in re.findall(r"^[ \t]*export\b.*", text, re.M):
            assert EXPORT.match(line), f"{name}: '{line}': an export of a form the build does not take"


def page_modules(contents, page):
    """The page's modules by name, and their names in the order a browser
    runs them (each after every module it imports); index.html's module
    scripts come first."""
    entries = MODULE_SCRIPT.findall(page)
    assert entries, "index.html runs no module"
    modules, order, path = {}, [], []

    def visit(name):
        assert name not in path, f"{' -> '.join(path + [name])}: the page's modules import each other in a circle"
        if name in modules:
            return
        assert name in contents, f"{path[-1] if path else 'index.html'} imports {name}, which the stage does not hold"
        path.append(name)
        module = modules[name] = Module(name, contents[name].decode("utf-8"))
        for imported, source in module.imports:
            visit(source)
            missing = set(imported) - modules[source].exports
            assert not missing, f"{name} imports {', '.join(sorted(missing))}, which {source} does not export"
        path.pop()
        order.append(name)

    for entry in entries:
        visit(entry)
    return modules, order


def teacher_modules(folder):
    """The modules of a folder of the pages that the teacher's page alone
    runs or imports, whose texts the teacher's catalogue holds."""
    contents = {name: read(os.path.join(folder, name)) for name in os.listdir(folder) if name.endswith(".js")}
    used = {page: set(page_modules(contents, read(os.path.join(folder, page)).decode("utf-8"))[1]) for page in PAGES}
    return sorted(used["lesson.html"] - used["index.html"])


def script_parts(contents, page):
    """A page's module scripts as the classic scripts that stand for them, in
    order: each module script's name and the modules it brings that no
    script before it brought, in the order a browser runs them."""
    parts, brought = [], set()
    for entry in MODULE_SCRIPT.findall(page):
        _, order = page_modules(contents, f'<script type="module" src="{entry}"></script>\n')
        parts.append((entry, [name for name in order if name not in brought]))
        brought.update(order)
    return parts


def bundled(modules, order):
    """Modules as one classic script: each module's body runs in a function
    of its own, in the order a browser would run them, and hands what it
    exports to the modules after it. What it exports is also left in
    SHARED, where a later script of the page finds the modules that an
    earlier one brought."""
    held = lambda name: "__" + re.sub(r"\W", "_", name)
    parts = [f"'use strict';\n{{\nconst shared = globalThis.{SHARED} ??= {{}};\n"]
    for name in order:
        module = modules[name]
        parts.append(f"// {name}\nconst {held(name)} = shared[{json.dumps(name)}] = (() => {{\n")
        parts += [f"const {{ {', '.join(imported)} }} = "
                  f"{held(source) if source in order else f'shared[{json.dumps(source)}]'};\n"
                  for imported, source in module.imports]
        body = re.sub(r"^export ", "", IMPORT.sub("", module.text), flags=re.M)
        parts.append(f"{body}return {{ {', '.join(sorted(module.exports))} }};\n}})();\n")
    parts.append("}\n")
    return "".join(parts)


def minified(data, loader):
    """A script or style sheet as esbuild minifies it: without comments and
    blanks, its local names shortened; what it does is the same."""
    options = ["--minify", f"--loader={loader}", "--log-level=warning"]
    if loader == "js":
        options.append("--target=es2020")
    try:
        made = subprocess.run(["esbuild", *options], input=data, capture_output=True, check=False)
    except FileNotFoundError:
        sys.exit("make_site.py needs esbuild (scripts/install-deps.sh esbuild)")
    assert made.returncode == 0, f"esbuild: {made.stderr.decode(errors='replace').strip()}"
    return made.stdout


def hosting_rules():
    with open(os.path.join(HERE, "hosting", "headers.json"), encoding="utf-8") as f:
        return json.load(f)


def xml_escaped(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;").replace('"', "&quot;")


def manifest_templates(package_files):
    """Each SCORM edition's manifest with the site's files listed and the
    lesson still open (@IDENTIFIER@, @TITLE@, @PARAMETERS@)."""
    listed = "\n".join(f'      <file href="{xml_escaped(name)}"/>' for name in package_files)
    templates = {}
    for version in ("1.2", "2004"):
        text = open(os.path.join(HERE, "scorm", f"imsmanifest-{version}.xml"), encoding="utf-8").read()
        assert "@FILES@" in text, f"imsmanifest-{version}.xml has lost its list of files"
        templates[version] = text.replace("@FILES@", listed)
    return templates


def handout_says(handout, *arguments):
    """What the models' handout tool writes."""
    assert handout, "the pages need the handout tool (--handout)"
    made = subprocess.run(["node", "--no-experimental-fetch", handout, *arguments],
                          capture_output=True, text=True, check=False)
    assert made.returncode == 0 and made.stdout, f"{handout}: {made.stderr.strip()}"
    return made.stdout


def manifest_for(handout, template, parameters):
    """A manifest for one lesson, written by the models' own writer."""
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".xml") as written:
        written.write(template)
        written.flush()
        return handout_says(handout, "manifest", written.name, parameters)


@functools.lru_cache(maxsize=None)
def lesson_form(handout):
    """The settings of a lesson as the models give them, asked for once."""
    return json.dumps(json.loads(handout_says(handout, "lesson-form")), sort_keys=True)


def with_lesson_form(page, handout):
    """A page given the settings of a lesson, where it has a block for them."""
    if LESSON_FORM_BLOCK not in page:
        return page
    return page.replace(LESSON_FORM_BLOCK, LESSON_FORM_BLOCK.replace("{}", lesson_form(handout)))


def write_packages(site, package_files, templates, folder, handout):
    for version, template in templates.items():
        target = os.path.join(folder, f"quillfen1-scorm{version.replace('.', '')}.zip")
        os.makedirs(folder, exist_ok=True)
        with zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as package:
            package.writestr("imsmanifest.xml", manifest_for(handout, template, PACKAGE_LESSON))
            for name in package_files:
                package.write(os.path.join(site, name), name)


def module_exports(loader):
    """The models' functions a module's loader hands the page: the C names
    of its exports, which the loader keeps however it shortens the rest."""
    names = set(re.findall(r'Module\["_(qf_\w+)"\]', loader.decode("utf-8")))
    assert "qf_lesson_read" in names, "the module's loader lists none of the models' functions"
    return names


def check_hooks(loader, name, test):
    """A shipped module exports no test hook; the test module has them."""
    hooks = sorted(export for export in module_exports(loader) if export.startswith("qf_test_"))
    if test:
        assert hooks, f"{name} is no test module: it has no qf_test_ hooks"
    else:
        assert not hooks, f"{name} ships test hooks: {', '.join(hooks)}"


def make_site(stage, site, hosting, handout=None, packages=None, test=False):
    files = staged_files(stage)
    contents = {name: read(os.path.join(stage, name)) for name in files}
    check_hooks(contents["quillfen1.js"], "quillfen1.js", test)
    if TEACHER_MODULE[0] in contents:
        check_hooks(contents[TEACHER_MODULE[0]], TEACHER_MODULE[0], False)
    # The module's loader and the style sheets go minified, and are named so.
    for name in MINIFIED:
        if name in contents:
            contents[name] = minified(contents[name], "css" if name.endswith(".css") else "js")
    names = {name: hashed_name(name, contents[name]) for name in files if HASHED.match(name)}
    pages = {name: with_lesson_form(contents[name].decode("utf-8"), handout) for name in PAGES}
    modules, orders = {}, {}
    for name, page in pages.items():
        found, orders[name] = page_modules(contents, page)
        modules.update(found)
    strays = [name for name in files if name.endswith(".js") and name not in modules and name not in CLASSIC_SCRIPTS]
    assert not strays, f"no page runs or imports {', '.join(strays)}"

    # Each module script of a page, with the modules it brings, put together
    # into one classic script and minified, in the file of its name: the
    # student's page runs failure.js's (which can still say why the rest
    # did not arrive) and app.js's, the teacher's page teacher.js's. A few
    # requests, and the few bytes of scripts without comments.
    scripts = {}
    for page_name, page in pages.items():
        for entry, brought in script_parts(contents, page):
            if entry not in names:
                contents[entry] = minified(bundled(modules, brought).encode("utf-8"), "js")
                names[entry] = hashed_name(entry, contents[entry])
            page = page.replace(f'<script type="module" src="{entry}"></script>',
                                f'<script src="{names[entry]}"></script>')
            scripts.setdefault(page_name, []).append(entry)
        for original in [name for name in names if "/" not in name]:
            page = page.replace(f'"{original}"', f'"{names[original]}"')
        assert not re.search(r'(?:src|href)="(?!files/)[\w-]+\.(?:js|css|wasm)"', page), \
            f"{page_name} names a file the build does not name"
        # Each page is told of its own module and its catalogues: the
        # student's page of the students', the teacher's of both kinds.
        teachers = page_name == "lesson.html"
        told = {k: v for k, v in names.items()
                if k.endswith(".wasm") and (k in TEACHER_MODULE) == teachers
                or re.fullmatch(CATALOGUE, k) or re.fullmatch(TEACHER_CATALOGUE, k) and teachers}
        pages[page_name] = with_files(page, told)

    # The files of the site: the pages' scripts stand for their modules.
    entries = {entry for page_entries in scripts.values() for entry in page_entries}
    shipped = [name for name in files if name != "sw.js" and (name not in modules or name in entries)]
    # What the student's page needs, which the service worker keeps and a
    # package carries; the teacher's page and what it alone uses are not.
    teacher_only = {"lesson.html", "teacher.css", "qrcode.js", *(set(scripts["lesson.html"]) - set(scripts["index.html"])),
                    *TEACHER_MODULE,
                    *(name for name in files if re.fullmatch(TEACHER_CATALOGUE, name))}
    package_files = [names.get(name, name) for name in shipped if name not in teacher_only]
    templates = manifest_templates(package_files)
    rules = hosting_rules()
    kit = {"packageFiles": package_files, "manifests": templates,
           "hosting": {**rules, "wasm": names["quillfen1.wasm"], "module": names[scripts["index.html"][-1]]}}
    kit_text = json.dumps(kit, sort_keys=True).replace("</", "<\\/")
    assert KIT_BLOCK in pages["lesson.html"], "lesson.html has lost its kit"
    pages["lesson.html"] = pages["lesson.html"].replace(KIT_BLOCK, KIT_BLOCK.replace("{}", kit_text))
    for name, page in pages.items():
        contents[name] = page.encode("utf-8")

    shutil.rmtree(site, ignore_errors=True)
    kept = {}
    for name in shipped:
        built = names.get(name, name)
        write(os.path.join(site, built), contents[name])
        if name not in teacher_only:
            kept["./" if name == "index.html" else built] = digest(contents[name])
    listed = json.dumps(kept, sort_keys=True, indent=1)
    worker = contents["sw.js"].decode("utf-8")
    assert "@FILES@" in worker and "@VERSION@" in worker, "sw.js has lost its placeholders"
    worker = worker.replace("@VERSION@", digest(listed.encode("utf-8"))[:16]).replace('"@FILES@"', listed)
    write(os.path.join(site, "sw.js"), worker)

    for template, target in ((".htaccess", os.path.join(site, ".htaccess")),
                             ("web.config", os.path.join(site, "web.config")),
                             ("nginx.conf", os.path.join(hosting, "nginx.conf"))):
        text = open(os.path.join(HERE, "hosting", template), encoding="utf-8").read()
        write(target, text.replace("@POLICY@", rules["policy"]))
    if packages:
        write_packages(site, package_files, templates, packages, handout)
    return names


def carried_catalogues(stage):
    """Each catalogue of the stage as a data block the page reads itself: a
    browser fetches nothing for a page opened from disk. The block holds the
    .mo file as base64 text, which the page decodes only for the student's
    language; a data block is not run, so the others cost it no more than
    their bytes."""
    blocks = []
    for name in staged_files(stage):
        found = re.fullmatch(CATALOGUE, name)
        if found:
            data = base64.b64encode(read(os.path.join(stage, name))).decode()
            blocks.append(f'<script type="application/octet-stream" data-catalogue="{found[1]}">{data}</script>\n')
    assert blocks, "the stage holds no catalogue"
    return "".join(blocks)


def make_single(stage, module, target, handout):
    """The whole page in one file: style, scripts, the module, the icon and
    every catalogue inside it; the page's modules put together into one
    script, which runs as the modules would."""
    text = lambda name: read(os.path.join(stage, name)).decode("utf-8")
    page = with_lesson_form(text("index.html"), handout)
    check_hooks(read(module), os.path.basename(module), False)
    icon = "data:image/svg+xml;base64," + base64.b64encode(read(os.path.join(stage, "quillfen1.svg"))).decode()

    def script(body):
        assert "</script" not in body.lower()
        return "<script>" + body + "</script>"

    modules, order = page_modules({name: read(os.path.join(stage, name)) for name in staged_files(stage)}, page)
    # The module scripts stand together in index.html; the one script that
    # holds them all takes their place.
    module_scripts = "".join(found[0] for found in MODULE_SCRIPT.finditer(page))

    replacements = [
        ('<link rel="stylesheet" href="style.css">', "<style>" + text("style.css") + "</style>"),
        ('<link rel="preload" href="quillfen1.wasm" as="fetch" type="application/wasm" crossorigin>\n', ""),
        # Installing is for the site: a file from disk has no manifest or home-screen icon.
        ('<link rel="manifest" href="manifest.webmanifest">\n', ""),
        ('<link rel="apple-touch-icon" href="apple-touch-icon.png">\n', ""),
        ('href="quillfen1.svg"', f'href="{icon}"'),
        ('<script src="quillfen1.js"></script>',
         script(f'window.quillfenIcon = "{icon}";') + script(read(module).decode("utf-8"))),
        # The module's name for the kept start is its build's, so that a newer
        # copy of the file never shows an older one's welcome screen.
        (FILES_BLOCK, with_files(FILES_BLOCK, {"quillfen1.wasm": "single-" + digest(read(module))[:16]})),
        # The catalogues before the page's script, which looks for them as it starts.
        (module_scripts, carried_catalogues(stage) + script(minified(bundled(modules, order).encode("utf-8"), "js")
                                                            .decode("utf-8"))),
    ]
    for old, new in replacements:
        assert old in page, f"index.html has no {old!r}"
        page = page.replace(old, new)
    write(target, page)


def main(argv):
    if argv[:1] == ["--teacher-modules"] and len(argv) == 2:
        print("\n".join(teacher_modules(argv[1])))
        return
    if len(argv) < 3:
        sys.exit(__doc__)
    stage, site, hosting = argv[:3]
    rest, handout, packages, single, test = argv[3:], None, None, None, False
    while rest:
        if rest[0] == "--handout" and len(rest) >= 2:
            handout, rest = rest[1], rest[2:]
        elif rest[0] == "--packages" and len(rest) >= 2:
            packages, rest = rest[1], rest[2:]
        elif rest[0] == "--single" and len(rest) >= 3:
            single, rest = rest[1:3], rest[3:]
        elif rest[0] == "--test":
            test, rest = True, rest[1:]
        else:
            sys.exit(__doc__)
    make_site(stage, site, hosting, handout, packages, test)
    if single:
        make_single(stage, *single, handout)


if __name__ == "__main__":
    main(sys.argv[1:])
