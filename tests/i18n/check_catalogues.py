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


# Each catalogue's template and the folder of its languages' .po files: the
# program's and the student's page's, and the teacher's page's with the
# Group Policy templates'.
DOMAINS = (("quillfen1.pot", PO), ("quillfen1-teacher.pot", os.path.join(PO, "teacher")))


def check_domain(template_name, folder, fresh, failures):
    """The faults of one catalogue's template and translations; its count of texts."""
    template = entries(os.path.join(folder, template_name))
    marked = entries(fresh)
    for gone in sorted(set(template) - set(marked)):
        failures.append(f"{template_name}: '{gone}' is no longer marked in the sources")
    for new in sorted(set(marked) - set(template)):
        failures.append(f"{template_name}: '{new}' is marked but missing (scripts/update-po.sh)")
    where = os.path.relpath(folder, PO)
    for language in LANGUAGES:
        path = os.path.join(folder, f"{language}.po")
        name = f"{language}.po" if where == "." else f"{where}/{language}.po"
        result = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, path],
                                capture_output=True, text=True, env=dict(os.environ, LC_ALL="C"))
        statistics = result.stderr.strip().splitlines()[-1] if result.stderr.strip() else ""
        print(f"{name}: {statistics}")
        if result.returncode != 0:
            failures.append(f"{name}: msgfmt --check failed: {result.stderr.strip()}")
        if not re.fullmatch(r"\d+ translated messages?\.", statistics):
            failures.append(f"{name}: not all translated, or fuzzy: {statistics}")
        translated = entries(path)
        for msgid in template:
            msgstr, fuzzy = translated.get(msgid, ("", False))
            if not msgstr or fuzzy:
                failures.append(f"{name}: '{msgid}' is not translated")
                continue
            if sorted(re.findall(r"\{\d\}", msgid)) != sorted(re.findall(r"\{\d\}", msgstr)):
                failures.append(f"{name}: the placeholders of '{msgid}' differ")
            if msgid.count("\n") != msgstr.count("\n"):
                failures.append(f"{name}: the line ends of '{msgid}' differ")
        for extra in sorted(set(translated) - set(template)):
            failures.append(f"{name}: '{extra}' is not in the template")
    return len(template)


def main():
    failures = []
    counts = []
    with tempfile.TemporaryDirectory() as scratch:
        subprocess.run([os.path.join(ROOT, "scripts", "update-po.sh"), "--templates-only", scratch], check=True)
        for template_name, folder in DOMAINS:
            counts.append(check_domain(template_name, folder, os.path.join(scratch, template_name), failures))
    for failure in failures:
        print(failure)
    if failures:
        return 1
    print(f"translations: {counts[0]} texts of the program and the student's page, {counts[1]} of the "
          f"teacher's page and the policy templates, complete in {', '.join(LANGUAGES)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
