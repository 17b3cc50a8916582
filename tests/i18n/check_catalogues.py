#!/usr/bin/python3
"""Checks the translation catalogues in po/: the template holds exactly the
texts the sources mark (xgettext finds nothing new or gone), every language
has every text of the template translated with no fuzzy entry (msgfmt --check
--statistics, whose lines are shown), and each translation has the same
placeholders {1}, {2}, ... as its English text, and the same line ends."""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PO = os.path.join(ROOT, "po")
sys.path.insert(0, os.path.join(ROOT, "tools"))
from catalogues import entries  # noqa: E402
from languages import shipped  # noqa: E402
LANGUAGES = shipped()


def main():
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.pot")
        subprocess.run([os.path.join(ROOT, "scripts", "update-po.sh"), "--template-only", fresh],
                       check=True)
        template = entries(os.path.join(PO, "quillfen1.pot"))
        marked = entries(fresh)
    for gone in sorted(set(template) - set(marked)):
        failures.append(f"quillfen1.pot: '{gone}' is no longer marked in the sources")
    for new in sorted(set(marked) - set(template)):
        failures.append(f"quillfen1.pot: '{new}' is marked but missing (scripts/update-po.sh)")
    for language in LANGUAGES:
        path = os.path.join(PO, f"{language}.po")
        result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, path],
                                capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        statistics = result.stderr.strip().splitlines()[-1] if result.stderr.strip() else ""
        print(f"{language}: {statistics}")
        if result.returncode != 0:
            failures.append(f"{language}.po: msgfmt --check failed: {result.stderr.strip()}")
        if not re.fullmatch(r"\d+ translated messages?\.", statistics):
            failures.append(f"{language}.po: not all translated, or fuzzy: {statistics}")
        translated = entries(path)
        for msgid in template:
            msgstr, fuzzy = translated.get(msgid, ("", False))
            if not msgstr or fuzzy:
                failures.append(f"{language}.po: '{msgid}' is not translated")
                continue
            if sorted(re.findall(r"\{\d\}", msgid)) != sorted(re.findall(r"\{\d\}", msgstr)):
                failures.append(f"{language}.po: the placeholders of '{msgid}' differ")
            if msgid.count("\n") != msgstr.count("\n"):
                failures.append(f"{language}.po: the line ends of '{msgid}' differ")
        for extra in sorted(set(translated) - set(template)):
            failures.append(f"{language}.po: '{extra}' is not in the template")
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"translations: {len(template)} texts, complete in {', '.join(LANGUAGES)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
