#!/usr/bin/python3
"""Checks that po/LINGUAS is the one list of the shipped languages: every
language it names has its catalogue po/LANG.po and its row of facts in
src/i18n/language_facts.cpp, no other catalogue lies in po/, the build
compiled exactly those catalogues, and the places that must name each
language by hand (the Group Policy template's list, the texts that tell
which codes --lang and the lang setting take) name those and no other.

    tests/i18n/check_languages.py [BUILD]   (BUILD: the build folder, whose
                                             share/locale is checked too)
"""
import glob
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from catalogues import entries  # noqa: E402
from languages import LINGUAS, fact_rows, shipped, windows_locales  # noqa: E402
POLICY = os.path.join(ROOT, "package", "windows", "policy")
# The texts that list the codes a student or teacher may give, ending with
# English: their start, and the list is what stands before " or en".
LISTING_TEXTS = ("the language: ", "a language code: ")
ENGLISH_NAME = re.compile(r'\.englishName\s*=\s*TrMark\("([^"]*)"\)')


def codes_listed(text, start):
    return re.findall(r"[a-z]{2,3}", text[len(start):text.index(" or en")])


def faults(build=None):
    found = []
    languages = shipped()
    if not languages:
        found.append("po/LINGUAS names no language")
    for code in languages:
        if not re.fullmatch(r"[a-z]{2,3}", code):
            found.append(f"po/LINGUAS: '{code}' is not a language code (two or three small letters)")
    for code in sorted({c for c in languages if languages.count(c) > 1}):
        found.append(f"po/LINGUAS names {code} more than once")

    # The program's catalogues, and the teacher's page's.
    for folder in ("po", "po/teacher"):
        catalogues = {os.path.basename(p)[:-3] for p in glob.glob(os.path.join(ROOT, folder, "*.po"))}
        for code in sorted(set(languages) - catalogues):
            found.append(f"po/LINGUAS names {code}, but there is no {folder}/{code}.po")
        for code in sorted(catalogues - set(languages)):
            found.append(f"{folder}/{code}.po is there, but po/LINGUAS does not name {code}")

    rows = fact_rows()
    row_codes = [code for code, _ in rows]
    for code in sorted({c for c in row_codes if row_codes.count(c) > 1}):
        found.append(f"src/i18n/language_facts.cpp has more than one row for {code}")
    locales = windows_locales()
    names = {code: ENGLISH_NAME.search(row) for code, row in rows}
    for code in languages:
        if code not in row_codes:
            found.append(f"po/LINGUAS ships {code}, but src/i18n/language_facts.cpp has no row for it")
            continue
        if not locales.get(code, "").startswith(code + "-"):
            found.append(f"src/i18n/language_facts.cpp: the row of {code} gives no Windows locale "
                         f"{code}-REGION")
        if not names[code]:
            found.append(f"src/i18n/language_facts.cpp: the row of {code} gives no englishName")

    if build:
        compiled = {os.path.basename(os.path.dirname(os.path.dirname(p))) for p in
                    glob.glob(os.path.join(build, "share", "locale", "*", "LC_MESSAGES", "quillfen1.mo"))}
        for code in sorted(set(languages) - compiled):
            found.append(f"{build}: no compiled catalogue for {code}")
        for code in sorted(compiled - set(languages)):
            found.append(f"{build}: a compiled catalogue for {code}, which po/LINGUAS does not name")

    with open(os.path.join(POLICY, "quillfen1.admx"), encoding="utf-8") as f:
        admx = f.read()
    enum = re.search(r'<enum id="Language"[^>]*>(.*?)</enum>', admx, re.S)
    offered = re.findall(r"<string>([^<]*)</string>", enum[1]) if enum else []
    if offered != ["en"] + languages:
        found.append(f"quillfen1.admx: the Language policy offers {' '.join(offered)}, "
                     f"not en and po/LINGUAS's {' '.join(languages)}")
    with open(os.path.join(POLICY, "en-US", "quillfen1.adml"), encoding="utf-8") as f:
        adml = dict(re.findall(r'<string id="Language_(\w+)">([^<]*)</string>', f.read()))
    for code in languages:
        wanted = names[code][1] if names.get(code) else None
        if wanted and adml.get(code) != wanted:
            found.append(f"en-US/quillfen1.adml: Language_{code} is {adml.get(code)!r}, "
                         f"not the table's {wanted!r}")

    template = entries(os.path.join(ROOT, "po", "quillfen1.pot"))
    for start in LISTING_TEXTS:
        texts = [t for t in template if t.startswith(start) and " or en" in t]
        if len(texts) != 1:
            found.append(f"quillfen1.pot: {len(texts)} texts start '{start}' and list the codes, not one")
        for text in texts:
            if codes_listed(text, start) != languages:
                found.append(f"the text '{text}' lists other languages than po/LINGUAS")
    return found


def main():
    found = faults(sys.argv[1] if len(sys.argv) > 1 else None)
    for fault in found:
        print(fault)
    if found:
        return 1
    print(f"languages: {' '.join(shipped())} from {os.path.relpath(LINGUAS, ROOT)}, "
          "each with its catalogue and its row of facts")
    return 0


if __name__ == "__main__":
    sys.exit(main())
