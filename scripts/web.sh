#!/usr/bin/env bash
# Builds the browser edition and serves it.
#   scripts/web.sh            builds build-web/site/ and serves it on http://127.0.0.1:8080/
#   scripts/web.sh --build    only builds: build-web/site/ (static files for any web
#                             server) and build-web/quillfen1.html (one file that opens from disk)
# Needs Debian's emscripten and nodejs (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs # emscripten's acorn
out=build-web
wasm=$out/wasm

emcmake cmake -S . -B "$wasm" -DCMAKE_BUILD_TYPE=MinSizeRel -DQUILLFEN_WERROR=ON >/dev/null
cmake --build "$wasm" --parallel 2 --target quillfen1 quillfen1-single empty-module catalogues

site=$out/site
rm -rf "$site"
mkdir -p "$site"
cp web/site/index.html web/site/app.js web/site/style.css web/site/manifest.webmanifest data/quillfen1.svg "$site/"
cp "$wasm/bin/quillfen1.js" "$wasm/bin/quillfen1.wasm" "$site/"
# The icons of the installed app and of a home screen, drawn from the
# program's icon, in the few colours it has.
for icon in icon-192:192 icon-512:512 apple-touch-icon:180; do
    rsvg-convert -w "${icon#*:}" -h "${icon#*:}" data/quillfen1.svg -o "$site/${icon%:*}.full.png"
    convert "$site/${icon%:*}.full.png" -strip -colors 32 "PNG8:$site/${icon%:*}.png"
    rm "$site/${icon%:*}.full.png"
done
# Each language's catalogue, fetched only by a page in that language.
mkdir -p "$site/locale"
for mo in "$wasm"/share/locale/*/LC_MESSAGES/quillfen1.mo; do
    cp "$mo" "$site/locale/$(basename "$(dirname "$(dirname "$mo")")").mo"
done
# A new cache for every new build of the files.
version=$(find "$site" -type f -print0 | sort -z | xargs -0 cat | sha256sum | cut -c1-12)
sed "s/@VERSION@/$version/" web/site/sw.js >"$site/sw.js"

# The single file: the page with its style, its scripts, the module and the
# icon inside it.
python3 - "$site" "$wasm/bin/quillfen1-single.js" "$out/quillfen1.html" <<'PY'
import base64, sys
site, module, target = sys.argv[1:]
read = lambda path: open(path, encoding='utf-8').read()
page = read(f'{site}/index.html')
icon = 'data:image/svg+xml;base64,' + base64.b64encode(open(f'{site}/quillfen1.svg', 'rb').read()).decode()
def script(text):
    assert '</script' not in text.lower()
    return '<script>' + text + '</script>'
page = page.replace('<link rel="stylesheet" href="style.css">', '<style>' + read(f'{site}/style.css') + '</style>')
page = page.replace('<link rel="preload" href="quillfen1.wasm" as="fetch" type="application/wasm" crossorigin>\n', '')
# Installing is for the site: a file from disk has no manifest or home-screen icon.
page = page.replace('<link rel="manifest" href="manifest.webmanifest">\n', '')
page = page.replace('<link rel="apple-touch-icon" href="apple-touch-icon.png">\n', '')
page = page.replace('href="quillfen1.svg"', f'href="{icon}"')
page = page.replace('<script src="quillfen1.js"></script>',
                    script(f'window.quillfenIcon = "{icon}";') + script(read(module)))
page = page.replace('<script src="app.js"></script>', script(read(f'{site}/app.js')))
open(target, 'w', encoding='utf-8').write(page)
PY
echo "Built $site/ and $out/quillfen1.html"

[ "${1:-}" = "--build" ] && exit 0
echo "Serving the browser edition on http://127.0.0.1:8080/ (Ctrl+C ends)"
exec python3 -m http.server 8080 --bind 127.0.0.1 --directory "$site"
