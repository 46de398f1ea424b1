// The browser build in a real browser: the system's Chromium, headless, driven through
// puppeteer-core. Usage: node browser_test.mjs SITE_DIR SHOT_DIR
// SITE_DIR holds the built pages; screenshots of both pages go into SHOT_DIR.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [siteDir, shotDir] = process.argv.slice(2);
if (!siteDir || !shotDir) {
    console.error('usage: node browser_test.mjs SITE_DIR SHOT_DIR');
    process.exit(2);
}
fs.mkdirSync(shotDir, { recursive: true });

const EDITOR_START_MS = 14000;  // start-up checks, the intro and the panel's fade-in
const GAME_START_MS = 2500;     // loading and the first pages
const CLICK_HOLD_MS = 40;

// --- a static server for the site ---

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.data': 'application/octet-stream' };
const server = http.createServer((request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = path.join(siteDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(path.resolve(siteDir)) && !file.startsWith(siteDir)) {
        response.writeHead(403).end();
        return;
    }
    fs.readFile(file, (error, bytes) => {
        if (error) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
        response.end(bytes);
    });
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// --- the browser ---

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'velko-chromium-'));
const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'velko-downloads-'));
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=no-user-gesture-required'],
});

async function openPage(name) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1280, height: 800 });
    page.on('pageerror', (e) => console.error(`${name}: page error: ${e.message}`));
    page.on('dialog', (d) => d.accept());
    await page.goto(base + name + '.html');
    await page.waitForFunction(() => Module.velkoHost && Module.velkoHost.firstPictureMs !== null,
                               { timeout: 20000 });
    return page;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until the program has been running `ms` since the page loaded.
async function runFor(page, ms) {
    const now = await page.evaluate(() => performance.now());
    if (now < ms) await sleep(ms - now);
}

// The page position of the centre of screen pixel (x, y).
async function pagePoint(page, x, y) {
    const r = await page.evaluate(() => {
        const b = document.getElementById('screen').getBoundingClientRect();
        return { left: b.left, top: b.top, width: b.width, height: b.height };
    });
    return { x: r.left + (x + 0.5) * r.width / 320, y: r.top + (y + 0.5) * r.height / 200 };
}

async function click(page, x, y, button = 'left') {
    const p = await pagePoint(page, x, y);
    await page.mouse.click(p.x, p.y, { button, delay: CLICK_HOLD_MS });
    await sleep(CLICK_HOLD_MS);
}

// The canvas's pixels (320 x 200 RGBA in the graphics mode).
async function screen(page) {
    const { width, height, data } = await page.evaluate(() => {
        const c = document.getElementById('screen');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height);
        return { width: c.width, height: c.height, data: Array.from(d.data) };
    });
    return { width, height, data: Uint8Array.from(data) };
}

const same = (a, b) => Buffer.compare(Buffer.from(a.data), Buffer.from(b.data)) === 0;

// The canvas once it has stopped changing (a box may still be drawing); with `from`, once it
// has first become different from that picture (the program may not have answered yet).
async function settledScreen(page, from = null) {
    let last = await screen(page);
    for (let i = 0; from && same(last, from) && i < 100; ++i) {
        await sleep(50);
        last = await screen(page);
    }
    for (let i = 0; i < 30; ++i) {
        await sleep(150);
        const next = await screen(page);
        if (same(next, last)) return next;
        last = next;
    }
    return last;
}

function pixel(picture, x, y) {
    const i = (y * picture.width + x) * 4;
    return [picture.data[i], picture.data[i + 1], picture.data[i + 2]];
}

// Waits until every change of the drive so far has reached IndexedDB.
async function driveSaved(page, after) {
    await page.waitForFunction((n) => Module.velkoHost.driveSaves > n && !Module.velkoHost.driveBusy(),
                               { timeout: 10000 }, after);
}

const saves = (page) => page.evaluate(() => Module.velkoHost.driveSaves);
const driveFiles = (page) => page.evaluate(() => Module.velkoHost.listFiles().map((f) => f.path));
const driveFile = (page, dosPath) =>
    page.evaluate((p) => Array.from(Module.velkoHost.readFile(p)), dosPath).then((a) => Buffer.from(a));

// Places on the editor's screen.
const EDIT = [32, 53], DONE = [32, 64], LOAD_ANIM = [32, 119], SAVE_ANIM = [32, 130];
const PICK_FROM = [300, 30];        // a right click here picks this pixel's colour
const CELL = [10, 12];              // frame pixel (row, column) the test paints
// The cell's square on the zoomed canvas: clicked in its middle, read at its top-left
// corner, away from the pointer drawn over the click.
const cellOnScreen = [67 + 6 * CELL[1] + 2, 9 + 6 * CELL[0] + 2];
const cellCorner = [67 + 6 * CELL[1], 9 + 6 * CELL[0]];
const previewOfCell = [10 + CELL[1], 8 + CELL[0]];
const FILE_LIST = { x0: 240, x1: 299, y0: 8, y1: 126 };
const LIST_OK = [260, 133], LIST_CANCEL = [260, 145], LIST_LINE_DOWN = [305, 81];
const BOX_CLICK = [160, 100];

const results = [];
async function check(name, body) {
    try {
        await body();
        results.push([name, true]);
        console.log(`ok   ${name}`);
    } catch (e) {
        results.push([name, false]);
        console.log(`FAIL ${name}\n     ${e.stack || e}`);
    }
}

// Shared between the editor's checks: what the editor saved.
const SAVED_NAME = 'WEBTEST';
const SAVED_PATH = `\\VELKO\\ANIM\\${SAVED_NAME}.VKA`;
let savedBytes = null;
let paintedColour = null;
let editor = await openPage('velko');

await check('the editor starts and shows its panel beside the file panel', async () => {
    await runFor(editor, EDITOR_START_MS);
    await editor.screenshot({ path: path.join(shotDir, 'web_velko.png') });
    const picture = await screen(editor);
    assert.equal(picture.width, 320);
    assert.equal(picture.height, 200);
    const colours = new Set();
    for (let i = 0; i < picture.data.length; i += 4)
        colours.add(picture.data[i] << 16 | picture.data[i + 1] << 8 | picture.data[i + 2]);
    assert.ok(colours.size > 8, `the panel has only ${colours.size} colours`);
    const files = await driveFiles(editor);
    assert.ok(files.includes('\\VELKO\\ANIM\\PLANE1.VKA'), 'the shipped files are on the drive');
    const listed = await editor.$$eval('#list a', (as) => as.map((a) => a.textContent));
    assert.deepEqual(listed, files, 'the panel lists the drive');
    // The canvas is shown at 4:3, a whole multiple of 320 x 240.
    const size = await editor.$eval('#screen', (c) => [c.clientWidth, c.clientHeight]);
    assert.equal(size[0] * 3, size[1] * 4);
    assert.equal(size[0] % 320, 0);
});

await check('a click on the canvas after Edit paints the cell in the picked colour', async () => {
    const panel = await screen(editor);
    await click(editor, ...EDIT);
    const before = await settledScreen(editor, panel);
    paintedColour = pixel(before, ...PICK_FROM);
    assert.notDeepEqual(pixel(before, ...cellCorner), paintedColour, 'pick a colour the cell lacks');
    await click(editor, ...PICK_FROM, 'right');
    await click(editor, ...cellOnScreen);
    await sleep(200);
    const after = await screen(editor);
    assert.deepEqual(pixel(after, ...cellCorner), paintedColour);
    assert.deepEqual(pixel(after, ...previewOfCell), paintedColour, 'the preview follows');
    await click(editor, ...DONE);
    await sleep(300);
});

await check('an animation saved in the page is written to the browser storage', async () => {
    const before = await saves(editor);
    await click(editor, ...SAVE_ANIM);
    await sleep(400);
    await editor.keyboard.type(SAVED_NAME.toLowerCase(), { delay: 60 });
    await editor.keyboard.press('Enter', { delay: 40 });
    await driveSaved(editor, before);
    await sleep(500);
    await click(editor, ...BOX_CLICK);  // the message box waits for a click
    await sleep(300);
    assert.ok((await driveFiles(editor)).includes(SAVED_PATH));
    savedBytes = await driveFile(editor, SAVED_PATH);
    assert.ok(savedBytes.length > 800, `only ${savedBytes.length} bytes written`);
    await editor.waitForFunction((p) => [...document.querySelectorAll('#list a')]
        .some((a) => a.textContent === p), { timeout: 5000 }, SAVED_PATH);
});

await check('a downloaded file is byte for byte what the editor wrote', async () => {
    const cdp = await editor.createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await editor.$$eval('#list a', (as, p) => as.find((a) => a.textContent === p).click(), SAVED_PATH);
    const target = path.join(downloads, `${SAVED_NAME}.VKA`);
    for (let i = 0; i < 50 && !fs.existsSync(target); ++i) await sleep(100);
    assert.ok(savedBytes, 'nothing was saved');
    assert.deepEqual(fs.readFileSync(target), savedBytes);
});

await check('the saved animation survives a reload and loads again', async () => {
    await editor.reload();
    await editor.waitForFunction(() => Module.velkoHost && Module.velkoHost.firstPictureMs !== null);
    assert.deepEqual(await driveFile(editor, SAVED_PATH), savedBytes);
    await runFor(editor, EDITOR_START_MS);
    const fresh = await screen(editor);
    assert.notDeepEqual(pixel(fresh, ...previewOfCell), paintedColour, 'a fresh start has no paint');
    await click(editor, ...LOAD_ANIM);
    await sleep(500);
    await editor.screenshot({ path: path.join(shotDir, 'web_velko_browser.png') });
    assert.notEqual(findListRow(await screen(editor), 4), null, 'five names in the list');
    // The entry on the list's top row is the one OK loads: WEBTEST is the fifth.
    for (let i = 0; i < 4; ++i) {
        await click(editor, ...LIST_LINE_DOWN);
        await sleep(300);
    }
    await click(editor, ...LIST_OK);
    await sleep(500);
    // The name box and then the result box each wait for a click.
    for (let i = 0; i < 2; ++i) {
        await click(editor, ...BOX_CLICK);
        await sleep(500);
    }
    const loaded = await screen(editor);
    assert.deepEqual(pixel(loaded, ...previewOfCell), paintedColour);
});

// The y of the `index`-th line of text in the file list (lines of lit pixels separated by
// background), or null when there are fewer.
function findListRow(picture, index) {
    const background = pixel(picture, FILE_LIST.x1, FILE_LIST.y1);
    const lines = [];
    let start = -1;
    for (let y = FILE_LIST.y0; y <= FILE_LIST.y1 + 1; ++y) {
        let lit = false;
        for (let x = FILE_LIST.x0; x <= FILE_LIST.x1 && y <= FILE_LIST.y1; ++x)
            if (pixel(picture, x, y).some((v, i) => v !== background[i])) lit = true;
        if (lit && start < 0) start = y;
        if (!lit && start >= 0) {
            lines.push(Math.floor((start + y - 1) / 2));
            start = -1;
        }
    }
    return index < lines.length ? lines[index] : null;
}

await check('an uploaded .VKA lands in the animation directory and shows in the file browser', async () => {
    await click(editor, ...LOAD_ANIM);
    await sleep(500);
    const before = findListRow(await screen(editor), 5);
    assert.equal(before, null, 'five names before the upload');
    await click(editor, ...LIST_CANCEL);
    await sleep(400);
    const upload = path.join(downloads, 'Upld.vka');
    fs.writeFileSync(upload, savedBytes);
    const saved = await saves(editor);
    const input = await editor.$('#upload');
    await input.uploadFile(upload);
    await driveSaved(editor, saved);
    assert.ok((await driveFiles(editor)).includes('\\VELKO\\ANIM\\UPLD.VKA'));
    await click(editor, ...LOAD_ANIM);
    await sleep(500);
    assert.notEqual(findListRow(await screen(editor), 5), null, 'a sixth name in the list');
    await click(editor, ...LIST_CANCEL);
    await sleep(400);
});
await editor.close();

await check('the game flies the plane with the arrow keys', async () => {
    const game = await openPage('skyraid');
    await runFor(game, GAME_START_MS);
    await click(game, 160, 20);  // focus the page (the game takes no mouse)
    const start = await screen(game);
    // The plane starts at (100, 100), as high as it may fly.
    await game.keyboard.down('ArrowRight');
    await game.keyboard.down('ArrowDown');
    await sleep(800);
    await game.keyboard.up('ArrowRight');
    await game.keyboard.up('ArrowDown');
    await sleep(150);
    const moved = await screen(game);
    await game.screenshot({ path: path.join(shotDir, 'web_skyraid.png') });
    const at = findSprite(start, moved, 100, 100);
    assert.ok(at.x >= 140, `the plane went right to x ${at.x}`);
    assert.ok(at.y > 110, `the plane went down to y ${at.y}`);
    await game.close();
});

// Where the sprite in the 28 x 28 block at (x, y) of `before` went in `after`. Its pixels are
// those of the block that changed when it left; the place where most of them reappear wins.
function findSprite(before, after, x, y) {
    const SIDE = 28;
    const same = (p, a, q, b) => p.data[a] === q.data[b] && p.data[a + 1] === q.data[b + 1] &&
                                 p.data[a + 2] === q.data[b + 2];
    const sprite = [];
    for (let r = 0; r < SIDE; ++r)
        for (let c = 0; c < SIDE; ++c) {
            const a = ((y + r) * 320 + x + c) * 4;
            if (!same(before, a, after, a)) sprite.push([r, c, a]);
        }
    let best = { x, y, score: -1 };
    for (let ty = 0; ty + SIDE <= 200; ++ty) {
        for (let tx = 0; tx + SIDE <= 320; ++tx) {
            let score = 0;
            for (const [r, c, a] of sprite)
                if (same(before, a, after, ((ty + r) * 320 + tx + c) * 4)) ++score;
            if (score > best.score) best = { x: tx, y: ty, score };
        }
    }
    return best;
}

await browser.close();
server.close();
fs.rmSync(profile, { recursive: true, force: true });
fs.rmSync(downloads, { recursive: true, force: true });
const failed = results.filter(([, ok]) => !ok).length;
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
