// The page in headless Chromium, driven from the keyboard alone, and checked
// by axe-core for accessibility. One browser for the file, a fresh page per
// scenario.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch } from '../tools/chromium.mjs';
import { serve } from '../tools/serve.mjs';
import { buildDir, lq, webDir } from './support.mjs';

const axePath = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
// What Save As writes natively for a pane, given the settings file.
const paneFileWriter = `${buildDir}/pane_file_writer`;

const desktop = { width: 1024, height: 768 };
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true };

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

    // A page at its first show, with the input field focused and usable. The
    // page has a browser context of its own: its storage starts empty.
    async function openPage({ viewport = desktop, context = null, at = url } = {}) {
        const ctx = context ?? (await browser.createBrowserContext());
        const page = await ctx.newPage();
        const problems = [];
        page.on('pageerror', (e) => problems.push(e.message));
        page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
        await page.setViewport(viewport);
        await page.goto(at);
        await ready(page);
        page.done = async () => {
            assert.deepEqual(problems, []);
            await ctx.close();
        };
        return page;
    }

    const ready = (page) =>
        page.waitForFunction(
            () => document.activeElement?.id === 'Edit1' && !document.activeElement.disabled,
        );
    const value = (page, id) => page.$eval(`#${id}`, (e) => e.value);
    const paneText = (page) => value(page, 'Memo1');
    const focused = (page) => page.evaluate(() => document.activeElement?.id);
    const status = (page) => page.$eval('#StatusBar1', (e) => e.textContent);

    // A key pressed with modifiers: chord(page, 'Control', 'Alt', 'v').
    async function chord(page, ...keys) {
        const key = keys.pop();
        for (const modifier of keys) {
            await page.keyboard.down(modifier);
        }
        await page.keyboard.press(key);
        for (const modifier of keys.reverse()) {
            await page.keyboard.up(modifier);
        }
    }
    const alt = (page, key) => chord(page, 'Alt', key);
    // Waits until the dialogs are closed and the input field has the focus
    // back: a key pressed earlier could reach a dialog that is closing.
    async function settled(page) {
        await page.waitForFunction(
            () => !document.querySelector('dialog[open]') && document.activeElement?.id === 'Edit1',
        );
    }
    // A command of a menu, by its access keys: Alt and the menu's, then the item's.
    async function command(page, menuKey, itemKey) {
        await alt(page, menuKey);
        await page.keyboard.press(itemKey);
    }
    async function convert(page, text) {
        await page.keyboard.type(text);
        await page.keyboard.press('Enter');
    }
    async function clearField(page) {
        await page.focus('#Edit1');
        await chord(page, 'Control', 'a');
        await page.keyboard.press('Backspace');
    }
    // Picks `name` in the list reached with Alt+`key`, with the arrow keys.
    async function choose(page, key, name) {
        await alt(page, key);
        const id = await focused(page);
        const [from, to] = await page.$eval(
            `#${id}`,
            (list, wanted) => [
                list.selectedIndex,
                [...list.options].findIndex((o) => o.text === wanted),
            ],
            name,
        );
        assert.ok(to >= 0, `${name} is in ${id}`);
        for (let i = from; i !== to; i += Math.sign(to - from)) {
            await page.keyboard.press(to > from ? 'ArrowDown' : 'ArrowUp');
        }
        assert.equal(await page.$eval(`#${id}`, (l) => l.selectedOptions[0].text), name);
    }

    test('a number typed and Enter: the pane shows it echoed and in words', async () => {
        const page = await openPage();
        await convert(page, '1234567');
        assert.equal(await paneText(page), `1,234,567\n${lq.words(1234567)}`);
        // Another number replaces the pane's whole text.
        await page.keyboard.press('Backspace');
        await convert(page, '0');
        assert.equal(await paneText(page), `1,234,560\n${lq.words(1234560)}`);
        await page.done();
    });

    test('the key filter keeps out what is no part of a number', async () => {
        const page = await openPage();
        // Letters are refused, and so is a thousand separator at a wrong
        // distance from another.
        await page.keyboard.type('1,234a5,6');
        assert.equal(await value(page, 'Edit1'), '1,23456');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), '1,23456\n(Misplaced Thousand separator)');
        await page.done();
    });

    test('the tab order follows the window, and Enter on the button converts', async () => {
        const page = await openPage();
        await page.keyboard.type('21');
        const order = [];
        for (let i = 0; i < 3; ++i) {
            await page.keyboard.press('Tab');
            order.push(await focused(page));
        }
        assert.deepEqual(order, ['BitBtn1', 'BitBtn2', 'Memo1']);
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
        await page.keyboard.press('Enter');
        assert.equal(await paneText(page), '21\ntwenty-one');
        await page.done();
    });

    test('the pages: access keys and arrows turn them, each converts with its own composer', async () => {
        const page = await openPage();
        const shown = (id) => page.$eval(`#${id}`, (e) => !e.closest('[hidden]'));
        await alt(page, 'c');
        assert.equal(await focused(page), 'Edit1');
        assert.equal(await page.$eval('#TabSheet2', (e) => e.ariaSelected), 'true');
        assert.deepEqual(
            await Promise.all(
                ['ComboBox3', 'Edit3', 'Label8', 'ComboBox1', 'ComboBox4'].map(shown),
            ),
            [true, true, true, false, false],
        );
        assert.equal(await page.$eval('#Label11', (e) => e.textContent), 'US $');
        await convert(page, '1234.5');
        const amount = lq.amount('1234.5', { country: 'United States' });
        assert.equal(await paneText(page), `${amount.shown}\n${amount.words}`);

        // A country of another language: its symbol, and Convert in its words.
        await choose(page, 'o', 'France');
        assert.equal(await page.$eval('#Label11', (e) => e.textContent), 'EUR');

        // The arrow keys on the tabs turn the pages too.
        await page.focus('#TabSheet2');
        await page.keyboard.press('ArrowLeft');
        assert.equal(await focused(page), 'TabSheet1');
        assert.equal(await shown('ComboBox1'), true);
        await alt(page, 'n');
        assert.equal(await focused(page), 'Edit1');
        await page.done();
    });

    test('a language changed with an empty field writes the pane again', async () => {
        const page = await openPage();
        await convert(page, '1234567');
        await clearField(page);
        await choose(page, 'l', 'German');
        assert.equal(
            await paneText(page),
            `1.234.567\n${lq.words(1234567, { language: 'German' })}\n\n`,
        );
        assert.equal(
            await status(page),
            'Note the different format of the input and output numbers.',
        );
        // The gender list converts the field's number in the gender chosen.
        await page.focus('#Edit1');
        await convert(page, '1');
        await choose(page, 'g', 'Feminine');
        assert.equal(
            await paneText(page),
            `1\n${lq.words(1, { language: 'German', gender: 'Feminine' })}`,
        );
        await page.done();
    });

    test('a separator field: its rules, its reminder, and the key filter follow it', async () => {
        const page = await openPage();
        await alt(page, 't');
        assert.equal(await focused(page), 'Edit2');
        await page.keyboard.press('Backspace');
        await page.keyboard.type(' ');
        // A blank shows "(Space)" beside the field.
        assert.equal(await page.$eval('#Label9', (e) => e.hidden), false);
        await page.focus('#Edit1');
        await convert(page, '12 345');
        assert.equal(await paneText(page), `12,345\n${lq.words(12345)}`);
        // The decimal separator cannot be the thousand separator: a reminder says so.
        await alt(page, 'c');
        await alt(page, 'd');
        await page.keyboard.press('Backspace');
        await page.keyboard.type(' ');
        await page.waitForSelector('#Reminder[open]');
        assert.match(await page.$eval('#ReminderText', (e) => e.textContent), /\S/);
        await page.keyboard.press('Escape');
        assert.equal(await page.$eval('#Reminder', (e) => e.open), false);
        assert.equal(await focused(page), 'Edit1');
        await page.done();
    });

    test('numbers from the clipboard: a paste into the page and Ctrl+Alt+V', async () => {
        const context = await browser.createBrowserContext();
        await context.overridePermissions(url, [
            'clipboard-read',
            'clipboard-write',
            'clipboard-sanitized-write',
        ]);
        const page = await openPage({ context });
        // A paste outside the fields: what a user pastes onto the page.
        await page.$eval('#Memo1', (e) => e.blur());
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.setData('text/plain', 'Pay 1,234 now, or -17.\n5, 6');
            document.body.dispatchEvent(
                new ClipboardEvent('paste', { clipboardData: data, bubbles: true }),
            );
        });
        const entry = (n) => `${n.toLocaleString('en-US')}\n${lq.words(n)}\n\n`;
        assert.equal(await paneText(page), `${entry(1234)}${entry(17)}${entry(5)}${entry(6)}`);
        assert.equal(await status(page), '');

        // The clipboard's own text, read with the user's leave.
        await page.evaluate(() => navigator.clipboard.writeText('no numbers here'));
        await page.focus('#Edit1');
        await chord(page, 'Control', 'Alt', 'v');
        await page.waitForFunction(
            () =>
                document.getElementById('Memo1').value ===
                'The clipboard does not contain numbers.',
        );
        await page.done();
    });

    test('the menu bar: F10 and the arrows, Escape back, a letter runs a command', async () => {
        const page = await openPage();
        // Each key, and where the focus goes; the Edit menu is open in between.
        const walk = async (steps) => {
            for (const [key, expected] of steps) {
                await page.keyboard.press(key);
                assert.equal(await focused(page), expected, `after ${key}`);
            }
        };
        await walk([
            ['F10', 'File1'],
            ['ArrowRight', 'Edit4'],
            ['ArrowDown', 'Undo1'],
        ]);
        assert.equal(await page.$eval('#Edit4', (e) => e.ariaExpanded), 'true');
        // Nothing is selected in the pane: Cut, Copy and Delete are disabled.
        assert.deepEqual(
            await page.$$eval('#Cut1, #Copy1, #Paste1, #Delete1', (items) =>
                items.map((i) => i.getAttribute('aria-disabled') === 'true'),
            ),
            [true, true, false, true],
        );
        await walk([
            ['ArrowRight', 'Licenseagriment1'],
            ['Escape', 'Help1'],
            ['Escape', 'Edit1'],
        ]);

        // Help, About: the box with the product's name and version; Escape
        // closes it and gives the field the focus back.
        await command(page, 'h', 'a');
        await page.waitForSelector('#FAbout[open]');
        assert.equal(await focused(page), 'AboutButton1');
        assert.match(
            await page.$eval('#AboutLabel7', (e) => e.textContent),
            /^Version: \d+\.\d+ {2}Build: \d+\.\d+$/,
        );
        assert.equal(
            await page.$eval('#AboutLabel3', (e) => e.href),
            'mailto:lexiquanta@example.org?subject=Lexiquanta',
        );
        await page.keyboard.press('Escape');
        assert.equal(await focused(page), 'Edit1');

        // Edit, Select All selects the pane's text; Delete then empties it.
        await convert(page, '5');
        await command(page, 'e', 'l');
        assert.equal(await focused(page), 'Memo1');
        await command(page, 'e', 'd');
        assert.equal(await paneText(page), '');

        // File, Close ends the window.
        await command(page, 'f', 'c');
        assert.equal(await page.$eval('#FormMain', (e) => e.hidden), true);
        await page.done();
    });

    test('Print: the pane in its font and colours under the print job title', async () => {
        const page = await openPage();
        // What the page has set up when the browser's print starts.
        await page.evaluate(() => {
            window.print = () => {
                const out = document.getElementById('PrintOut');
                const style = getComputedStyle(out);
                window.printed = {
                    title: document.title,
                    text: out.textContent,
                    font: style.fontFamily,
                    color: style.color,
                    background: style.backgroundColor,
                };
            };
        });
        await convert(page, '42');
        await chord(page, 'Control', 'p');
        const printed = await page.evaluate(() => window.printed);
        assert.deepEqual(printed, {
            title: 'Printing Lexiquanta',
            text: `42\n${lq.words(42)}`,
            font: 'Arial, sans-serif',
            color: 'rgb(0, 0, 0)',
            background: 'rgb(255, 255, 255)',
        });
        assert.equal(await page.title(), 'Lexiquanta');
        // Only the pane's text is printed.
        await page.emulateMediaType('print');
        assert.deepEqual(
            await page.evaluate(() =>
                ['FormMain', 'PrintOut'].map(
                    (id) => getComputedStyle(document.getElementById(id)).display,
                ),
            ),
            ['none', 'block'],
        );
        await page.done();
    });

    describe('Save As downloads what the desktop writes', () => {
        let folder;
        before(async () => {
            folder = await mkdtemp(join(tmpdir(), 'lq-downloads-'));
        });
        after(() => rm(folder, { recursive: true, force: true }));

        // The bytes that the native writer gives for the page's pane, under
        // the page's settings.
        async function nativeBytes(page, name) {
            const settings = await page.evaluate(() => localStorage.getItem('lexiquanta.settings'));
            const settingsFile = join(folder, `${name}.ini`);
            await writeFile(settingsFile, settings, 'latin1');
            const run = spawnSync(paneFileWriter, [settingsFile, name], {
                input: await paneText(page),
            });
            assert.equal(run.status, 0, String(run.stderr));
            return run.stdout;
        }

        async function saveAs(page, name, typeKeys = []) {
            const into = join(folder, String(Math.random()).slice(2));
            await page
                .browserContext()
                .setDownloadBehavior({ policy: 'allow', downloadPath: into });
            await command(page, 'f', 'a');
            await page.waitForSelector('#SaveDialog1[open]');
            assert.equal(await focused(page), 'SaveName');
            // Alt and a label's letter move within the box.
            await alt(page, 't');
            assert.equal(await focused(page), 'SaveType');
            await alt(page, 'n');
            await chord(page, 'Control', 'a');
            await page.keyboard.type(name);
            for (const key of typeKeys) {
                await page.keyboard.press(key);
            }
            await page.keyboard.press('Enter');
            let saved;
            await page.waitForFunction(() => !document.getElementById('SaveDialog1').open);
            for (let i = 0; i < 200 && !saved; ++i) {
                const files = existsSync(into) ? await readdir(into) : [];
                saved = files.find((f) => !f.endsWith('.crdownload'));
                await new Promise((r) => setTimeout(r, 25));
            }
            assert.ok(saved, 'the file was downloaded');
            return { file: saved, bytes: await readFile(join(into, saved)) };
        }

        test('RTF in the chosen font and text colour', async () => {
            const page = await openPage();
            await convert(page, '1234567');
            // Edit, Font: Courier New, 12 points, bold; then the text colour: red.
            await command(page, 'e', 'f');
            await page.waitForSelector('#FontDialog1[open]');
            await chord(page, 'Control', 'a');
            await page.keyboard.type('Courier New');
            await page.keyboard.press('Tab');
            await page.keyboard.press('Backspace');
            await page.keyboard.press('Backspace');
            await page.keyboard.type('12');
            await page.keyboard.press('Tab');
            await page.keyboard.press('Space');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#ColorDialog1[open]');
            // The basic colours by the arrow keys: black, then on to red.
            for (let i = 0; i < 9; ++i) {
                await page.keyboard.press('ArrowRight');
            }
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => !document.getElementById('ColorDialog1').open);
            assert.deepEqual(
                await page.$eval('#Memo1', (e) => [
                    getComputedStyle(e).fontFamily,
                    getComputedStyle(e).fontSize,
                    getComputedStyle(e).fontWeight,
                    getComputedStyle(e).color,
                ]),
                ['"Courier New", sans-serif', '16px', '700', 'rgb(255, 0, 0)'],
            );
            const { file, bytes } = await saveAs(page, 'result.rtf');
            assert.equal(file, 'result.rtf');
            assert.match(
                bytes.toString('latin1'),
                /^\{\\rtf1.*Courier New.*\\red255\\green0\\blue0/s,
            );
            assert.deepEqual(bytes, await nativeBytes(page, file));
            await page.done();
        });

        test('plain text in the code page of the language, lines ended by CR LF', async () => {
            const page = await openPage();
            await choose(page, 'l', 'Hungarian');
            await page.focus('#Edit1');
            await convert(page, '2');
            assert.equal(await paneText(page), `2\n${lq.words(2, { language: 'Hungarian' })}`);
            // A name without an extension takes the default one, .TXT.
            const { file, bytes } = await saveAs(page, 'hungarian');
            assert.equal(file, 'hungarian.TXT');
            assert.ok(bytes.includes(0xf5), 'ő is the byte 0xF5 of Windows-1250');
            assert.ok(bytes.toString('latin1').endsWith('\r\n'));
            assert.deepEqual(bytes, await nativeBytes(page, file));
            await page.done();
        });

        test('a character the code page lacks: the question first, Escape saves nothing', async () => {
            const page = await openPage();
            await page.focus('#Memo1');
            await page.keyboard.type('5 \u20ac \u0101');
            await command(page, 'f', 'a');
            await page.waitForSelector('#SaveDialog1[open]');
            await page.keyboard.type('x.txt');
            await page.keyboard.press('Enter');
            await page.waitForSelector('#Question[open]');
            assert.match(await page.$eval('#QuestionText', (e) => e.textContent), /1/);
            await page.keyboard.press('Escape');
            assert.equal(await focused(page), 'Edit1');
            await page.done();
        });
    });

    test('the choices survive a reload', async () => {
        const context = await browser.createBrowserContext();
        const page = await openPage({ context });
        await choose(page, 'l', 'Spanish');
        await choose(page, 'g', 'Feminine');
        await alt(page, 'c');
        await choose(page, 'o', 'Brazil');
        await command(page, 'e', 'b');
        await page.waitForSelector('#ColorDialog1[open]');
        // From black, the first of the basic colours, on to yellow.
        for (let i = 0; i < 11; ++i) {
            await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.press('Enter');
        await settled(page);
        // A font whose name has a letter beyond ASCII; the text colour is left.
        await command(page, 'e', 'f');
        await page.waitForSelector('#FontDialog1[open]');
        await chord(page, 'Control', 'a');
        await page.keyboard.type('Caf\u00e9 Sans');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ColorDialog1[open]');
        await page.keyboard.press('Escape');
        await settled(page);
        await page.reload();
        await ready(page);
        assert.deepEqual(
            await page.$$eval('#ComboBox1, #ComboBox3, #ComboBox4', (lists) =>
                lists.map((l) => l.selectedOptions[0].text),
            ),
            ['Spanish', 'Brazil', 'Feminine'],
        );
        // The page comes back on the Integers page, as the window starts.
        assert.equal(await page.$eval('#TabSheet1', (e) => e.ariaSelected), 'true');
        assert.equal(
            await page.$eval('#Memo1', (e) => getComputedStyle(e).backgroundColor),
            'rgb(255, 255, 0)',
        );
        assert.equal(
            await page.$eval('#Memo1', (e) => getComputedStyle(e).fontFamily),
            '"Caf\u00e9 Sans", sans-serif',
        );
        assert.match(
            await page.evaluate(() => localStorage.getItem('lexiquanta.settings')),
            /\[Combos\]/,
        );
        await page.done();
    });

    test('once loaded, the page opens and converts without its server', async () => {
        const own = await serve(`${webDir}/app`);
        const at = `http://127.0.0.1:${own.address().port}/`;
        const context = await browser.createBrowserContext();
        const page = await openPage({ context, at });
        await page.evaluate(async () => {
            await navigator.serviceWorker.ready;
            if (!navigator.serviceWorker.controller) {
                await new Promise((r) =>
                    navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }),
                );
            }
        });
        await new Promise((r) => own.close(r) || own.closeAllConnections());
        await page.reload();
        await ready(page);
        await convert(page, '77');
        assert.equal(await paneText(page), `77\n${lq.words(77)}`);
        await page.done();
    });

    describe('axe finds no violation', () => {
        async function violations(page) {
            await page.addScriptTag({ path: axePath });
            const { violations: found } = await page.evaluate(() => globalThis.axe.run());
            return found.map(
                (v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`,
            );
        }

        for (const [name, viewport] of [
            ['desktop', desktop],
            ['phone', phone],
        ]) {
            test(`on both pages at a ${name}'s width`, async () => {
                const page = await openPage({ viewport });
                await convert(page, '1000');
                assert.deepEqual(await violations(page), []);
                // Nothing is wider than the screen.
                assert.ok(
                    await page.evaluate(
                        () => document.documentElement.scrollWidth <= window.innerWidth,
                    ),
                );
                await alt(page, 'c');
                await convert(page, '10.5');
                assert.deepEqual(await violations(page), []);
                assert.ok(
                    await page.evaluate(
                        () => document.documentElement.scrollWidth <= window.innerWidth,
                    ),
                );
                await page.done();
            });
        }

        test('with each menu and each dialog open', async () => {
            const page = await openPage();
            const open = {
                'the File menu': async () => alt(page, 'f'),
                'the Save As box': async () => command(page, 'f', 'a'),
                'the Font box': async () => command(page, 'e', 'f'),
                'the colour box': async () => command(page, 'e', 'b'),
                'the About box': async () => command(page, 'h', 'a'),
                // A decimal separator that no rule can swap, then the same
                // thousand separator.
                'the reminder': async () => {
                    await alt(page, 'c');
                    await alt(page, 'd');
                    await page.keyboard.press('Backspace');
                    await page.keyboard.type('x');
                    await alt(page, 't');
                    await page.keyboard.press('Backspace');
                    await page.keyboard.type('x');
                },
                'the question before saving': async () => {
                    await page.$eval('#Memo1', (e) => (e.value = '\u0101'));
                    await command(page, 'f', 'a');
                    await page.keyboard.press('Enter');
                },
                'the paste box': async () => command(page, 'f', 'n'),
            };
            for (const [what, opening] of Object.entries(open)) {
                await opening();
                await page.waitForFunction(
                    () =>
                        document.querySelector('dialog[open]') ||
                        document.querySelector('[role=menu]:not([hidden])'),
                );
                assert.deepEqual(await violations(page), [], what);
                await page.keyboard.press('Escape');
                await page.keyboard.press('Escape');
                await page.waitForFunction(
                    () =>
                        !document.querySelector('dialog[open]') &&
                        !document.querySelector('[role=menu]:not([hidden])'),
                );
                assert.equal(await focused(page), 'Edit1', `the focus is back after ${what}`);
            }
            await page.done();
        });
    });
});
