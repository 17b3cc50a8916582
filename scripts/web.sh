#!/usr/bin/env bash
# Builds the browser edition and serves it.
#   scripts/web.sh            builds build-web/site/ and serves it on http://127.0.0.1:8080/
#   scripts/web.sh --build    only builds: build-web/site/ (static files for any web
#                             server, with .htaccess and web.config for Apache and IIS),
#                             build-web/hosting/nginx.conf, build-web/quillfen1.html
#                             (one file that opens from disk) and the SCORM packages
#                             build-web/quillfen1-scorm12.zip and quillfen1-scorm2004.zip
#                             (their lesson: ten Type 1 problems; the teacher's page,
#                             lesson.html, makes them for any lesson), and
#                             build-web/test-site/, the same site with the module of
#                             the page's tests
# Needs Debian's emscripten, esbuild, nodejs and npm (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs # emscripten's acorn
out=build-web
wasm=$out/wasm

emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DQUILLFEN_WERROR=ON >/dev/null
cmake --build "$wasm" --parallel 2 --target quillfen1 quillfen1-single quillfen1-test quillfen1-teacher quillfen1-handout \
    empty-module catalogues

# The files of a build, staged under their own names, then made into the
# site: the files that change from build to build named by their content.
stage=$out/stage
rm -rf "$stage"
mkdir -p "$stage/locale"
# The QR code library of the teacher's page, as the lockfile pins it.
command -v npm >/dev/null || scripts/install-deps.sh npm
command -v esbuild >/dev/null || scripts/install-deps.sh esbuild
if ! cmp -s web/package-lock.json web/node_modules/.installed-lock.json 2>/dev/null; then
    (cd web && npm ci --no-audit --no-fund --loglevel=error && cp package-lock.json node_modules/.installed-lock.json)
fi
# The pages' scripts: their modules (web/make_site.py finds which by what
# index.html runs and they import) and the service worker.
cp web/site/index.html web/site/lesson.html web/site/*.js web/site/style.css web/site/teacher.css \
    web/site/manifest.webmanifest data/quillfen1.svg web/node_modules/qrcode-generator/dist/qrcode.js "$stage/"
cp "$wasm/bin/quillfen1.js" "$wasm/bin/quillfen1.wasm" "$wasm/bin/quillfen1-teacher.js" "$wasm/bin/quillfen1-teacher.wasm" "$stage/"
# The icons of the installed app and of a home screen, drawn from the
# program's icon, in the few colours it has.
for icon in icon-192:192 icon-512:512 apple-touch-icon:180; do
    rsvg-convert -w "${icon#*:}" -h "${icon#*:}" data/quillfen1.svg -o "$stage/${icon%:*}.full.png"
    convert "$stage/${icon%:*}.full.png" -strip -colors 32 "PNG8:$stage/${icon%:*}.png"
    rm "$stage/${icon%:*}.full.png"
done
# Each language's catalogue, fetched only by a page in that language.
# The teacher's catalogue, which only the teacher's page fetches, as teacher-LANG.mo.
for mo in "$wasm"/share/locale/*/LC_MESSAGES/quillfen1.mo; do
    language=$(basename "$(dirname "$(dirname "$mo")")")
    cp "$mo" "$stage/locale/$language.mo"
    cp "$(dirname "$mo")/quillfen1-teacher.mo" "$stage/locale/teacher-$language.mo"
done
# The site, its hosting files (.htaccess and web.config inside it, nginx.conf
# in $out/hosting/), the SCORM packages and the single file that opens from disk.
site=$out/site
handout=$wasm/bin/quillfen1-handout.js
python3 web/make_site.py "$stage" "$site" "$out/hosting" --handout "$handout" --packages "$out" \
    --single "$wasm/bin/quillfen1-single.js" "$out/quillfen1.html"
# The site of the page's tests: the module with their hooks in place of the shipped one.
test_stage=$out/test-stage
rm -rf "$test_stage"
cp -r "$stage" "$test_stage"
cp "$wasm/bin/quillfen1-test.js" "$test_stage/quillfen1.js"
cp "$wasm/bin/quillfen1-test.wasm" "$test_stage/quillfen1.wasm"
python3 web/make_site.py "$test_stage" "$out/test-site" "$out/test-hosting" --handout "$handout" --test
echo "Built $site/ and $out/quillfen1.html"

[ "${1:-}" = "--build" ] && exit 0
echo "Serving the browser edition on http://127.0.0.1:8080/ (Ctrl+C ends)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
