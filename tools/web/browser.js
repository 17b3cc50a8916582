// Debian's Chromium driven by playwright-core: one headless browser, never
// downloaded, with a fresh profile; and the built site served on a free port
// of 127.0.0.1.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const root = path.resolve(__dirname, '../..');
const site = path.join(root, 'build-web/site');

const types = {
    '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
    '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
};

// A static server of a folder, as any web server would host the site.
// onServe(file) hears of every file served.
function serve(folder, onServe = () => {}) {
    const server = http.createServer((request, response) => {
        let file = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (file.endsWith('/')) file += 'index.html';
        const full = path.join(folder, path.normalize(file));
        if (!full.startsWith(folder) || !fs.existsSync(full) || fs.statSync(full).isDirectory()) {
            response.writeHead(404).end();
            return;
        }
        const body = fs.readFileSync(full);
        onServe(full);
        response.writeHead(200, { 'Content-Type': types[path.extname(full)] || 'application/octet-stream',
                                  'Content-Length': body.length, 'Cache-Control': 'no-cache' });
        response.end(body);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () =>
        resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// The browser's language is English unless another is asked for.
async function launch(language = 'en-US') {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.QUILLFEN_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run',
               // The headless browser takes its languages from --accept-lang.
               `--lang=${language}`, `--accept-lang=${language}`],
        viewport: { width: 1024, height: 740 },
    });
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { context, close };
}

module.exports = { root, site, serve, launch };
