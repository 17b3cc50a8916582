// Debian's Apache serving a folder as /quillfen1/ of 127.0.0.1 on a free
// port, as a school's server hosts the site: the folder's .htaccess read
// (AllowOverride All, or the overrides asked for), a configuration of its own
// in a temporary folder (not /etc/apache2's), the modules loaded from
// /usr/lib/apache2/modules: those of a stock Debian Apache that the site
// uses, and mod_headers only when asked for (`a2enmod headers`).
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { freePort, head } = require('./browser.js');

const apache = process.env.QUILLFEN_APACHE || '/usr/sbin/apache2';
const modules = '/usr/lib/apache2/modules';

// A copy of the folder that every user may read.
function readableCopy(from, to) {
    fs.mkdirSync(to, { mode: 0o755 });
    fs.chmodSync(to, 0o755);
    for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
        const source = path.join(from, entry.name);
        const target = path.join(to, entry.name);
        if (entry.isDirectory()) readableCopy(source, target);
        else {
            fs.copyFileSync(source, target);
            fs.chmodSync(target, 0o644);
        }
    }
}

const running = (pid) => {
    try {
        process.kill(pid, 0);
        return true;
    } catch (error) {
        return error.code === 'EPERM';
    }
};

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Starts Apache on `site`: { base, stop(), log() }, base the address of the
// site's folder, log() Apache's error log. options: headers, mod_headers
// loaded; override, the folder's AllowOverride (All when not given). Apache
// goes into the background as when a system starts it, until stop(); should
// it not answer within 10 s, its error log is printed.
async function startApache(site, { headers = false, override = 'All' } = {}) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillfen1-apache-'));
    const port = await freePort();
    let served = path.resolve(site);
    // Started by root, Apache serves as another user (it refuses to serve
    // as root), who may not reach the checkout (a home folder is closed to
    // others): it then serves a copy any user may read.
    const root = os.userInfo().uid === 0;
    let user = '';
    if (root) {
        fs.chmodSync(work, 0o755);
        served = path.join(work, 'site');
        readableCopy(site, served);
        user = 'User www-data\nGroup www-data';
    }
    const load = ['mpm_event', 'authz_core', 'mime', 'dir', 'alias', ...(headers ? ['headers'] : [])]
        .map((name) => `LoadModule ${name}_module "${modules}/mod_${name}.so"`).join('\n');
    const config = path.join(work, 'apache2.conf');
    const pidFile = path.join(work, 'apache2.pid');
    const errorLog = path.join(work, 'error.log');
    fs.mkdirSync(path.join(work, 'empty'));
    // No <FilesMatch "^\.ht"> of Debian's apache2.conf: what keeps the
    // hosting files from the browser is the site's .htaccess alone.
    fs.writeFileSync(config, `${load}
${user}
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile "${pidFile}"
DefaultRuntimeDir "${work}"
ErrorLog "${errorLog}"
LogLevel warn
TypesConfig /etc/mime.types
StartServers 1
ServerLimit 1
ThreadsPerChild 16
MaxRequestWorkers 16
MinSpareThreads 1
MaxSpareThreads 16
DocumentRoot "${work}/empty"
<Directory />
    AllowOverride None
    Require all denied
</Directory>
Alias /quillfen1/ "${served}/"
<Directory "${served}">
    Options None
    AllowOverride ${override}
    Require all granted
</Directory>
`);
    const run = (...args) => childProcess.execFileSync(apache, ['-d', work, '-f', config, ...args],
        { stdio: 'pipe', encoding: 'utf8' });
    const log = () => (fs.existsSync(errorLog) ? fs.readFileSync(errorLog, 'utf8') : '');
    let stopped = false;
    const stop = async () => {
        if (stopped) return;
        stopped = true;
        const pid = fs.existsSync(pidFile) ? Number(fs.readFileSync(pidFile, 'utf8')) : 0;
        if (pid && running(pid)) {
            process.kill(pid, 'SIGTERM');
            for (let wait = 0; running(pid) && wait < 200; ++wait) await pause(50);
            if (running(pid)) process.kill(pid, 'SIGKILL');
        }
        fs.rmSync(work, { recursive: true, force: true });
    };
    const base = `http://127.0.0.1:${port}/quillfen1/`;
    try {
        run('-t');
        run('-k', 'start');
        const started = Date.now();
        for (;;) {
            try {
                await head(base);
                break;
            } catch (error) {
                if (Date.now() - started > 10000) throw new Error(`Apache did not answer on port ${port} within 10 s`);
                await pause(50);
            }
        }
    } catch (error) {
        const said = String(error.stderr || error.message).trim();
        process.stdout.write(`${said}\n${log()}`);
        await stop();
        throw new Error(`Apache did not start: ${said.split('\n')[0]}`);
    }
    return { base, stop, log };
}

module.exports = { startApache };
