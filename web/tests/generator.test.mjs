// The generator dialog in headless Chromium, driven from the keyboard alone:
// a series into the pane, the questions before a long one, a series file as
// a download with the bytes of the native tool's, Cancel while it is
// written, and axe-core on the dialog and its boxes.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtemp, readdir, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch } from '../tools/chromium.mjs';
import { serve } from '../tools/serve.mjs';
import { cli, webDir } from './support.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// What the native tool writes for `args` of its series command.
function nativeSeries(args) {
    const run = spawnSync(cli, ['series', ...args, '--crlf'], { maxBuffer: 1 << 30 });
    assert.equal(run.status, 0, run.stderr?.toString());
    return run.stdout;
}

describe('the generator dialog', () => {
    let server;
    let browser;
    let url;
    let downloads;
    let session;

    before(async () => {
        server = await serve(`${webDir}/app`);
        url = `http://127.0.0.1:${server.address().port}/`;
        browser = await launch();
        downloads = await mkdtemp(join(tmpdir(), 'lq-downloads-'));
        session = await browser.target().createCDPSession();
        await session.send('Browser.setDownloadBehavior', {
            behavior: 'allow',
            downloadPath: downloads,
            eventsEnabled: true,
        });
    });
    after(async () => {
        await browser?.close();
        server?.close();
        await rm(downloads, { recursive: true, force: true });
    });

    // The page with the generator open: its List radio button focused.
    // `picker: false` takes the browser's save picker away, so that the
    // series file goes to a download; `viewport` sets the page's size, and
    // `before(page)` acts on the page before the dialog opens.
    async function openDialog({ picker = true, viewport = null, before = null } = {}) {
        const page = await browser.newPage();
        if (viewport) {
            await page.setViewport(viewport);
        }
        const problems = [];
        page.on('pageerror', (e) => problems.push(e.message));
        page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
        if (!picker) {
            await page.evaluateOnNewDocument(() => {
                globalThis.showSaveFilePicker = undefined;
            });
        }
        await page.goto(url);
        await page.waitForFunction(() => globalThis.lexiquanta !== undefined);
        await before?.(page);
        await page.evaluate(() => {
            globalThis.generatorClosed = import('./generator.js').then((m) =>
                m.openGenerator(globalThis.lexiquanta),
            );
        });
        await page.waitForFunction(() => document.activeElement?.type === 'radio');
        return { page, problems };
    }

    const focused = (page) =>
        page.evaluate(() => {
            const e = document.activeElement;
            return { tag: e.tagName, value: e.value, label: e.labels?.[0]?.textContent };
        });
    // The box on top: its caption and text, or null.
    const topBox = (page) =>
        page.evaluate(() => {
            const open = [...document.querySelectorAll('dialog[open]')].pop();
            return open
                ? { caption: open.querySelector('h2').textContent, text: open.textContent }
                : null;
        });
    // The pane's whole text, all its parts.
    const paneText = (page) => page.evaluate(() => globalThis.lexiquanta.paneText());
    const closed = (page) => page.evaluate(() => globalThis.generatorClosed);

    // Tab from the radio buttons to the three fields, each typed anew, and OK
    // with Enter.
    async function typeFields(page, ...texts) {
        for (const text of texts) {
            await page.keyboard.press('Tab');
            await page.keyboard.down('Control');
            await page.keyboard.press('a');
            await page.keyboard.up('Control');
            await page.keyboard.type(text);
        }
        await page.keyboard.press('Enter');
    }

    async function alt(page, key) {
        await page.keyboard.down('Alt');
        await page.keyboard.press(key);
        await page.keyboard.up('Alt');
    }

    async function waitForBox(page, caption) {
        await page.waitForFunction(
            (c) => [...document.querySelectorAll('dialog[open] h2')].pop()?.textContent === c,
            {},
            caption,
        );
    }

    async function downloaded(name) {
        for (;;) {
            const files = await readdir(downloads);
            if (files.includes(name)) {
                return readFile(join(downloads, name));
            }
            await new Promise((resolve) => setTimeout(resolve, 50));
        }
    }

    test('a List into the pane; the captions follow the mode; the focus comes back', async () => {
        const { page, problems } = await openDialog();
        assert.deepEqual(await topBox(page), {
            caption: 'Generate',
            text: 'GenerateListRandomFrom:To:Increment:OKCancel',
        });
        await alt(page, 'r');
        assert.match((await topBox(page)).text, /Lower limit:Upper limit:How many:/);
        await alt(page, 'l');
        assert.match((await topBox(page)).text, /From:To:Increment:/);
        // The bounds in either order.
        await typeFields(page, '12', '2', '5');
        await closed(page);
        assert.equal(
            await paneText(page),
            nativeSeries(['--from', '2', '--to', '12', '--step', '5', '--words'])
                .toString()
                .replace(/\r\n/g, '\n'),
        );
        assert.equal(await page.$eval('#StatusBar1', (e) => e.textContent), '');
        assert.equal((await focused(page)).tag, 'INPUT');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit1');
        assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')), null);
        assert.deepEqual(problems, []);
        await page.close();
    });

    test('Random: equal limits give that value every time, How many 0 empties the pane', async () => {
        for (const [fields, pane] of [
            [['7', '7', '3'], '7\nseven\n\n'.repeat(3)],
            [['0', '10', '0'], ''],
        ]) {
            const { page, problems } = await openDialog();
            await page.$eval('#Memo1', (e) => (e.value = 'before'));
            await alt(page, 'r');
            await typeFields(page, ...fields);
            await closed(page);
            assert.equal(await paneText(page), pane);
            assert.deepEqual(problems, []);
            await page.close();
        }
    });

    test('called from the Currency page, it goes back to it after Cancel and after a series', async () => {
        const onCurrency = async (page) => {
            await alt(page, 'c');
            await page.keyboard.type('5');
            await page.keyboard.press('Enter');
        };
        const shown = (page) =>
            page.evaluate(() => [
                document.getElementById('TabSheet2').ariaSelected,
                document.getElementById('Label11').textContent,
                document.getElementById('ComboBox3').checkVisibility(),
            ]);
        for (const cancel of [true, false]) {
            const { page, problems } = await openDialog({ before: onCurrency });
            const amount = await paneText(page);
            // While the dialog is open, the Integers page is in front.
            assert.equal(await page.$eval('#TabSheet1', (e) => e.ariaSelected), 'true');
            if (cancel) {
                await page.keyboard.press('Escape');
            } else {
                await typeFields(page, '0', '2', '1');
            }
            await closed(page);
            assert.deepEqual(await shown(page), ['true', 'US $', true]);
            assert.equal(await paneText(page), cancel ? amount : '0\nzero\n\n1\none\n\n2\ntwo\n\n');
            // The Currency page converts amounts again.
            await page.focus('#Edit1');
            await page.keyboard.type('5');
            await page.keyboard.press('Enter');
            assert.equal(await paneText(page), amount);
            assert.deepEqual(problems, []);
            await page.close();
        }
    });

    test('a refused field: the error, then that field focused; Escape closes', async () => {
        const { page } = await openDialog();
        await typeFields(page, '0', '10', '0');
        await waitForBox(page, 'Lexiquanta');
        assert.match((await topBox(page)).text, /An increment of 0 gives no series/);
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelectorAll('dialog[open]').length === 1);
        assert.deepEqual(await focused(page), { tag: 'INPUT', value: '0', label: 'Increment:' });
        await page.keyboard.press('Escape');
        await closed(page);
        assert.equal(await paneText(page), '');
        await page.close();
    });

    test('the count question: No keeps the dialog, Yes fills the pane', async () => {
        const { page } = await openDialog();
        await typeFields(page, '0', '10001', '1');
        await waitForBox(page, 'Lexiquanta');
        // The count asked about is the count of values written.
        assert.equal((await topBox(page)).text, 'Lexiquanta10,002 numbers.\nAre you sure?YesNo');
        await page.keyboard.press('n');
        await page.waitForFunction(() => document.querySelectorAll('dialog[open]').length === 1);
        assert.equal((await topBox(page)).caption, 'Generate');
        assert.equal((await focused(page)).label, 'Increment:');
        await page.keyboard.press('Enter');
        await waitForBox(page, 'Lexiquanta');
        await page.keyboard.press('y');
        await closed(page);
        const pane = await paneText(page);
        assert.equal(pane.split('\n\n').length - 1, 10002);
        assert.equal(
            pane,
            nativeSeries(['--from', '0', '--to', '10001', '--step', '1', '--words'])
                .toString()
                .replace(/\r\n/g, '\n'),
        );
        await page.close();
    });

    test('a series above the limit goes to a download with the native bytes', async () => {
        const { page, problems } = await openDialog({ picker: false });
        await page.$eval('#Memo1', (e) => (e.value = 'kept'));
        await typeFields(page, '0', '400000', '2');
        await waitForBox(page, 'Lexiquanta');
        // 0, 2, ... 400,000: the count of values the file gets.
        assert.match((await topBox(page)).text, /^Lexiquanta200,001 numbers\./);
        await page.keyboard.press('y');
        await page.waitForFunction(() =>
            document.querySelector('dialog[open]:last-of-type')?.textContent.includes('Would I?'),
        );
        await page.keyboard.press('y');
        await waitForBox(page, 'Save As');
        await page.keyboard.type('even');
        await page.keyboard.press('Enter');
        const bytes = await downloaded('even.txt');
        await closed(page);
        assert.ok(
            bytes.equals(nativeSeries(['--from', '0', '--to', '400000', '--step', '2'])),
            'the bytes of the native series',
        );
        // Nothing came into the pane.
        assert.equal(await paneText(page), 'kept');
        assert.deepEqual(problems, []);
        await page.close();
    });

    test('Cancel while the file is written leaves no file', async () => {
        const { page } = await openDialog({ picker: false });
        await typeFields(page, '0', '99999999', '1');
        for (const answer of ['y', 'y']) {
            await waitForBox(page, 'Lexiquanta');
            await page.keyboard.press(answer);
            await page.waitForFunction(() => document.querySelectorAll('dialog[open]').length < 3);
        }
        await waitForBox(page, 'Save As');
        await page.keyboard.type('huge.txt');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() =>
            document
                .querySelector('dialog[open] progress')
                ?.closest('dialog')
                .contains(document.activeElement),
        );
        assert.match((await topBox(page)).text, /^LexiquantaWriting huge\.txt \.\.\.Cancel$/);
        await page.waitForFunction(() => document.querySelector('dialog[open] progress').value > 0);
        await page.keyboard.press('Enter');
        await closed(page);
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.deepEqual(
            (await readdir(downloads)).filter((f) => f.startsWith('huge')),
            [],
        );
        await page.close();
    });

    test('the worker writes a Random series through a file handle as the native tool does', async () => {
        const { page } = await openDialog();
        const text = await page.evaluate(async () => {
            const { writeSeries } = await import('./generator.js');
            const root = await navigator.storage.getDirectory();
            const handle = await root.getFileHandle('random.txt', { create: true });
            const answer = await writeSeries({ series: 'R 5 1000000000000 100000 42', handle });
            const file = await handle.getFile();
            return { status: answer.status, text: await file.text() };
        });
        assert.equal(text.status, 0);
        assert.equal(
            text.text,
            nativeSeries([
                '--from',
                '5',
                '--to',
                '1000000000000',
                '--random',
                '100000',
                '--seed',
                '42',
            ]).toString(),
        );
        await page.close();
    });

    test('axe finds no violation in the dialog and its question; at 360 px every control is 44 by 44 pixels', async () => {
        const phone = { width: 360, height: 640, isMobile: true, hasTouch: true };
        const { page } = await openDialog({ viewport: phone });
        await page.addScriptTag({ path: axePath });
        const violations = () =>
            page.evaluate(async () =>
                (await globalThis.axe.run()).violations.map(
                    (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
                ),
            );
        const smallTargets = () =>
            page.evaluate(() =>
                [...document.querySelectorAll('dialog[open] :is(button, input)')]
                    .map((e) => [
                        e.labels?.[0]?.textContent ?? e.textContent,
                        e.getBoundingClientRect(),
                    ])
                    .filter(([, box]) => box.width < 44 || box.height < 44)
                    .map(([name, box]) => `${name}: ${box.width}x${box.height}`),
            );
        assert.deepEqual(await violations(), []);
        assert.deepEqual(await smallTargets(), []);
        await typeFields(page, '0', '20000', '1');
        await waitForBox(page, 'Lexiquanta');
        assert.deepEqual(await violations(), []);
        assert.deepEqual(await smallTargets(), []);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        await closed(page);
        await page.close();
    });
});
