// The page with a large clipboard, in headless Chromium: a text of numbers
// (20 MB by default) pasted onto the page, then keys typed into the input field
// one after another while the batch runs, six after it, and Enter. Reports how
// long the keys took to be handled (from the key sent to the page's answer)
// and to the frame after their handling, how long the batch took, and the
// page's module memory before and after.
// Run after `./build.sh web` (or test), from the source tree:
//   node bench/web_paste.mjs [MEGABYTES]

import { fileURLToPath } from 'node:url';

const web = fileURLToPath(new URL('../web/', import.meta.url));
const build = process.env.LQ_BUILD ?? fileURLToPath(new URL('../build', import.meta.url));
const megabytes = Number(process.argv[2] ?? 20);

const { serve } = await import(`${web}tools/serve.mjs`);
const { launch } = await import(`${web}tools/chromium.mjs`);
const { pasteLargeText, typeTimed } = await import(`${web}tools/large_paste.mjs`);

const server = await serve(`${build}/web/app`);
const browser = await launch();
try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
    const mb = (bytes) => `${(bytes / 2 ** 20).toFixed(1)} MB`;
    const memory = () => page.evaluate(() => globalThis.lexiquanta.logic.wasm.size);

    const before = await memory();
    const pasted = await pasteLargeText(page, megabytes * 2 ** 20);
    // Keys one after another while the batch runs, as long as it runs.
    const during = [];
    while (await page.$eval('#Busy', (e) => !e.hidden)) {
        during.push(...(await typeTimed(page, '1')));
        await page.keyboard.press('Backspace');
    }
    await page.waitForFunction(() => document.getElementById('Busy').hidden, { timeout: 0 });
    const batch = await page.evaluate((t) => performance.now() - t, pasted.at);
    const after = await typeTimed(page, '234567');
    const enter = await typeTimed(page, 'Enter');
    const memoryAfter = await memory();
    const shown = await page.$eval('#PanePlace', (e) => e.textContent);

    console.log(
        `Pasted ${mb(pasted.length)} of numbers (${pasted.length.toLocaleString('en-US')} characters) in Chromium ${(await browser.version()).split('/')[1]}`,
    );
    console.log(`Batch in a worker: ${(batch / 1000).toFixed(1)} s; the pane: ${shown}`);
    console.log('Milliseconds: median (slowest) of the keys');
    console.log('| keys | answered after | to the next paint |');
    console.log('| --- | ---: | ---: |');
    for (const [what, keys] of [
        [`${during.length} typed while the batch runs`, during],
        [`${after.length} typed after the batch`, after],
        ['Enter after the batch', enter],
    ]) {
        const figure = (pick) => {
            const ms = keys.map(pick).sort((a, b) => a - b);
            return `${ms[ms.length >> 1].toFixed(0)} (${ms.at(-1).toFixed(0)})`;
        };
        console.log(`| ${what} | ${figure((k) => k.answered)} | ${figure((k) => k.painted)} |`);
    }
    console.log(`Module memory: ${mb(before)} before, ${mb(memoryAfter)} after`);
} finally {
    await browser.close();
    server.close();
}
