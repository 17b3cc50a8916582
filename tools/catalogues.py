"""Reading the translation catalogues (po/*.po and po/teacher/*.po, and their
templates), for the scripts that check or use them."""
import collections
import re


def unquote(text):
    escapes = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r'\\(.)', lambda m: escapes.get(m.group(1), m.group(0)), text)


def entries(path):
    """msgid -> (msgstr, fuzzy) of a PO file, without its header."""
    found = {}
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    for block in blocks:
        fields = collections.defaultdict(str)
        key = None
        for line in block.splitlines():
            m = re.match(r'^(msgid|msgstr) (".*")$', line)
            if m:
                key = m.group(1)
                line = m.group(2)
            if key and line.startswith('"'):
                fields[key] += unquote(line[1:-1])
        if key and fields["msgid"]:
            found[fields["msgid"]] = (fields["msgstr"], "#, fuzzy" in block or ", fuzzy" in block)
    return found
