"""The shipped languages and what the scripts need to know of each, read from
where the build reads them: po/LINGUAS names the languages shipped besides
English, and each language's row in src/i18n/language_facts.cpp holds its
facts, of which the scripts want the Windows locale."""
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LINGUAS = os.path.join(ROOT, "po", "LINGUAS")
FACTS = os.path.join(ROOT, "src", "i18n", "language_facts.cpp")
# A row of the table: a brace, .code = "de" first, and no brace until its end.
ROW = re.compile(r'\{\s*\.code\s*=\s*"([^"]*)"([^{}]*)\}')
WINDOWS_LOCALE = re.compile(r'\.windowsLocale\s*=\s*"([^"]*)"')


def shipped(path=LINGUAS):
    """The codes of po/LINGUAS in its order: blanks part them, and a # starts
    a comment to the end of its line, as gettext reads the file."""
    codes = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            codes += line.split("#", 1)[0].split()
    return codes


def fact_rows(path=FACTS):
    """Each row of the table of facts as (code, the row's text), in order."""
    with open(path, encoding="utf-8") as f:
        return [(m[1], m[2]) for m in ROW.finditer(f.read())]


def windows_locales(path=FACTS):
    """Code -> Windows locale of every row that names one."""
    found = {}
    for code, row in fact_rows(path):
        locale = WINDOWS_LOCALE.search(row)
        if locale:
            found[code] = locale[1]
    return found
