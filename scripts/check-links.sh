#!/usr/bin/env bash
# Checks the links between the front page and the pages in docs/: every
# relative link and image in README.md and docs/*.md (outside code) must lead
# to a file that exists and, when it names an anchor, to a heading of that
# file (anchors as GitHub makes them). Prints FILE:LINE: LINK for each that
# leads nowhere, and fails then.
#   scripts/check-links.sh [FILE.md...]
set -euo pipefail
if [ $# -eq 0 ]; then
    cd "$(dirname "$0")/.."
    set -- README.md docs/*.md
fi
exec /usr/bin/python3 - "$@" <<'PY'
import os
import re
import sys

LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
CODE_SPAN = re.compile(r"(`+).*?\1")


def prose(path, spans=False):
    """The lines of a Markdown file with their numbers, code blocks left out,
    and code spans too unless asked for."""
    fence = None
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            stripped = line.strip()
            marker = re.match(r"(`{3,}|~{3,})", stripped)
            if fence:
                if marker and stripped.startswith(fence):
                    fence = None
                continue
            if marker:
                fence = marker.group(1)
                continue
            if line.startswith(("    ", "\t")):
                continue
            yield number, line if spans else CODE_SPAN.sub("", line)


def slug(heading):
    """GitHub's anchor of a heading: lower case, inline markup and punctuation
    dropped, blanks made hyphens."""
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", heading)
    text = text.strip().lower()
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


anchors_of = {}


def anchors(path):
    if path not in anchors_of:
        found, seen = set(), {}
        for _, line in prose(path, spans=True):
            heading = re.match(r"#{1,6}\s+(.*?)\s*#*\s*$", line)
            if not heading:
                continue
            base = slug(heading.group(1))
            count = seen.get(base, 0)
            seen[base] = count + 1
            found.add(base if count == 0 else f"{base}-{count}")
        anchors_of[path] = found
    return anchors_of[path]


broken = 0
for page in sys.argv[1:]:
    # The prose as one text, code blanked, so that a link wrapped over two
    # lines is read whole; each line keeps its place.
    lines = {number: line for number, line in prose(page)}
    text = "".join(lines.get(number, "\n") for number in range(1, max(lines, default=0) + 1))
    for match in LINK.finditer(text):
        target = match.group(1)
        if not target or re.match(r"[a-z][a-z0-9+.-]*:", target, re.I):
            continue  # an address on the web, or mail
        path, _, anchor = target.partition("#")
        file = os.path.normpath(os.path.join(os.path.dirname(page), path)) if path else page
        if not os.path.exists(file):
            problem = "no such file"
        elif anchor and (not file.endswith(".md") or anchor not in anchors(file)):
            problem = "no such heading"
        else:
            continue
        number = text.count("\n", 0, match.start(1)) + 1
        print(f"{page}:{number}: {target}: {problem}")
        broken += 1
if broken:
    sys.exit(1)
print(f"links: {len(sys.argv) - 1} pages, every relative link leads somewhere")
PY
