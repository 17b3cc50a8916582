#!/usr/bin/env bash
# Gathers every text marked for translation from the sources into the two
# templates and merges each into its languages' .po files:
#  - po/quillfen1.pot, the program's and the student's page's texts (Tr,
#    TrMark, TrFill in the code; tr and trFill in the student's page's
#    modules), which the program and the student's page read;
#  - po/teacher/quillfen1-teacher.pot, the texts of the teacher's page
#    (its own modules) and of the Group Policy templates, which a student
#    never downloads; a text the first template holds is not repeated here,
#    and the teacher's page reads both catalogues.
# Run it after changing a text; then translate what msgmerge marks new or
# fuzzy, with any PO editor.
#   scripts/update-po.sh
#   scripts/update-po.sh --templates-only DIR   # only the two templates, into DIR
#                                               # (tests/i18n/check_catalogues.py)
set -euo pipefail
shopt -s nullglob
[ "${1:-}" = --templates-only ] && [ -n "${2:-}" ] || [ $# -eq 0 ] ||
    { echo "usage: update-po.sh [--templates-only DIR]" >&2; exit 2; }
out=$(realpath -m "${2:-po}")
pot=$out/quillfen1.pot
teacher_pot=$out/quillfen1-teacher.pot
[ $# -eq 0 ] && teacher_pot=$out/teacher/quillfen1-teacher.pot
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
header=(--package-name=quillfen1 --package-version=3.0.0
    --msgid-bugs-address=https://github.com/quillfen/quillfen1/issues
    --copyright-holder='Quillfen 1 authors' --no-location --sort-output)
js=(--language=JavaScript --from-code=UTF-8 --keyword= --keyword=tr --keyword=trFill:1)

mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' | LC_ALL=C sort)
mapfile -t teacher_pages < <(python3 web/make_site.py --teacher-modules web/site | sed 's|^|web/site/|')
student_pages=()
for page in web/site/*.js; do
    [[ " ${teacher_pages[*]} " == *" $page "* ]] || student_pages+=("$page")
done
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=Tr --keyword=TrMark \
    --keyword=TrFill:1 --add-comments=TRANSLATORS: "${header[@]}" --output="$pot" "${sources[@]}"
xgettext --join-existing "${js[@]}" "${header[@]}" --output="$pot" "${student_pages[@]}"

xgettext "${js[@]}" "${header[@]}" --package-name=quillfen1-teacher --output="$work/teacher.pot" \
    "${teacher_pages[@]}"
cp package/windows/policy/en-US/quillfen1.adml "$work/adml.xml"
xgettext --join-existing --its=package/windows/policy/adml.its --from-code=UTF-8 \
    "${header[@]}" --package-name=quillfen1-teacher --output="$work/teacher.pot" "$work/adml.xml"
# The teacher's texts that the program's template does not hold already.
msgcat --unique --use-first "$work/teacher.pot" "$pot" -o "$work/either.pot"
mkdir -p "$(dirname "$teacher_pot")"
msgcomm --more-than=1 --sort-output --no-location "$work/either.pot" "$work/teacher.pot" -o "$teacher_pot"
sed -i 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' "$teacher_pot"

[ $# -eq 0 ] || exit 0
for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --sort-output "$po" "$pot"
done
for po in po/teacher/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap --no-fuzzy-matching --sort-output "$po" "$teacher_pot"
done
