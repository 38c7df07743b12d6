// Debian's Chromium, headless, driven by puppeteer-core: no browser is
// downloaded. LQ_CHROMIUM names another executable.

import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import puppeteer from 'puppeteer-core';

export const executablePath = process.env.LQ_CHROMIUM ?? '/usr/bin/chromium';

/**
 * A fresh headless browser with a profile of its own, which close() removes.
 * The flags keep it off the network but for the pages it is sent to.
 */
export async function launch() {
    const profile = await mkdtemp(join(tmpdir(), 'lq-chromium-'));
    const browser = await puppeteer.launch({
        executablePath,
        headless: true,
        args: [
            '--headless',
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
            '--lang=en-US',
            `--user-data-dir=${profile}`,
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        await rm(profile, { recursive: true, force: true });
    };
    return browser;
}
