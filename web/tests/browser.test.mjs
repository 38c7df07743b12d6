// The page in headless Chromium, driven from the keyboard alone, and checked
// by axe-core for accessibility. One browser for the file, a fresh page per
// scenario.

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { mkdtemp, readFile, readdir, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch } from '../tools/chromium.mjs';
import { pasteLargeText, typeTimed } from '../tools/large_paste.mjs';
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
    // The pane's whole text, all its parts.
    const paneText = (page) => page.evaluate(() => globalThis.lexiquanta.paneText());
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
        // The focus is back on the field that was being edited.
        assert.equal(await focused(page), 'Edit3');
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
        // The status is painted first, then the batch runs.
        await page.waitForFunction(() => globalThis.lexiquanta.paneText() !== '');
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

    test('where the page may not read the clipboard, the paste box takes the paste', async () => {
        const page = await openPage();
        await command(page, 'f', 'n');
        await page.waitForSelector('#PasteDialog[open]');
        assert.equal(await focused(page), 'PasteTarget');
        await page.$eval('#PasteTarget', (target) => {
            const data = new DataTransfer();
            data.setData('text/plain', 'Pay 12 now');
            target.dispatchEvent(
                new ClipboardEvent('paste', { clipboardData: data, bubbles: true }),
            );
        });
        await page.waitForFunction(() => globalThis.lexiquanta.paneText() !== '');
        assert.equal(await paneText(page), `12\n${lq.words(12)}\n\n`);
        assert.equal(await focused(page), 'Edit1');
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

    describe('a clipboard of megabytes', () => {
        // The module's memory in the page.
        const memory = (page) => page.evaluate(() => globalThis.lexiquanta.logic.wasm.size);
        const busy = (page) => page.$eval('#Busy', (e) => !e.hidden);
        const batchEnded = (page) =>
            page.waitForFunction(() => document.getElementById('Busy').hidden, {
                timeout: 120_000,
            });
        // The SHA-256 of the pane's whole text, and of what it should be.
        const paneHash = (page) =>
            page.evaluate(async () => {
                const bytes = new TextEncoder().encode(globalThis.lexiquanta.paneText());
                const hash = await crypto.subtle.digest('SHA-256', bytes);
                return [...new Uint8Array(hash)]
                    .map((b) => b.toString(16).padStart(2, '0'))
                    .join('');
            });

        test('keys are answered while it is translated and after, and the memory is given back', async () => {
            const page = await openPage();
            const before = await memory(page);
            await pasteLargeText(page, 2 << 20);
            assert.ok(await busy(page), 'the batch runs in the background');
            assert.equal(await status(page), 'Translating from Clipboard... Please wait.');
            // Generous bounds for a loaded machine: the page laid out the
            // whole pane at every key before, which took seconds.
            const [during] = await typeTimed(page, '5');
            assert.ok(during.answered < 1500, `a key took ${during.answered} ms`);
            await batchEnded(page);
            const text = await page.evaluate(() => globalThis.pastedText);
            const expected = createHash('sha256')
                .update(lq.translate(text).replace(/\r\n/g, '\n'))
                .digest('hex');
            assert.equal(await paneHash(page), expected);
            assert.match(
                await page.$eval('#PanePlace', (e) => e.textContent),
                /^Part 1 of \d+: lines 1–/,
            );
            assert.match(
                await page.$eval('#Announce', (e) => e.textContent),
                /^[\d,]+ numbers translated$/,
            );
            assert.equal(await status(page), '');
            // What was typed meanwhile stays, and converts.
            for (const key of await typeTimed(page, '23')) {
                assert.ok(key.answered < 1500, `a key took ${key.answered} ms`);
            }
            await page.keyboard.press('Enter');
            assert.equal(await paneText(page), `523\n${lq.words(523)}`);
            assert.ok((await memory(page)) - before <= 4 << 20, 'the memory came back');
            await page.done();
        });

        test('Cancel stops it and leaves the pane; a change of language writes it again', async () => {
            const page = await openPage();
            await convert(page, '7');
            await pasteLargeText(page, 1 << 20);
            assert.ok(await busy(page));
            await page.keyboard.press('Escape');
            assert.equal(await busy(page), false);
            assert.equal(await paneText(page), `7\n${lq.words(7)}`);
            assert.equal(await status(page), '');

            await clearField(page);
            await pasteLargeText(page, 1 << 20);
            await batchEnded(page);
            const first = (await paneText(page)).slice(0, 200).split('\n');
            await choose(page, 'l', 'German');
            await batchEnded(page);
            const number = Number(first[0].replaceAll(',', ''));
            assert.deepEqual((await paneText(page)).split('\n').slice(0, 2), [
                number.toLocaleString('de-DE'),
                lq.words(number, { language: 'German' }),
            ]);
            assert.equal(
                await page.$eval('#ComboBox1', (l) => l.selectedOptions[0].text),
                'German',
            );
            await page.done();
        });

        test('a text beyond what the page takes is refused with a message', async () => {
            const page = await openPage();
            await convert(page, '7');
            await page.evaluate(() => {
                const data = new DataTransfer();
                data.setData('text/plain', '1'.repeat(2 ** 25 + 1));
                document.activeElement.blur();
                document.body.dispatchEvent(
                    new ClipboardEvent('paste', { clipboardData: data, bubbles: true }),
                );
            });
            await page.waitForSelector('#Notice[open]');
            assert.equal(
                await page.$eval('#NoticeText', (e) => e.textContent),
                'The text is too long: 33,554,433 characters. The page translates at most 33,554,432 at a time.',
            );
            await page.keyboard.press('Enter');
            assert.equal(await paneText(page), `7\n${lq.words(7)}`);
            await page.done();
        });
    });

    test('a screen reader hears each result; tabs and boxes are named by their words', async () => {
        const page = await openPage();
        const heard = () => page.$eval('#Announce', (e) => e.textContent);
        await convert(page, '1234567');
        await page.waitForFunction(() => document.getElementById('Announce').textContent !== '');
        assert.equal(await heard(), lq.words(1234567));
        await convert(page, 'x');
        await page.keyboard.press('Backspace');
        await convert(page, '1,23');
        await page.waitForFunction(
            (t) => document.getElementById('Announce').textContent === t,
            {},
            '(Misplaced Thousand separator)',
        );
        await page.evaluate(() => {
            const data = new DataTransfer();
            data.setData('text/plain', '1 2 3');
            document.activeElement.blur();
            document.body.dispatchEvent(
                new ClipboardEvent('paste', { clipboardData: data, bubbles: true }),
            );
        });
        await page.waitForFunction(
            (t) => document.getElementById('Announce').textContent === t,
            {},
            '3 numbers translated',
        );

        const snapshot = await page.accessibility.snapshot();
        const names = (node, role) => [
            ...(node.role === role ? [node.name] : []),
            ...(node.children ?? []).flatMap((child) => names(child, role)),
        ];
        assert.deepEqual(names(snapshot, 'tab'), ['Integers', 'Currency']);
        // The reminder is described by its text.
        await alt(page, 'c');
        await alt(page, 'd');
        await page.keyboard.press('Backspace');
        await page.keyboard.type('x');
        await alt(page, 't');
        await page.keyboard.press('Backspace');
        await page.keyboard.type('x');
        await page.waitForSelector('#Reminder[open]');
        const reminder = await page.accessibility.snapshot({ root: await page.$('#Reminder') });
        assert.equal(reminder.role, 'alertdialog');
        assert.equal(reminder.description, await page.$eval('#ReminderText', (e) => e.textContent));
        await page.keyboard.press('Enter');
        assert.equal(await focused(page), 'Edit2');
        await page.done();
    });

    test('a colour the text would not show in is refused, and the colours are kept across visits', async () => {
        const context = await browser.createBrowserContext();
        const page = await openPage({ context });
        const error = () => page.$eval('#ColorError', (e) => e.textContent);
        const invisible =
            "The text would not show: its colour and the background's are the same. Choose another colour.";
        // Background: black, the text's colour, is refused; yellow is taken.
        await command(page, 'e', 'b');
        await page.waitForSelector('#ColorDialog1[open]');
        await page.keyboard.press('Enter');
        assert.equal(await error(), invisible);
        assert.equal(await page.$eval('#ColorDialog1', (e) => e.open), true);
        for (let i = 0; i < 11; ++i) {
            await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.press('Enter');
        await settled(page);
        // Text colour: yellow is refused, red taken.
        await command(page, 'e', 'f');
        await page.waitForSelector('#FontDialog1[open]');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#ColorDialog1[open]');
        assert.equal(await error(), '', 'the box opens without the last refusal');
        for (let i = 0; i < 11; ++i) {
            await page.keyboard.press('ArrowRight');
        }
        await page.keyboard.press('Enter');
        assert.equal(await error(), invisible);
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('Enter');
        await settled(page);
        const colours = () =>
            page.$eval('#Memo1', (e) => [
                getComputedStyle(e).color,
                getComputedStyle(e).backgroundColor,
            ]);
        assert.deepEqual(await colours(), ['rgb(255, 0, 0)', 'rgb(255, 255, 0)']);
        await page.reload();
        await ready(page);
        assert.deepEqual(await colours(), ['rgb(255, 0, 0)', 'rgb(255, 255, 0)']);
        await page.done();
    });

    test('Save As says why it refuses a name that no download can have', async () => {
        const page = await openPage();
        await convert(page, '7');
        await command(page, 'f', 'a');
        await page.waitForSelector('#SaveDialog1[open]');
        await chord(page, 'Control', 'a');
        await page.keyboard.type(`${'n'.repeat(296)}.txt`);
        await page.keyboard.press('Enter');
        assert.equal(
            await page.$eval('#SaveNameError', (e) => e.textContent),
            "The name is too long: 300 characters; a file's name may have at most 244.",
        );
        assert.equal(await page.$eval('#SaveDialog1', (e) => e.open), true);
        assert.equal(await focused(page), 'SaveName');
        await page.keyboard.press('Escape');
        await settled(page);
        await page.done();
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

        // The controls shown that are smaller than 44 by 44 pixels, the target a
        // finger needs: "id or text: width x height".
        function smallTargets(page) {
            return page.evaluate(() =>
                [
                    ...document.querySelectorAll(
                        'button, input, select, textarea, a[href], [role=tab], [role=menuitem]',
                    ),
                ]
                    .filter((e) => e.checkVisibility())
                    .map((e) => [e.id || e.textContent.trim(), e.getBoundingClientRect()])
                    .filter(([, box]) => box.width < 44 || box.height < 44)
                    .map(
                        ([name, box]) =>
                            `${name}: ${Math.round(box.width)}x${Math.round(box.height)}`,
                    ),
            );
        }

        for (const [name, viewport] of [
            ['desktop', desktop],
            ['phone', phone],
        ]) {
            test(`with each menu and each dialog open at a ${name}'s width: axe finds no violation${name === 'phone' ? ', every control 44 by 44 pixels' : ''}`, async () => {
                const page = await openPage({ viewport });
                const open = {
                    'the page': async () => {},
                    'the Currency page': async () => alt(page, 'c'),
                    'a pane in parts': async () => {
                        await page.evaluate(() => {
                            const { apply, logic } = globalThis.lexiquanta;
                            apply({
                                ...logic.stateUpdate(),
                                pane: { text: '12\n'.repeat(40_000), entries: false },
                            });
                        });
                    },
                    'the File menu': async () => alt(page, 'f'),
                    'the Edit menu': async () => alt(page, 'e'),
                    'the Help menu': async () => alt(page, 'h'),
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
                    const onPage =
                        what.startsWith('the page') ||
                        what.startsWith('the Currency') ||
                        what.startsWith('a pane');
                    if (!onPage) {
                        await page.waitForFunction(
                            () =>
                                document.querySelector('dialog[open]') ||
                                document.querySelector('[role=menu]:not([hidden])'),
                        );
                    }
                    assert.deepEqual(await violations(page), [], what);
                    if (viewport === phone) {
                        assert.deepEqual(await smallTargets(page), [], what);
                        assert.ok(
                            await page.evaluate(
                                () => document.documentElement.scrollWidth <= window.innerWidth,
                            ),
                            `nothing is wider than the screen: ${what}`,
                        );
                    }
                    if (onPage) {
                        continue;
                    }
                    await page.keyboard.press('Escape');
                    await page.keyboard.press('Escape');
                    await page.waitForFunction(
                        () =>
                            !document.querySelector('dialog[open]') &&
                            !document.querySelector('[role=menu]:not([hidden])'),
                    );
                    const back = what === 'the reminder' ? 'Edit2' : 'Edit1';
                    assert.equal(await focused(page), back, `the focus is back after ${what}`);
                    await page.focus('#Edit1');
                }
                await page.done();
            });
        }
    });
});
