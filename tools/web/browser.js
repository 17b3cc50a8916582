// The three browser engines as Debian ships them, each driven headless with a
// fresh profile and never downloaded: Chromium through playwright-core,
// Firefox ESR through puppeteer-core over WebDriver BiDi, WebKit (WebKitGTK's
// MiniBrowser) through selenium-webdriver and WebKitWebDriver under Xvfb.
// Every tool drives them through one small interface of tabs (`open`); and
// the built site is served on a free port of 127.0.0.1.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
const os = require('os');
const path = require('path');

const root = path.resolve(__dirname, '../..');
const site = path.join(root, 'build-web/site');
const engines = ['chromium', 'firefox', 'webkit'];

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

const chromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--no-first-run'];

// Debian's Chromium through playwright-core, as a persistent context (the
// figures use it directly for the DevTools protocol). Its language is English
// unless options.language asks for another.
async function launch(options = {}) {
    const { chromium } = require('playwright-core');
    const language = options.language || 'en-US';
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.QUILLFEN_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        // The headless browser takes its languages from --accept-lang.
        args: [...chromiumArgs, `--lang=${language}`, `--accept-lang=${language}`],
        viewport: options.viewport || { width: 1024, height: 740 },
        hasTouch: !!options.touch,
        isMobile: !!options.touch,
        ...(options.userAgent ? { userAgent: options.userAgent } : {}),
    });
    const close = async () => {
        await context.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { context, close };
}

// In page: the text of a field replaced as one typed input, the way an input
// method commits it (the drivers of Firefox and WebKit have no other way to
// give a whole text in one input event).
function insertText([selector, text]) {
    const field = document.querySelector(selector);
    field.focus();
    field.select();
    if (text) document.execCommand('insertText', false, text);
    else if (field.value) document.execCommand('delete');
}

// In page: the point a pointer presses on an element, the middle of its box,
// once the element is scrolled into sight.
function middleOf(selector) {
    const element = document.querySelector(selector);
    if (!element) return null;
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    return { x: Math.round(box.left + box.width / 2), y: Math.round(box.top + box.height / 2) };
}

// The point of an element, or an error naming it.
async function pointOf(tab, selector) {
    const point = await tab.evaluate(middleOf, selector);
    if (!point) throw new Error(`no element ${selector} to press`);
    return point;
}

// Keys as the tools name them: "Enter", "Tab", "F10", "ArrowRight", "Space",
// "Alt+s", a letter.
const splitKey = (key) => {
    const parts = key.split('+');
    return { modifiers: parts.slice(0, -1), key: parts[parts.length - 1] };
};

// What a tab's console heard, as each driver hears it, asked for by
// console(): every message since the last time asked, up to a mark the tool
// throws into the page as an uncaught error, which comes back through every
// channel the engine's driver gives (so nothing the page said before it is
// still on its way). A message is "console.TYPE: TEXT" (a console call of a
// script, or Chromium's own report: a load that failed, a request refused),
// "uncaught: TEXT" (an error no script caught), or "firefox: TEXT" (a script
// error or warning Firefox reports itself, as on its standard error).
let marks = 0;
async function heardUpTo(tab, channels) {
    const mark = `quillfen1 console mark ${++marks}`;
    await tab.evaluate((text) => { setTimeout(() => { throw new Error(text); }); }, mark);
    const started = Date.now();
    while (!channels.every((heard) => heard.some((message) => message.includes(mark)))) {
        if (Date.now() - started > 5000) throw new Error('the console\'s mark did not come back within 5000 ms');
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
    return channels.flatMap((heard) => heard.splice(0)).filter((message) => !message.includes(mark));
}

// On a touch screen (open's option touch) a press is a tap.
class ChromiumTab {
    constructor(page, touch) {
        this.page = page;
        this.touch = touch;
        // Playwright's console events carry Chromium's own reports as well.
        this.heard = [];
        page.on('console', (message) => this.heard.push(`console.${message.type()}: ${message.text()}`));
        page.on('pageerror', (error) => this.heard.push(`uncaught: ${error.message}`));
    }
    console() { return heardUpTo(this, [this.heard]); }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    // A script's text run in the page by the driver, outside its security policy.
    run(source) { return this.page.evaluate(source); }
    click(selector) { return pointOf(this, selector).then((point) => this.clickAt(point)); }
    // A press at a point of the viewport.
    async clickAt({ x, y }) {
        if (this.touch) await this.page.touchscreen.tap(x, y);
        else await this.page.mouse.click(x, y);
    }
    // A press at one point, moved to another and let go: a finger on a touch screen.
    async drag(from, to) {
        if (!this.touch) {
            await this.page.mouse.move(from.x, from.y);
            await this.page.mouse.down();
            await this.page.mouse.move(to.x, to.y, { steps: 4 });
            await this.page.mouse.up();
            return;
        }
        const session = await this.page.context().newCDPSession(this.page);
        const touch = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
        await touch('touchStart', [from]);
        for (let step = 1; step <= 4; ++step) {
            await touch('touchMove', [{ x: from.x + ((to.x - from.x) * step) / 4, y: from.y + ((to.y - from.y) * step) / 4 }]);
        }
        await touch('touchEnd', []);
        await session.detach();
    }
    async fill(selector, text) {
        if (this.touch) await this.click(selector);
        await this.page.locator(selector).first().fill(text, { force: true });
    }
    press(key) { return this.page.keyboard.press(key === 'Space' ? ' ' : key); }
    type(text) { return this.page.keyboard.type(text); }
    // The control a screen reader finds by the role and the name computed for it.
    named(role, name) {
        return this.page.getByRole(role, { name, exact: true }).first()
            .evaluate((element) => element.closest('[data-control]').dataset.control, null, { timeout: 2000 })
            .catch(() => null);
    }
    screenshot(file) { return this.page.screenshot({ path: file }); }
    close() { return this.page.close(); }
}

// WebDriver BiDi gives the console calls and the uncaught errors; Firefox's
// own reports (such as a warning of the WebAssembly compiler) come only on
// its standard error, shared by every tab of the browser (reports, or null
// when the browser's standard error cannot be read).
class FirefoxTab {
    constructor(page, reports) {
        this.page = page;
        this.reports = reports;
        this.heard = [];
        page.on('console', (message) => this.heard.push(`console.${message.type()}: ${message.text()}`));
        page.on('pageerror', (error) => this.heard.push(`uncaught: ${error.message}`));
    }
    console() { return heardUpTo(this, this.reports ? [this.heard, this.reports] : [this.heard]); }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    // A script's text run in the page by the driver, outside its security policy.
    run(source) { return this.page.evaluate(source); }
    click(selector) { return pointOf(this, selector).then((point) => this.clickAt(point)); }
    clickAt({ x, y }) { return this.page.mouse.click(x, y); }
    async drag(from, to) {
        await this.page.mouse.move(from.x, from.y);
        await this.page.mouse.down();
        await this.page.mouse.move(to.x, to.y, { steps: 4 });
        await this.page.mouse.up();
    }
    fill(selector, text) { return this.page.evaluate(insertText, [selector, text]); }
    async press(key) {
        const { modifiers, key: last } = splitKey(key === 'Space' ? ' ' : key);
        for (const modifier of modifiers) await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(last);
        for (const modifier of modifiers.reverse()) await this.page.keyboard.up(modifier);
    }
    type(text) { return this.page.keyboard.type(text); }
    async named(role, name) {
        const found = await this.page.$(`::-p-aria([name="${name}"][role="${role}"])`);
        return found ? found.evaluate((element) => element.closest('[data-control]').dataset.control) : null;
    }
    screenshot(file) { return this.page.screenshot({ path: file }); }
    close() { return this.page.close(); }
}

class WebKitTab {
    constructor(driver, webdriver) {
        this.driver = driver;
        this.webdriver = webdriver;
    }
    goto(url) { return this.driver.get(url); }
    reload() { return this.driver.navigate().refresh(); }
    run(source) { return this.driver.executeScript(source); }
    // WebDriver awaits a promise the script returns.
    evaluate(fn, arg) {
        return this.driver.executeScript(`return (${fn}).apply(null, arguments);`, arg === undefined ? null : arg);
    }
    click(selector) { return pointOf(this, selector).then((point) => this.clickAt(point)); }
    async clickAt({ x, y }) {
        await this.driver.actions({ async: true }).move({ x, y, origin: this.webdriver.Origin.VIEWPORT }).click().perform();
    }
    // The tab's window made the one the driver speaks to, which has one at a time.
    async activate() {
        if (this.handle) await this.driver.switchTo().window(this.handle);
    }
    async drag(from, to) {
        const { Origin } = this.webdriver;
        await this.driver.actions({ async: true }).move({ ...from, origin: Origin.VIEWPORT }).press()
            .move({ ...to, origin: Origin.VIEWPORT, duration: 100 }).release().perform();
    }
    fill(selector, text) { return this.evaluate(insertText, [selector, text]); }
    async press(key) {
        const { Key } = this.webdriver;
        const keys = { Enter: Key.ENTER, Escape: Key.ESCAPE, Tab: Key.TAB, F2: Key.F2, F10: Key.F10, Space: Key.SPACE,
                       ArrowRight: Key.ARROW_RIGHT, ArrowLeft: Key.ARROW_LEFT, ArrowDown: Key.ARROW_DOWN,
                       ArrowUp: Key.ARROW_UP, Alt: Key.ALT, Shift: Key.SHIFT, Control: Key.CONTROL };
        const { modifiers, key: last } = splitKey(key);
        let actions = this.driver.actions({ async: true });
        for (const modifier of modifiers) actions = actions.keyDown(keys[modifier]);
        actions = actions.keyDown(keys[last] || last).keyUp(keys[last] || last);
        for (const modifier of modifiers.reverse()) actions = actions.keyUp(keys[modifier]);
        await actions.perform();
    }
    async type(text) {
        await this.driver.actions({ async: true }).sendKeys(text).perform();
    }
    // WebDriver's computed role and label of the element.
    async named(role, name) {
        const { By } = this.webdriver;
        for (const element of await this.driver.findElements(By.css('input[data-control], [data-control] input, button[data-control], a[data-control]'))) {
            if ((await element.getAccessibleName()) === name && (await element.getAriaRole()) === role) {
                return this.driver.executeScript('return arguments[0].closest("[data-control]").dataset.control;', element);
            }
        }
        return null;
    }
    async screenshot(file) {
        fs.writeFileSync(file, Buffer.from(await this.driver.takeScreenshot(), 'base64'));
    }
    // Not to be heard: WebKitWebDriver has no console, and MiniBrowser writes
    // a page's console to its output (--enable-write-console-messages-to-stdout)
    // only outside a private session, which every automated one is.
    console() { return null; }
    close() {}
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

// The environment that gives WebKitGTK a language: it takes the browser's
// languages from the process's locale (LANG), which the C library must know.
// Debian compiles none but C.UTF-8, so the locale of the language asked for
// ("de" or "de-DE": de_DE) is compiled once from the sources of the package
// `locales` into a folder of its own (LOCPATH), the system left as it is.
// Without a language, C.UTF-8: the browser then names none the page knows,
// and the page is in English whatever the shell's locale.
function webkitLocale(language) {
    const clean = Object.fromEntries(Object.entries(process.env).filter(([name]) => !/^(LANG|LANGUAGE|LC_.*)$/.test(name)));
    if (!language) return { ...clean, LANG: 'C.UTF-8' };
    const sources = '/usr/share/i18n/locales';
    const [code, region] = language.split(/[-_]/);
    const known = fs.existsSync(sources) ? fs.readdirSync(sources) : [];
    const name = [region && `${code}_${region.toUpperCase()}`, `${code}_${code.toUpperCase()}`]
        .find((candidate) => candidate && known.includes(candidate)) || known.find((file) => file.startsWith(`${code}_`));
    if (!name) throw new Error(`no locale for ${language} in ${sources} (Debian's package locales)`);
    const folder = path.join(os.tmpdir(), 'quillfen1-locales');
    const compiled = path.join(folder, `${name}.UTF-8`);
    if (!fs.existsSync(path.join(compiled, 'LC_CTYPE'))) {
        // Compiled beside, then moved into place whole: another tool may be
        // looking for it at the same time.
        fs.mkdirSync(folder, { recursive: true });
        const building = fs.mkdtempSync(path.join(folder, 'building-'));
        const made = childProcess.spawnSync('localedef', ['-i', name, '-f', 'UTF-8', path.join(building, 'locale')],
            { encoding: 'utf8' });
        if (!fs.existsSync(path.join(building, 'locale', 'LC_CTYPE'))) {
            fs.rmSync(building, { recursive: true, force: true });
            throw new Error(`localedef could not compile ${name}.UTF-8: ${made.stderr || made.error}`);
        }
        try {
            fs.renameSync(path.join(building, 'locale'), compiled);
        } catch (error) {
            // Compiled by another tool in the meantime.
        }
        fs.rmSync(building, { recursive: true, force: true });
    }
    return { ...clean, LOCPATH: folder, LANG: `${name}.UTF-8` };
}

// A virtual display for the engines that need one, unless there is a display.
async function display() {
    if (process.env.DISPLAY) return { env: process.env, stop() {} };
    for (let number = 90 + (process.pid % 50); ; ++number) {
        if (fs.existsSync(`/tmp/.X${number}-lock`)) continue;
        const xvfb = childProcess.spawn('Xvfb', [`:${number}`, '-screen', '0', '1280x1024x24', '-nolisten', 'tcp',
                                                 '-noreset'], { stdio: 'ignore' });
        const socket = `/tmp/.X11-unix/X${number}`;
        for (let wait = 0; wait < 100 && !fs.existsSync(socket) && xvfb.exitCode === null; ++wait) {
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
        if (!fs.existsSync(socket)) continue;
        return { env: { ...process.env, DISPLAY: `:${number}` }, stop: () => xvfb.kill() };
    }
}

// A browser of the engine: newTab() gives a tab; setOffline(true) cuts its
// network where the engine's driver can; close() ends it and removes its
// profile. options: viewport {width, height}, touch (a touch screen, whose
// presses are taps; Chromium only), userAgent (the browser's name for itself;
// Chromium only), language (the browser's language, as "de": Chromium's
// locale, Firefox's intl.accept_languages, WebKitGTK's process locale).
// The window a page has opened, as found(), which gives nothing until then.
async function newWindow(found) {
    for (const started = Date.now(); ;) {
        const window = await found();
        if (window) return window;
        if (Date.now() - started > 10000) throw new Error('no window opened within 10000 ms');
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

async function open(engine = 'chromium', options = {}) {
    const viewport = options.viewport || { width: 1024, height: 740 };
    if (options.touch && engine !== 'chromium') throw new Error('touch input is driven in Chromium only');
    if (engine === 'chromium') {
        const { context, close } = await launch(options);
        return {
            engine, context,
            newTab: async () => new ChromiumTab(await context.newPage(), !!options.touch),
            // The window a page opens when action() is done, as a tab.
            popup: async (action) => {
                const [page] = await Promise.all([context.waitForEvent('page', { timeout: 10000 }), action()]);
                return new ChromiumTab(page, !!options.touch);
            },
            setOffline: (offline) => context.setOffline(offline),
            close,
        };
    }
    if (engine === 'firefox') {
        const puppeteer = require('puppeteer-core');
        const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-firefox-'));
        const browser = await puppeteer.launch({
            browser: 'firefox', protocol: 'webDriverBiDi', headless: true, userDataDir: profile,
            executablePath: process.env.QUILLFEN_FIREFOX || '/usr/bin/firefox-esr',
            defaultViewport: { ...viewport, hasTouch: !!options.touch },
            extraPrefsFirefox: { 'dom.disable_open_during_load': false, 'app.update.enabled': false,
                                 // Script errors and warnings written on the standard error too.
                                 'browser.dom.window.dump.enabled': true,
                                 ...(options.language ? { 'intl.accept_languages': options.language } : {}) },
        });
        // Firefox's own reports of the pages' scripts, as it writes them on
        // its standard error ("JavaScript warning: SOURCE, line N: TEXT");
        // those of the browser's own code (resource:, chrome:) are its affair.
        const stderr = browser.process()?.stderr;
        const reports = stderr ? [] : null;
        let rest = '';
        stderr?.on('data', (chunk) => {
            const lines = (rest + chunk).split('\n');
            rest = lines.pop();
            for (const line of lines) {
                const found = /^JavaScript (?:error|warning): (.*?), line \d+: /.exec(line);
                if (found && !/^(resource|chrome|moz-extension):/.test(found[1])) reports.push(`firefox: ${line}`);
            }
        });
        const pages = [];
        return {
            engine,
            newTab: async () => {
                const page = await browser.newPage();
                pages.push(page);
                return new FirefoxTab(page, reports);
            },
            setOffline: (offline) => Promise.all(pages.filter((p) => !p.isClosed()).map((p) => p.setOfflineMode(offline))),
            popup: async (action) => {
                const before = await browser.pages();
                await action();
                const page = await newWindow(async () => (await browser.pages()).find((found) => !before.includes(found)));
                pages.push(page);
                return new FirefoxTab(page, reports);
            },
            close: async () => {
                await browser.close();
                fs.rmSync(profile, { recursive: true, force: true });
            },
        };
    }
    if (engine === 'webkit') {
        const webdriver = require('selenium-webdriver');
        const screen = await display();
        const port = await freePort();
        const driverProcess = childProcess.spawn(process.env.QUILLFEN_WEBKITWEBDRIVER || '/usr/bin/WebKitWebDriver',
            [`--port=${port}`, '--host=127.0.0.1'],
            { env: { ...webkitLocale(options.language), DISPLAY: screen.env.DISPLAY }, stdio: 'ignore' });
        const server = `http://127.0.0.1:${port}`;
        let driver;
        try {
            for (let attempt = 0; ; ++attempt) {
                try {
                    await new Promise((resolve, reject) =>
                        http.get(`${server}/status`, (r) => { r.resume(); resolve(); }).on('error', reject));
                    break;
                } catch (error) {
                    if (attempt > 200 || driverProcess.exitCode !== null) throw new Error('WebKitWebDriver did not start');
                    await new Promise((resolve) => setTimeout(resolve, 25));
                }
            }
            const capabilities = new webdriver.Capabilities({
                browserName: 'MiniBrowser',
                'webkitgtk:browserOptions': {
                    binary: process.env.QUILLFEN_MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
                    args: ['--automation'],
                },
            });
            driver = await new webdriver.Builder().usingServer(server).withCapabilities(capabilities).build();
            await driver.manage().setTimeouts({ script: 30000 });
            // The window's size: MiniBrowser has no bars under automation.
            await driver.manage().window().setRect(viewport);
        } catch (error) {
            driverProcess.kill();
            screen.stop();
            throw error;
        }
        return {
            engine,
            // One window, one tab at a time: a new tab takes the place of the last.
            newTab: async () => {
                const tab = new WebKitTab(driver, webdriver);
                tab.handle = await driver.getWindowHandle();
                return tab;
            },
            setOffline: null,
            // The new window becomes the driver's; each tab's activate()
            // takes the driver back to its own.
            popup: async (action) => {
                const before = await driver.getAllWindowHandles();
                await action();
                const handle = await newWindow(async () => (await driver.getAllWindowHandles()).find((found) => !before.includes(found)));
                await driver.switchTo().window(handle);
                const tab = new WebKitTab(driver, webdriver);
                tab.handle = handle;
                return tab;
            },
            close: async () => {
                await driver.quit().catch(() => {});
                driverProcess.kill();
                screen.stop();
            },
        };
    }
    throw new Error(`no engine ${engine}: one of ${engines.join(', ')}`);
}

// Polls fn(arg) in the tab until it gives a true value; that value.
async function waitFor(tab, fn, arg, timeout = 5000, what = 'the page') {
    const started = Date.now();
    for (;;) {
        const value = await tab.evaluate(fn, arg);
        if (value) return value;
        if (Date.now() - started > timeout) throw new Error(`${what} did not come within ${timeout} ms`);
        await new Promise((resolve) => setTimeout(resolve, 20));
    }
}

// Waits until the page has started: its module loaded and its first screen shown.
const ready = (tab, what = 'the page') =>
    waitFor(tab, () => document.documentElement.dataset.ready === 'yes', null, 20000, what);

// The message boxes of a check, each answered OK: their texts, until the
// page is idle again or the result opens.
async function answerMessages(tab) {
    const texts = [];
    for (;;) {
        const now = await waitFor(tab, () => {
            if (document.getElementById('result')?.open) return { result: true };
            const box = document.getElementById('message');
            if (box.open) return { text: document.getElementById('message-text').textContent };
            return document.documentElement.dataset.idle === 'yes' ? { idle: true } : null;
        }, null, 10000, 'a message box, the result or the end of the check');
        if (now.result || now.idle) return texts;
        texts.push(now.text);
        await tab.click('#message-ok');
        // Closed, or another box in its place at once.
        await waitFor(tab, (text) => !document.getElementById('message').open
            || document.getElementById('message-text').textContent !== text, now.text, 5000, 'the box to close');
    }
}

// A text's translation in a language's catalogue (po/LANGUAGE.po), as the
// page shows it; an error when the catalogue has none.
function translated(language, text) {
    const po = fs.readFileSync(path.join(root, 'po', `${language}.po`), 'utf8');
    const quoted = JSON.stringify(text).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    const found = new RegExp(`^msgid ${quoted}\\nmsgstr (".+")$`, 'm').exec(po);
    if (!found) throw new Error(`po/${language}.po does not translate ${text}`);
    return JSON.parse(found[1]);
}

// In page, before its own scripts: the bridge's test hook, for known draws
// (served.initScript(testHook)).
function testHook() {
    window.__quillfenTestHook = {};
}

// One Type 1 problem of a page with the test hook drawn with known numbers, stepped and checked: solved by
// subtracting A, or not, by adding A.
async function lessonProblem(tab, solve) {
    await tab.evaluate(() => [0.35, 0.55, 0.1, 0.1].forEach((v) => window.__quillfenTestHook.bridge.random(v)));
    const control = (name) => `section.window[data-screen="frmType1"] [data-control="${name}"]`;
    await tab.click(control('cmdNextProblem'));
    const a = (await tab.evaluate(() => window.__quillfenTestHook.bridge.drill())).ValueA;
    await tab.click(`${control(solve ? 'Option2' : 'Option1')} input`);
    await tab.fill(`${control('Text4')}`, String(a));
    await tab.fill(`${control('Text5')}`, String(a));
    await tab.click(control('cmdDo'));
    await waitFor(tab, (s) => !document.querySelector(s).disabled, control('cmdCheck'), 5000, 'Check Answer');
    await tab.click(control('cmdCheck'));
}

// Presses a command of the menu bar as a student does, opening its drop-down
// first when it sits in a closed one; an error text when there is no such command.
async function clickMenu(tab, name) {
    const where = await tab.evaluate((command) => {
        const item = document.querySelector(`#menu button[data-menu="${CSS.escape(command)}"]`);
        if (!item) return null;
        const list = item.closest('.drop-down');
        return { parent: list && list.hidden ? list.previousElementSibling.dataset.menu : '' };
    }, name);
    if (!where) return `expected menu command ${name} on the menu bar, found it missing`;
    if (where.parent) await tab.click(`#menu button[data-menu="${where.parent}"]`);
    await tab.click(`#menu button[data-menu="${name}"]`);
    return null;
}

// The options of a command line: --browser NAME (chromium when absent),
// --size WxH (the viewport), --touch (a touch screen); and the other arguments.
function browserOption(argv) {
    const args = [];
    const options = { engine: 'chromium', viewport: undefined, touch: false };
    for (let i = 0; i < argv.length; ++i) {
        const [name, inline] = argv[i].split('=');
        const value = () => (inline !== undefined ? inline : argv[++i]);
        if (name === '--browser') options.engine = value();
        else if (name === '--size') {
            const [width, height] = String(value()).split('x').map(Number);
            if (!(width > 0 && height > 0)) throw new Error('--size takes WIDTHxHEIGHT, as 360x640');
            options.viewport = { width, height };
        } else if (name === '--touch') options.touch = true;
        else args.push(argv[i]);
    }
    if (!engines.includes(options.engine)) {
        throw new Error(`--browser takes one of ${engines.join(', ')}, not ${options.engine}`);
    }
    return { ...options, args };
}

// Every screen of the page, reached from the one before by its menu
// commands (those the menu bar offers at the time): the screen's name, the
// commands, a button to press once it is shown, and the name of its picture.
const screens = [
    ['frmWelcome', []],
    ['frmType1', ['mnuType1']],
    // The same screen with a problem drawn: the front page's picture.
    ['frmType1', [], 'cmdNextProblem', 'frmType1-problem'],
    ['frmType2', ['mnuExit', 'mnuType2']],
    ['frmtype3', ['mnuExit', 'mnuType3']],
    ['frmtype4A', ['mnuExit', 'mnuType4']],
    ['frmHelp2', ['mnuExit', 'mnuType2', 'mnuHelp1']],
    ['frmhelp', ['mnuExit', 'mnuExit', 'mnuHelp', 'mnuGen']],
    ['frmHelp1A', ['mnuExit', 'mnuHelp', 'mnuSolution']],
    ['frmAbout', ['mnuExit', 'mnuAbout']],
];

// Goes on to the next of `screens` and waits until it is shown and the page idle.
async function visit(tab, [name, commands, button]) {
    for (const command of commands) {
        const present = await tab.evaluate((c) => !!document.querySelector(`#menu button[data-menu="${c}"]`), command);
        if (present) await clickMenu(tab, command);
    }
    await waitFor(tab, (n) => document.querySelector('section.window.active')?.dataset.screen === n &&
        document.documentElement.dataset.idle === 'yes', name, 5000, name);
    if (button) {
        const control = `section.window[data-screen="${name}"] [data-control="${button}"]`;
        await tab.click(control);
        await waitFor(tab, (c) => document.querySelector(c).disabled, control, 5000, `${button} pressed`);
    }
}

module.exports = {
    root, site, engines, screens, hosting, hostingCases, serve, freePort, head, launch, open, waitFor, ready, visit,
    clickMenu, browserOption, answerMessages, lessonProblem, testHook, translated,
};
