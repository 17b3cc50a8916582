// A virtual X display (Xvfb) for the engines that draw only on one.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');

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

module.exports = { display };
