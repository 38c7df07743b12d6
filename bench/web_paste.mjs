// The page with a large clipboard, in headless Chromium: a text of numbers
// (20 MB by default) pasted onto the page, then a number typed into the input
// field while the batch runs and again after it, and Enter. Reports how long
// each key took to be handled (from the key sent to the page's answer, and the
// Event Timing API's duration to the next paint), how long the batch took, and
// the page's module memory before and after.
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
    const during = await typeTimed(page, '1');
    await page.waitForFunction(() => document.getElementById('Busy').hidden, { timeout: 0 });
    const batch = await page.evaluate((t) => performance.now() - t, pasted.at);
    const after = await typeTimed(page, '23');
    const enter = await typeTimed(page, 'Enter');
    const memoryAfter = await memory();
    const shown = await page.$eval('#PanePlace', (e) => e.textContent);

    console.log(
        `Pasted ${mb(pasted.length)} of numbers (${pasted.length.toLocaleString('en-US')} characters) in Chromium ${(await browser.version()).split('/')[1]}`,
    );
    console.log(`Batch in a worker: ${(batch / 1000).toFixed(1)} s; the pane: ${shown}`);
    console.log('| key | answered after | to the next paint |');
    console.log('| --- | ---: | ---: |');
    for (const [what, keys] of [
        ['typed while the batch runs', during],
        ['typed after the batch', after],
        ['Enter after the batch', enter],
    ]) {
        const worst = (pick) => Math.max(...keys.map(pick)).toFixed(0);
        console.log(`| ${what} | ${worst((k) => k.answered)} ms | ${worst((k) => k.painted)} ms |`);
    }
    console.log(`Module memory: ${mb(before)} before, ${mb(memoryAfter)} after`);
} finally {
    await browser.close();
    server.close();
}
