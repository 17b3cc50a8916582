// The three browser engines as Debian ships them, each driven headless with a
// fresh profile and never downloaded: Chromium through puppeteer-core over the
// DevTools protocol, Firefox ESR through puppeteer-core over WebDriver BiDi,
// WebKit (WebKitGTK's MiniBrowser) through selenium-webdriver and
// WebKitWebDriver under Xvfb, one adapter each in lib/. Every tool drives
// them through one small interface of tabs (`open`); the built site is served
// on a free port of 127.0.0.1 (lib/server.js), and what the checks do with a
// tab is in lib/helpers.js.
'use strict';
const server = require('./lib/server.js');
const helpers = require('./lib/helpers.js');
const { launch } = require('./lib/chromium.js');

const { engines } = helpers;

// A browser of the engine: newTab() gives a tab; popup(action) the window a
// page opens when action() is done; setOffline(true) cuts its network where
// the engine's driver can (null where it cannot); close() ends it and removes
// its profile. options: viewport {width, height}, touch (a touch screen,
// whose presses are taps; Chromium only), userAgent (the browser's name for
// itself; Chromium only), language (the browser's language, as "de":
// Chromium's locale, Firefox's intl.accept_languages, WebKitGTK's process
// locale).
async function open(engine = 'chromium', options = {}) {
    if (!engines.includes(engine)) throw new Error(`no engine ${engine}: one of ${engines.join(', ')}`);
    if (options.touch && engine !== 'chromium') throw new Error('touch input is driven in Chromium only');
    const viewport = options.viewport || { width: 1024, height: 740 };
    return require(`./lib/${engine}.js`).open({ ...options, viewport });
}

module.exports = { ...server, ...helpers, launch, open };
