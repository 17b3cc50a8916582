// What the engines' tabs have in common: pressing an element where a pointer
// would, keys as the tools name them, the console heard up to a mark, a
// window a page opens, and the tab of a page that puppeteer-core drives
// (Chromium's and Firefox's), which each engine's adapter extends.
'use strict';
const { setTimeout: sleep } = require('timers/promises');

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
        await sleep(20);
    }
    return channels.flatMap((heard) => heard.splice(0)).filter((message) => !message.includes(mark));
}

// The window a page has opened, as found(), which gives nothing until then.
async function newWindow(found) {
    for (const started = Date.now(); ;) {
        const window = await found();
        if (window) return window;
        if (Date.now() - started > 10000) throw new Error('no window opened within 10000 ms');
        await sleep(50);
    }
}

// A page of puppeteer-core. Its console events carry the console calls, and
// in Chromium the browser's own reports as well; `others` are further
// channels of what the page said, shared with the browser's other tabs.
class PuppeteerTab {
    constructor(page, others = []) {
        this.page = page;
        this.heard = [];
        this.channels = [this.heard, ...others];
        page.on('console', (message) => this.heard.push(`console.${message.type()}: ${message.text()}`));
        page.on('pageerror', (error) => this.heard.push(`uncaught: ${error.message}`));
    }
    console() { return heardUpTo(this, this.channels); }
    goto(url) { return this.page.goto(url); }
    reload() { return this.page.reload(); }
    evaluate(fn, arg) { return this.page.evaluate(fn, arg); }
    // A script's text run in the page by the driver, outside its security policy.
    run(source) { return this.page.evaluate(source); }
    click(selector) { return pointOf(this, selector).then((point) => this.clickAt(point)); }
    // A press at a point of the viewport.
    clickAt({ x, y }) { return this.page.mouse.click(x, y); }
    // A press at one point, moved to another and let go.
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
    // The control a screen reader finds by the role and the name computed for it.
    async named(role, name) {
        const found = await this.page.$(`::-p-aria([name="${name}"][role="${role}"])`);
        return found ? found.evaluate((element) => element.closest('[data-control]').dataset.control) : null;
    }
    // Once the fonts and the pictures the page has asked for are drawn (a
    // screen just shown may still be loading its icon, which puppeteer's
    // screenshot does not wait for), and without the caret of the focused
    // field, which blinks: the same screen gives the same picture. The caret
    // is hidden through the field's own style, which the page's security
    // policy allows where it would refuse a style sheet.
    async screenshot(file) {
        const caret = await this.page.evaluate(() => {
            const { style } = document.activeElement || document.body;
            const before = [style.getPropertyValue('caret-color'), style.getPropertyPriority('caret-color')];
            style.setProperty('caret-color', 'transparent', 'important');
            return Promise.all([document.fonts.ready,
                ...[...document.images].map((image) => image.decode().catch(() => {}))]).then(() => before);
        });
        await this.page.screenshot({ path: file });
        await this.page.evaluate(([value, priority]) =>
            (document.activeElement || document.body).style.setProperty('caret-color', value, priority), caret);
    }
    close() { return this.page.close(); }
}

// A browser of puppeteer-core as open() gives it, its tabs made by
// tab(page): every page it opened is kept, for the network to be cut in each.
function puppeteerBrowser(engine, browser, tab, close) {
    const pages = [];
    const kept = (page) => {
        pages.push(page);
        return tab(page);
    };
    return {
        engine, browser,
        newTab: async () => kept(await browser.newPage()),
        // The window a page opens when action() is done, as a tab.
        popup: async (action) => {
            const before = await browser.pages();
            await action();
            return kept(await newWindow(async () => (await browser.pages()).find((found) => !before.includes(found))));
        },
        setOffline: (offline) => Promise.all(pages.filter((p) => !p.isClosed()).map((p) => p.setOfflineMode(offline))),
        close,
    };
}

module.exports = { insertText, pointOf, splitKey, heardUpTo, newWindow, PuppeteerTab, puppeteerBrowser };
