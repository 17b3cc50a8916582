#!/usr/bin/env bash
# Gathers every text marked for translation (Tr, TrMark, TrFill; tr in the
# page's modules) from the sources into po/quillfen1.pot and merges it into
# each language's .po file.
# Run it after changing a text; then translate what msgmerge marks new or
# fuzzy, with any PO editor.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --keyword=TrMark \
    --keyword=TrFill:1 --add-comments=TRANSLATORS: --package-name=quillfen1 \
    --package-version=3.0.0 --msgid-bugs-address=https://github.com/quillfen/quillfen1/issues \
    --copyright-holder='Quillfen 1 authors' --no-location --sort-output \
    --output=po/quillfen1.pot "${sources[@]}"
# The browser page's own few texts, marked tr('...') in any of its modules.
pages=(web/site/*.js)
xgettext --join-existing --language=JavaScript --from-code=UTF-8 --keyword= --keyword=tr \
    --no-location --sort-output --output=po/quillfen1.pot "${pages[@]}"
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --sort-output "$po" po/quillfen1.pot
done
