// What this site's server sends, against what the page needs: the security
// policy and caching on the page, each kind of file with its type, and the
// hosting files kept to the server. Each shortfall is named with what to
// change, so that a teacher can pass it to whoever runs the server.
import { tr } from './catalogue.js';

const fill = (text, ...values) => values.reduce((filled, value, i) => filled.replace(`{${i + 1}}`, value), text);

// Whether a policy the server sends holds every directive of the page's
// (a school may add its own, such as where breaches are reported).
const directives = (policy) => policy.split(';').map((part) => part.trim().replace(/\s+/g, ' ')).filter(Boolean);
const holdsPolicy = (sent, wanted) => directives(wanted).every((directive) => directives(sent).includes(directive));

// The headers of one file of the site, asked for without its body and past
// every cache (a service worker passes requests other than GET by).
async function headersOf(file) {
    const response = await fetch(new URL(file, location.href), { method: 'HEAD', cache: 'no-store', redirect: 'manual' });
    return { status: response.status, get: (name) => response.headers.get(name) || '' };
}

// The shortfalls, each a sentence; none when the server does all it should.
// expected: the hosting rules of the build ({ policy, types, cache }) and
// the built names of a module of the page and of the WebAssembly module.
export async function checkServer(expected) {
    const problems = [];
    const headersAdvice = tr('On Apache, enable mod_headers (a2enmod headers) and let the site\'s folder take its .htaccess (AllowOverride All); on nginx, include the shipped nginx.conf; on IIS, keep the shipped web.config.');
    const page = await headersOf('index.html');
    if (page.status !== 200) {
        problems.push(fill(tr('{1} answered with status {2}.'), 'index.html', String(page.status)));
    } else {
        const missing = [];
        if (!holdsPolicy(page.get('content-security-policy'), expected.policy)) missing.push('Content-Security-Policy');
        if (page.get('x-content-type-options').toLowerCase() !== 'nosniff') missing.push('X-Content-Type-Options');
        if (page.get('cache-control') !== expected.cache['']) missing.push('Cache-Control');
        if (missing.length) {
            problems.push(`${fill(tr('The server does not send these headers as the page needs them: {1}.'), missing.join(', '))} ${headersAdvice}`);
        }
    }
    for (const [file, kind] of [[expected.wasm, '.wasm'], [expected.module, '.js']]) {
        const found = await headersOf(file);
        const type = found.get('content-type').split(';')[0].trim();
        const wanted = expected.types[kind];
        if (found.status === 200 && type !== wanted) {
            problems.push(fill(tr('The server sends {1} files as "{2}", not "{3}": add the type to its configuration, as the shipped .htaccess, nginx.conf and web.config do.'),
                kind, type, wanted));
        }
        if (found.status === 200 && page.status === 200 && found.get('cache-control') !== expected.cache['files/']
            && !problems.some((problem) => problem.includes('Cache-Control'))) {
            problems.push(`${fill(tr('The server does not send these headers as the page needs them: {1}.'), 'Cache-Control')} ${headersAdvice}`);
        }
    }
    for (const file of ['.htaccess', 'web.config']) {
        if ((await headersOf(file)).status === 200) {
            problems.push(fill(tr('The server hands {1} to anyone who asks: keep the shipped .htaccess (Apache) or nginx.conf (nginx), which refuse it.'), file));
        }
    }
    return problems;
}
