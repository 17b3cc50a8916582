#!/usr/bin/python3
"""The Group Policy templates: quillfen1.admx and its texts, one .adml file
per language.

  policy_templates.py make OUT      the templates, ready to copy into a
                                    domain's PolicyDefinitions folder: the
                                    .admx, en-US/quillfen1.adml, and an .adml
                                    for each shipped language whose catalogues
                                    (po/teacher/LANG.po, po/LANG.po) translate
                                    every text
  policy_templates.py check [DIR]   checks a folder that make wrote (without
                                    DIR: templates made afresh)
  policy_templates.py registry      one setting of every policy, as Group
                                    Policy writes it: NAME TYPE DATA a line

The English texts are package/windows/policy/en-US/quillfen1.adml; a text
is translated when it is one of the catalogues' texts (scripts/update-po.sh
gathers them into po/teacher/quillfen1-teacher.pot, or leaves them to
po/quillfen1.pot where the program uses them too), and left as it is otherwise (the
program's name, the number ranges).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tools"))
from catalogues import entries  # noqa: E402
from languages import shipped, windows_locales  # noqa: E402
POLICY = os.path.join(ROOT, "package", "windows", "policy")
NS = "http://schemas.microsoft.com/GroupPolicy/2006/07/PolicyDefinitions"
Q = "{%s}" % NS
# The texts an .adml holds: strings, and the labels of the settings' boxes.
TEXT_TAGS = ("string", "dropdownList", "decimalTextBox")


def texts(tree):
    return [e for tag in TEXT_TAGS for e in tree.iter(Q + tag)]


def locales():
    """The folder Windows looks in for each shipped language's texts: the
    Windows locale of its row in the table of facts."""
    known = windows_locales()
    missing = [language for language in shipped() if language not in known]
    if missing:
        sys.exit(f"policy templates: src/i18n/language_facts.cpp gives no Windows locale for "
                 f"{', '.join(missing)} (po/LINGUAS ships it)")
    return {language: known[language] for language in shipped()}


def make(out):
    ET.register_namespace("", NS)
    os.makedirs(os.path.join(out, "en-US"), exist_ok=True)
    shutil.copy(os.path.join(POLICY, "quillfen1.admx"), out)
    english = os.path.join(POLICY, "en-US", "quillfen1.adml")
    shutil.copy(english, os.path.join(out, "en-US"))
    # The templates' texts stand in the teacher's catalogue, but for those
    # the program's catalogue holds already.
    marked = {**entries(os.path.join(ROOT, "po", "quillfen1.pot")),
              **entries(os.path.join(ROOT, "po", "teacher", "quillfen1-teacher.pot"))}
    for language, locale in sorted(locales().items()):
        translations = {**entries(os.path.join(ROOT, "po", language + ".po")),
                        **entries(os.path.join(ROOT, "po", "teacher", language + ".po"))}
        tree = ET.parse(english)
        missing = []
        for element in texts(tree):
            if element.text in marked:
                translation, fuzzy = translations.get(element.text, ("", False))
                if translation and not fuzzy:
                    element.text = translation
                else:
                    missing.append(element.text)
        if missing:
            print(f"policy templates: no {locale} texts, the catalogue lacks: {'; '.join(missing)}")
            continue
        os.makedirs(os.path.join(out, locale), exist_ok=True)
        tree.write(os.path.join(out, locale, "quillfen1.adml"), encoding="utf-8",
                   xml_declaration=True)
    print(f"policy templates: {out}")


def check(folder):
    """The faults of a folder of templates, in words; none when it is sound."""
    faults = []
    admx_path = os.path.join(folder, "quillfen1.admx")
    # English first: every other language holds the same ids.
    admls = sorted((os.path.join(folder, d, "quillfen1.adml") for d in os.listdir(folder)
                    if os.path.isfile(os.path.join(folder, d, "quillfen1.adml"))),
                   key=lambda path: (os.sep + "en-US" + os.sep not in path, path))
    for path in [admx_path] + admls:
        result = subprocess.run(["xmllint", "--noout", path], capture_output=True, text=True)
        if result.returncode:
            faults.append(f"{path} is not well-formed XML: {result.stderr.strip()}")
    if faults:
        return faults
    admx = ET.parse(admx_path).getroot()
    wanted_strings = set(re.findall(r"\$\(string\.(\w+)\)", ET.tostring(admx, encoding="unicode")))
    wanted_presentations = {}
    for policy in admx.iter(Q + "policy"):
        if policy.get("key") != r"Software\Policies\Quillfen1" or policy.get("class") != "Machine":
            faults.append(f"policy {policy.get('name')} is not the machine's policy key's")
        reference = re.fullmatch(r"\$\(presentation\.(\w+)\)", policy.get("presentation", ""))
        elements = policy.find(Q + "elements")
        ids = {e.get("id") for e in elements} if elements is not None else set()
        if reference:
            wanted_presentations[reference.group(1)] = ids
        elif ids:
            faults.append(f"policy {policy.get('name')} has settings but no presentation")
    english = None
    for path in admls:
        adml = ET.parse(path).getroot()
        strings = {s.get("id"): s.text for s in adml.iter(Q + "string")}
        presentations = {p.get("id"): {c.get("refId") for c in p} for p in adml.iter(Q + "presentation")}
        name = os.path.relpath(path, folder)
        for missing in sorted(wanted_strings - strings.keys()):
            faults.append(f"{name} has no string {missing}")
        for empty in sorted(k for k, v in strings.items() if not (v or "").strip()):
            faults.append(f"{name}: string {empty} is empty")
        for policy, ids in wanted_presentations.items():
            if presentations.get(policy) != ids:
                faults.append(f"{name}: presentation {policy} shows {presentations.get(policy)}, not {ids}")
        held = (set(strings), set(presentations))
        if name == os.path.join("en-US", "quillfen1.adml"):
            english = held
        elif english is not None and held != english:
            faults.append(f"{name} holds other ids than en-US")
    if english is None:
        faults.append("no en-US texts")
    return faults


def registry():
    """One setting of every policy as Group Policy writes it: the last item
    of a list, the enabled value, the highest number a box takes."""
    admx = ET.parse(os.path.join(POLICY, "quillfen1.admx")).getroot()
    lines = []

    def value(element):
        decimal = element.find(Q + "decimal")
        if decimal is not None:
            return "REG_DWORD", decimal.get("value")
        return "REG_SZ", element.find(Q + "string").text

    for policy in admx.iter(Q + "policy"):
        enabled = policy.find(Q + "enabledValue")
        if enabled is not None:
            lines.append((policy.get("valueName"),) + value(enabled))
        for element in policy.iter():
            if element.tag == Q + "enum":
                lines.append((element.get("valueName"),) + value(element.findall(Q + "item")[-1].find(Q + "value")))
            elif element.tag == Q + "decimal" and element.get("valueName"):
                lines.append((element.get("valueName"), "REG_DWORD", element.get("maxValue")))
    return lines


def main(argv):
    if len(argv) == 2 and argv[0] == "make":
        make(argv[1])
        return 0
    if argv[:1] == ["check"] and len(argv) <= 2:
        with tempfile.TemporaryDirectory() as scratch:
            folder = argv[1] if len(argv) == 2 else scratch
            if len(argv) == 1:
                make(folder)
            faults = check(folder)
            languages = sorted(d for d in os.listdir(folder) if os.path.isdir(os.path.join(folder, d)))
        for fault in faults:
            print(f"policy templates: {fault}")
        if not faults:
            print(f"policy templates: sound, with the texts in {', '.join(languages)}")
        return 1 if faults else 0
    if argv == ["registry"]:
        for line in registry():
            print(" ".join(line))
        return 0
    print(__doc__.strip(), file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
