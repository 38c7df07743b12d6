// The page's screenshots for the documentation: both pages at a desktop's
// width (1024x768) and a phone's (360x740), each with a conversion shown.
//   node web/tools/screenshots.mjs        (after the web build)
// writes docs/web-integers.png, docs/web-currency.png and their -phone twins.

import { fileURLToPath } from 'node:url';

import { launch } from './chromium.mjs';
import { serve } from './serve.mjs';

const root = fileURLToPath(new URL('../..', import.meta.url));
const app = `${process.env.LQ_BUILD ?? `${root}build`}/web/app`;

const sizes = [
    ['', { width: 1024, height: 768 }],
    ['-phone', { width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true }],
];

const server = await serve(app);
const browser = await launch();
try {
    for (const [suffix, viewport] of sizes) {
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.setViewport(viewport);
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        await page.waitForFunction(() => document.activeElement?.id === 'Edit1');
        await page.keyboard.type('1234567');
        await page.keyboard.press('Enter');
        await page.screenshot({ path: `${root}docs/web-integers${suffix}.png` });
        await page.keyboard.down('Alt');
        await page.keyboard.press('c');
        await page.keyboard.up('Alt');
        await page.keyboard.type('1234.56');
        await page.keyboard.press('Enter');
        await page.screenshot({ path: `${root}docs/web-currency${suffix}.png` });
        await context.close();
    }
} finally {
    await browser.close();
    server.close();
}
