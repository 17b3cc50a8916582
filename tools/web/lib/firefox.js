// Debian's Firefox ESR, headless with a fresh profile, through puppeteer-core
// over WebDriver BiDi.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PuppeteerTab, puppeteerBrowser } = require('./tabs.js');

// WebDriver BiDi gives the console calls and the uncaught errors; Firefox's
// own reports (such as a warning of the WebAssembly compiler) come only on
// its standard error, shared by every tab of the browser.
async function open(options) {
    const puppeteer = require('puppeteer-core');
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox', protocol: 'webDriverBiDi', headless: true, userDataDir: profile,
        executablePath: process.env.QUILLFEN_FIREFOX || '/usr/bin/firefox-esr',
        defaultViewport: options.viewport,
        extraPrefsFirefox: { 'dom.disable_open_during_load': false, 'app.update.enabled': false,
                             // Script errors and warnings written on the standard error too.
                             'browser.dom.window.dump.enabled': true,
                             ...(options.language ? { 'intl.accept_languages': options.language } : {}) },
    });
    // Firefox's own reports of the pages' scripts, as it writes them on
    // its standard error ("JavaScript warning: SOURCE, line N: TEXT");
    // those of the browser's own code (resource:, chrome:) are its affair.
    // Where the standard error cannot be read, the console alone is heard.
    const stderr = browser.process()?.stderr;
    const reports = [];
    let rest = '';
    stderr?.on('data', (chunk) => {
        const lines = (rest + chunk).split('\n');
        rest = lines.pop();
        for (const line of lines) {
            const found = /^JavaScript (?:error|warning): (.*?), line \d+: /.exec(line);
            if (found && !/^(resource|chrome|moz-extension):/.test(found[1])) reports.push(`firefox: ${line}`);
        }
    });
    return puppeteerBrowser('firefox', browser, (page) => new PuppeteerTab(page, stderr ? [reports] : []), async () => {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
    });
}

module.exports = { open };
