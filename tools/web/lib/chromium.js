// Debian's Chromium, headless with a fresh profile, through playwright-core.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { pointOf, heardUpTo } = require('./tabs.js');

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

async function open(options) {
    const { context, close } = await launch(options);
    return {
        engine: 'chromium', context,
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

module.exports = { launch, open };
