// The page in headless Chromium, driven from the keyboard alone, and checked
// by axe-core for accessibility.

import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { launch } from '../tools/chromium.mjs';
import { serve } from '../tools/serve.mjs';
import { lq, webDir } from './support.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

describe('the page', () => {
    let server;
    let browser;
    let url;

    before(async () => {
        server = await serve(`${webDir}/app`);
        url = `http://127.0.0.1:${server.address().port}/`;
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
        server?.close();
    });

    // A page at its first show, with the input field focused and usable.
    async function openPage(viewport = { width: 1024, height: 768 }) {
        const page = await browser.newPage();
        const problems = [];
        page.on('pageerror', (e) => problems.push(e.message));
        page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
        await page.setViewport(viewport);
        await page.goto(url);
        await page.waitForFunction(
            () => document.activeElement?.id === 'Edit1' && !document.activeElement.disabled,
        );
        return { page, problems };
    }

    const paneText = (page) => page.$eval('#Memo1', (e) => e.value);
    const fieldText = (page) => page.$eval('#Edit1', (e) => e.value);

    test('a number typed and Enter: the pane shows it echoed and in words', async () => {
        const { page, problems } = await openPage();
        await page.keyboard.type('1234567');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), `1,234,567\n${lq.words(1234567)}`);
        // Another number replaces the pane's whole text.
        await page.keyboard.press('Backspace');
        await page.keyboard.type('0');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), `1,234,560\n${lq.words(1234560)}`);
        assert.deepEqual(problems, []);
        await page.close();
    });

    test('the key filter keeps out what is no part of a number', async () => {
        const { page } = await openPage();
        // Letters are refused, and so is a thousand separator at a wrong
        // distance from another.
        await page.keyboard.type('1,234a5,6');
        assert.equal(await fieldText(page), '1,23456');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), '1,23456\n(Misplaced Thousand separator)');
        await page.close();
    });

    test('Tab reaches the button, and Enter on it converts', async () => {
        const { page } = await openPage();
        await page.keyboard.type('21');
        await page.keyboard.press('Tab');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'BitBtn1');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), '21\ntwenty-one');
        await page.close();
    });

    for (const [name, viewport] of [
        ['desktop', { width: 1024, height: 768 }],
        ['phone', { width: 375, height: 667, isMobile: true, hasTouch: true }],
    ]) {
        test(`axe finds no violation at a ${name}'s width`, async () => {
            const { page } = await openPage(viewport);
            await page.keyboard.type('1000');
            await page.keyboard.press('Enter');
            await page.addScriptTag({ path: axePath });
            const { violations } = await page.evaluate(() => globalThis.axe.run());
            assert.deepEqual(
                violations.map(
                    (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
                ),
                [],
            );
            // Nothing is wider than the screen.
            assert.ok(
                await page.evaluate(
                    () => document.documentElement.scrollWidth <= window.innerWidth,
                ),
            );
            await page.close();
        });
    }
});
