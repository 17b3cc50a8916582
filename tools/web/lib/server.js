// The built site served on a free port of 127.0.0.1 as a school's web server
// would host it, and the small requests the checks of real servers make.
'use strict';
const fs = require('fs');
const http = require('http');
const net = require('net');
const path = require('path');

const root = path.resolve(__dirname, '../../..');
const site = path.join(root, 'build-web/site');
// The same site with the module of the page's tests, whose hooks draw known
// numbers and start a test's program: for the checks that set the test hook.
const testSite = path.join(root, 'build-web/test-site');

// The headers a school's server sends with the site, as the hosting files
// built beside it set them (web/hosting/): the types, the caching and the
// security policy.
const hosting = JSON.parse(fs.readFileSync(path.join(root, 'web/hosting/headers.json'), 'utf8'));

// Every kind of file of the built site, as a web server hosting it must
// answer for it: [the path under the site, the type (or the part of it every
// server sends), the Cache-Control of the hosting files].
function hostingCases() {
    const built = fs.readdirSync(path.join(site, 'files'));
    const wasm = built.find((file) => file.endsWith('.wasm'));
    const script = built.find((file) => file.startsWith('app.'));
    const catalogue = built.find((file) => file.endsWith('.mo'));
    return [
        ['', 'text/html', hosting.cache['']],
        ['index.html', 'text/html', hosting.cache['']],
        ['sw.js', 'javascript', hosting.cache['']],
        ['manifest.webmanifest', 'application/manifest+json', hosting.cache['']],
        [`files/${wasm}`, 'application/wasm', hosting.cache['files/']],
        [`files/${script}`, 'javascript', hosting.cache['files/']],
        [`files/${catalogue}`, 'application/octet-stream', hosting.cache['files/']],
    ];
}

// A static server of a folder, as a web server would host the site. Options:
//  - onServe(file): hears of every file served whole (not of a 304);
//  - headers: 'hosting' (the default: the types, Cache-Control and the
//    Content-Security-Policy of the hosting files, the policy reporting any
//    breach back to this server, where tools find it in `violations`), or
//    'plain' (as a server that knows nothing of the site: the type,
//    Last-Modified and no Cache-Control, so the browser guesses how long a
//    file stays fresh);
//  - policy: another policy in place of the hosting one;
//  - answer(name): a status to answer for a file instead of the file (404),
//    or nothing.
// A page asked for with ?init=ID gets the script registered under ID
// (initScript) before any of its own, as a file of this server, so that the
// policy holds for it: the one way to run a script first that every engine's
// driver has.
function serve(folder, options = {}) {
    if (typeof options === 'function') options = { onServe: options };
    const { onServe = () => {}, headers = 'hosting', answer = () => null } = options;
    const policy = options.policy ?? hosting.policy;
    const scripts = new Map();
    const violations = [];
    const server = http.createServer((request, response) => {
        const asked = new URL(request.url, 'http://x');
        if (asked.pathname === '/__policy-report') {
            let body = '';
            request.on('data', (chunk) => { body += chunk; });
            request.on('end', () => {
                violations.push(body);
                response.writeHead(204).end();
            });
            return;
        }
        const init = /^\/__init\/(\d+)\.js$/.exec(asked.pathname);
        if (init && scripts.has(init[1])) {
            const body = Buffer.from(scripts.get(init[1]));
            response.writeHead(200, { 'Content-Type': 'text/javascript', 'Content-Length': body.length,
                                      'Cache-Control': 'no-store' });
            response.end(body);
            return;
        }
        let file = decodeURIComponent(asked.pathname);
        if (file.endsWith('/')) file += 'index.html';
        const full = path.join(folder, path.normalize(file));
        const relative = path.relative(folder, full).split(path.sep).join('/');
        const status = answer(relative);
        const stat = full.startsWith(folder) && fs.statSync(full, { throwIfNoEntry: false });
        if (status || !stat || stat.isDirectory()) {
            response.writeHead(status || 404).end();
            return;
        }
        let body = fs.readFileSync(full);
        const id = asked.searchParams.get('init');
        const injected = scripts.has(id) && full.endsWith('.html');
        if (injected) {
            body = Buffer.from(body.toString('utf8').replace('<meta charset="utf-8">',
                (charset) => `${charset}\n<script src="/__init/${id}.js"></script>`));
        }
        const extension = path.extname(full);
        const sent = { 'Content-Type': hosting.types[extension] || 'application/octet-stream' };
        // Validators, as nginx gives them, so that a browser asking again
        // about a file it holds gets 304 Not Modified when it is unchanged.
        if (!injected) {
            sent['Last-Modified'] = stat.mtime.toUTCString();
            sent.ETag = `"${Math.floor(stat.mtimeMs / 1000).toString(16)}-${stat.size.toString(16)}"`;
        }
        if (headers !== 'plain') {
            const rule = Object.keys(hosting.cache).find((prefix) => relative.startsWith(prefix));
            sent['Cache-Control'] = hosting.cache[rule];
            if (policy) sent['Content-Security-Policy'] = `${policy}; report-uri /__policy-report`;
            sent['X-Content-Type-Options'] = 'nosniff';
        }
        const since = Date.parse(request.headers['if-modified-since'] || '');
        const unchanged = !injected && (request.headers['if-none-match'] !== undefined
            ? request.headers['if-none-match'] === sent.ETag
            : since >= Math.floor(stat.mtimeMs / 1000) * 1000);
        if (unchanged) {
            response.writeHead(304, sent).end();
            return;
        }
        onServe(full);
        sent['Content-Length'] = body.length;
        response.writeHead(200, sent);
        response.end(body);
    });
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
        const url = `http://127.0.0.1:${server.address().port}/`;
        resolve({
            server, url, violations,
            // The address of the page with fn(arg) run before its own scripts.
            initScript(fn, arg) {
                const id = String(scripts.size + 1);
                scripts.set(id, `(${fn})(${JSON.stringify(arg)});`);
                return `${url}?init=${id}`;
            },
            // An error naming each breach of the policy reported so far.
            checkPolicy() {
                if (violations.length) throw new Error(`the page broke its security policy: ${violations.join(' ')}`);
            },
            stop() {
                server.close();
                server.closeAllConnections();
            },
        });
    }));
}

// A port of 127.0.0.1 that nothing listens on.
const freePort = () => new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
        const { port } = probe.address();
        probe.close(() => resolve(port));
    });
});

// A server's answer to a GET of url: its status and headers, the body dropped.
const head = (url) => new Promise((resolve, reject) => {
    http.get(url, (response) => {
        response.resume();
        resolve({ status: response.statusCode, headers: response.headers });
    }).on('error', reject);
});

module.exports = { root, site, testSite, hosting, hostingCases, serve, freePort, head };
