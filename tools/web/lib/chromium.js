// Debian's Chromium, headless with a fresh profile, through puppeteer-core
// over the DevTools protocol.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PuppeteerTab, puppeteerBrowser } = require('./tabs.js');

const chromiumArgs = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                      '--disable-component-update', '--disable-sync', '--no-first-run',
                      // Headless, Chromium knows of no pointing device, and
                      // the page would take it for one that can neither
                      // hover nor point finely; this is a desktop's mouse.
                      // A touch screen's emulation stands in its place.
                      '--blink-settings=primaryHoverType=2,availableHoverTypes=2,primaryPointerType=4,availablePointerTypes=4'];

// Debian's Chromium as open() and the figures take it: every page of the
// viewport's size (options.viewport, 1024x740 when absent), the window and
// the screen too (a desktop's screen lying wide, a phone's or a tablet's
// turned as the viewport is), a touch screen when options.touch, in English
// unless options.language asks for another, with options.userAgent for its
// name.
async function launch(options = {}) {
    const puppeteer = require('puppeteer-core');
    const language = options.language || 'en-US';
    const { width, height } = options.viewport || { width: 1024, height: 740 };
    const touch = !!options.touch;
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.QUILLFEN_CHROMIUM || '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        // The headless browser takes its languages from --accept-lang, and
        // its screen from --screen-info.
        args: [...chromiumArgs, `--lang=${language}`, `--accept-lang=${language}`, `--window-size=${width},${height}`,
               `--screen-info={${width}x${height}}`, ...(options.userAgent ? [`--user-agent=${options.userAgent}`] : [])],
        defaultViewport: { width, height, hasTouch: touch, isMobile: touch, isLandscape: !touch || width > height },
    });
    const close = async () => {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    };
    return { browser, close };
}

// On a touch screen (open's option touch) a press is a tap.
class ChromiumTab extends PuppeteerTab {
    constructor(page, touch) {
        super(page);
        this.touch = touch;
    }
    async clickAt({ x, y }) {
        if (this.touch) await this.page.touchscreen.tap(x, y);
        else await this.page.mouse.click(x, y);
    }
    // With a touch screen, a finger.
    async drag(from, to) {
        if (!this.touch) return super.drag(from, to);
        const finger = await this.page.touchscreen.touchStart(from.x, from.y);
        for (let step = 1; step <= 4; ++step) {
            await finger.move(from.x + ((to.x - from.x) * step) / 4, from.y + ((to.y - from.y) * step) / 4);
        }
        await finger.end();
    }
    // The text given whole, as an input method commits it; on a touch
    // screen the field is tapped first, as a finger brings up the keyboard.
    async fill(selector, text) {
        if (this.touch) await this.click(selector);
        await this.page.$eval(selector, (field) => {
            field.select();
            field.focus();
        });
        if (text) await this.page.keyboard.sendCharacter(text);
        else await this.page.keyboard.press('Delete');
    }
    // The viewport sized anew, the touch screen kept (an on-screen keyboard
    // taking part of a phone's height).
    resize({ width, height }) {
        return this.page.setViewport({ ...this.page.viewport(), width, height });
    }
    // The file that action() starts to download, saved whole into folder
    // under the name the page gave it: its path.
    async download(action, folder) {
        const session = await this.page.browser().target().createCDPSession();
        let timer;
        try {
            await session.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: folder,
                                                                eventsEnabled: true });
            const names = new Map();
            const saved = new Promise((resolve, reject) => {
                session.on('Browser.downloadWillBegin', (event) => names.set(event.guid, event.suggestedFilename));
                session.on('Browser.downloadProgress', (event) => {
                    if (event.state === 'completed') resolve(event.guid);
                    else if (event.state === 'canceled') reject(new Error(`the download of ${names.get(event.guid)} was cancelled`));
                });
                timer = setTimeout(() => reject(new Error('no download was saved within 30000 ms')), 30000);
            });
            await action();
            const guid = await saved;
            const file = path.join(folder, names.get(guid));
            fs.renameSync(path.join(folder, guid), file);
            return file;
        } finally {
            clearTimeout(timer);
            await session.detach();
        }
    }
}

async function open(options) {
    const { browser, close } = await launch(options);
    const opened = puppeteerBrowser('chromium', browser, (page) => new ChromiumTab(page, !!options.touch), close);
    // The service workers' network is cut too, each through a session of its
    // own that holds the setting while it is open.
    const workers = [];
    const cutPages = opened.setOffline;
    opened.setOffline = async (offline) => {
        await cutPages(offline);
        while (workers.length) await workers.pop().detach();
        if (!offline) return;
        for (const target of browser.targets().filter((found) => found.type() === 'service_worker')) {
            const session = await target.createCDPSession();
            await session.send('Network.enable');
            await session.send('Network.emulateNetworkConditions', { offline: true, latency: 0, downloadThroughput: -1,
                                                                    uploadThroughput: -1 });
            workers.push(session);
        }
    };
    return opened;
}

module.exports = { launch, open };
