// Figures of the browser build in headless Chromium: download size, time to the first
// picture, the browser's CPU while the editor idles, and the game's picture rate.
// Usage: node bench.mjs SITE_DIR
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const siteDir = process.argv[2];
const IDLE_SECONDS = Number(process.env.IDLE_SECONDS || 10);
const GAME_SECONDS = Number(process.env.GAME_SECONDS || 5);
const EDITOR_START_MS = 14000;
const CLOCK_TICKS = 100;  // /proc times are in clock ticks of 10 ms

for (const program of ['velko', 'skyraid']) {
    let raw = 0, packed = 0;
    for (const ext of ['.js', '.wasm', '.data']) {
        const bytes = fs.readFileSync(path.join(siteDir, program + ext));
        raw += bytes.length;
        packed += zlib.gzipSync(bytes, { level: 9 }).length;
    }
    console.log(`${program}: download ${(raw / 1e6).toFixed(2)} MB, gzip -9 ${(packed / 1e6).toFixed(2)} MB`);
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm' };
const server = http.createServer((q, r) => {
    const file = path.join(siteDir, path.normalize(new URL(q.url, 'http://x').pathname));
    fs.readFile(file, (e, b) => {
        if (e) return r.writeHead(404).end();
        r.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
        r.end(b);
    });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velko-bench-'));
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// CPU seconds used so far by the browser and all its processes.
function browserCpuSeconds() {
    const root = browser.process().pid;
    const children = new Map();
    for (const entry of fs.readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        try {
            const stat = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
            const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            children.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
        } catch { /* gone */ }
    }
    let total = 0;
    const inTree = (pid) => {
        for (let p = pid; p > 1; p = children.get(p)?.parent ?? 0) if (p === root) return true;
        return false;
    };
    for (const [pid, info] of children) if (inTree(pid)) total += info.ticks;
    return total / CLOCK_TICKS;
}

const editor = await browser.newPage();
await editor.setViewport({ width: 1280, height: 800 });
await editor.goto(base + 'velko.html');
await editor.waitForFunction(() => Module.velkoHost && Module.velkoHost.firstPictureMs !== null);
const first = await editor.evaluate(() => Module.velkoHost.firstPictureMs);
console.log(`velko: first picture ${first.toFixed(0)} ms after the page's start`);
await sleep(Math.max(0, EDITOR_START_MS - first));
// The page's own main-thread work (what the program and the page script cost) and the CPU
// of every browser process (which adds the browser's own idle work).
const task0 = (await editor.metrics()).TaskDuration;
const cpu0 = browserCpuSeconds(), pictures0 = await editor.evaluate(() => Module.velkoHost.pictures);
await sleep(IDLE_SECONDS * 1000);
const task1 = (await editor.metrics()).TaskDuration;
const cpu1 = browserCpuSeconds(), pictures1 = await editor.evaluate(() => Module.velkoHost.pictures);
console.log(`velko idle at the panel over ${IDLE_SECONDS} s: page main thread ` +
            `${(100 * (task1 - task0) / IDLE_SECONDS).toFixed(2)}% of a core, all browser processes ` +
            `${(100 * (cpu1 - cpu0) / IDLE_SECONDS).toFixed(2)}%, ${pictures1 - pictures0} pictures drawn`);
// The same browser with a blank page, for comparison.
await editor.goto('about:blank');
await sleep(2000);
const blank0 = browserCpuSeconds();
await sleep(IDLE_SECONDS * 1000);
console.log(`a blank page, all browser processes: ${(100 * (browserCpuSeconds() - blank0) / IDLE_SECONDS).toFixed(2)}%`);
await editor.close();

const game = await browser.newPage();
await game.setViewport({ width: 1280, height: 800 });
await game.goto(base + 'skyraid.html');
await game.waitForFunction(() => Module.velkoHost && Module.velkoHost.firstPictureMs !== null);
console.log(`skyraid: first picture ${(await game.evaluate(() => Module.velkoHost.firstPictureMs)).toFixed(0)} ms`);
await sleep(2000);
const g0 = await game.evaluate(() => [Module.velkoHost.pictures, performance.now()]);
await sleep(GAME_SECONDS * 1000);
const g1 = await game.evaluate(() => [Module.velkoHost.pictures, performance.now()]);
console.log(`skyraid: ${((g1[0] - g0[0]) * 1000 / (g1[1] - g0[1])).toFixed(1)} pictures a second ` +
            `(one a half-frame)`);
await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
