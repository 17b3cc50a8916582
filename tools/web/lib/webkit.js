// WebKitGTK's MiniBrowser through its WebDriver (WebKitWebDriver) and
// selenium-webdriver, on a virtual display.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { setTimeout: sleep } = require('timers/promises');
const webdriver = require('selenium-webdriver');
const { display } = require('./display.js');
const { freePort, head } = require('./server.js');
const { insertText, pointOf, splitKey, newWindow } = require('./tabs.js');

const { By, Key, Origin } = webdriver;

// A window of the driver's, known by its handle.
class WebKitTab {
    constructor(driver, handle) {
        this.driver = driver;
        this.handle = handle;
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
        await this.driver.actions({ async: true }).move({ x, y, origin: Origin.VIEWPORT }).click().perform();
    }
    // The tab's window made the one the driver speaks to, which has one at a time.
    activate() { return this.driver.switchTo().window(this.handle); }
    async drag(from, to) {
        await this.driver.actions({ async: true }).move({ ...from, origin: Origin.VIEWPORT }).press()
            .move({ ...to, origin: Origin.VIEWPORT, duration: 100 }).release().perform();
    }
    fill(selector, text) { return this.evaluate(insertText, [selector, text]); }
    async press(key) {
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


// One window, one tab at a time: a new tab takes the place of the last.
// MiniBrowser has no bars under automation, so the window's size is the
// viewport's.
async function open(options) {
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
                await head(`${server}/status`);
                break;
            } catch (error) {
                if (attempt > 200 || driverProcess.exitCode !== null) throw new Error('WebKitWebDriver did not start');
                await sleep(25);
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
        await driver.manage().window().setRect(options.viewport);
    } catch (error) {
        driverProcess.kill();
        screen.stop();
        throw error;
    }
    return {
        engine: 'webkit',
        newTab: async () => new WebKitTab(driver, await driver.getWindowHandle()),
        setOffline: null,
        // The new window becomes the driver's; each tab's activate()
        // takes the driver back to its own.
        popup: async (action) => {
            const before = await driver.getAllWindowHandles();
            await action();
            const handle = await newWindow(async () => (await driver.getAllWindowHandles()).find((found) => !before.includes(found)));
            await driver.switchTo().window(handle);
            return new WebKitTab(driver, handle);
        },
        close: async () => {
            await driver.quit().catch(() => {});
            driverProcess.kill();
            screen.stop();
        },
    };
}

module.exports = { open };
