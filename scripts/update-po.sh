#!/usr/bin/env bash
# Gathers every text marked for translation (Tr, TrMark, TrFill; tr in the
# page's modules; the Group Policy template's texts) from the sources into
# po/quillfen1.pot and merges it into each language's .po file.
# Run it after changing a text; then translate what msgmerge marks new or
# fuzzy, with any PO editor.
#   scripts/update-po.sh
#   scripts/update-po.sh --template-only FILE   # only the template, into FILE
#                                               # (tests/i18n/check_catalogues.py)
set -euo pipefail
shopt -s nullglob
pot=$(realpath -m "${2:-po/quillfen1.pot}")
[ "${1:-}" = --template-only ] && [ -n "${2:-}" ] || [ $# -eq 0 ] ||
    { echo "usage: update-po.sh [--template-only FILE]" >&2; exit 2; }
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' | LC_ALL=C sort)
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --keyword=TrMark \
    --keyword=TrFill:1 --add-comments=TRANSLATORS: --package-name=quillfen1 \
    --package-version=3.0.0 --msgid-bugs-address=https://github.com/quillfen/quillfen1/issues \
    --copyright-holder='Quillfen 1 authors' --no-location --sort-output \
    --output="$pot" "${sources[@]}"
# The browser page's own few texts, marked tr('...') in any of its modules.
pages=(web/site/*.js)
xgettext --join-existing --language=JavaScript --from-code=UTF-8 --keyword= --keyword=tr --keyword=trFill:1 \
    --no-location --sort-output --output="$pot" "${pages[@]}"
# The Group Policy template's texts (package/windows/policy/adml.its says
# which); xgettext knows an XML file by its name.
adml=$(mktemp --suffix=.xml)
trap 'rm -f "$adml"' EXIT
cp package/windows/policy/en-US/quillfen1.adml "$adml"
xgettext --join-existing --its=package/windows/policy/adml.its --from-code=UTF-8 \
    --no-location --sort-output --output="$pot" "$adml"
[ $# -eq 0 ] || exit 0
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --sort-output "$po" po/quillfen1.pot
done
