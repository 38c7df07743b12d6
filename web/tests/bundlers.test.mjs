// The npm tarball in a tiny web app, as a developer would use it: installed
// into an empty project, bundled with esbuild, Vite and webpack, and loaded
// without a bundler from its URL; each app run in Chromium. The app writes a
// number in words on the page and posts another to a module Web Worker right
// after making it, which answers in German: the worker's first message must
// not be lost.

import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdir, mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { launch } from '../tools/chromium.mjs';
import { serve } from '../tools/serve.mjs';
import { lq, tarball } from './support.mjs';

const require = createRequire(import.meta.url);

const MAIN = `import { words } from 'lexiquanta';
const worker = new Worker(new URL('./worker.js', import.meta.url), { type: 'module' });
worker.onmessage = ({ data }) => {
    globalThis.result = { page: words(1234), worker: data };
};
worker.postMessage(42);
`;
const WORKER = `import { words } from 'lexiquanta';
onmessage = ({ data }) => postMessage(words(data, { language: 'German' }));
`;
const PAGE = (script) =>
    `<!doctype html><html lang="en"><head><meta charset="utf-8"><title>app</title>` +
    `<link rel="icon" href="data:,">` +
    `<script type="module" src="${script}"></script></head><body></body></html>\n`;

describe('the package in an app, bundled or not, in Chromium', () => {
    let project;
    let browser;

    before(async () => {
        project = await mkdtemp(join(tmpdir(), 'lq-app-'));
        await writeFile(join(project, 'package.json'), '{ "private": true, "type": "module" }\n');
        execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', tarball], {
            cwd: project,
            stdio: 'pipe',
        });
        await mkdir(join(project, 'src'));
        await writeFile(join(project, 'src', 'main.js'), MAIN);
        await writeFile(join(project, 'src', 'worker.js'), WORKER);
        browser = await launch();
    });
    after(async () => {
        await browser?.close();
        await rm(project, { recursive: true, force: true });
    });

    // Serves `folder`, opens `page` in it and waits for the app's result.
    async function run(folder, page = 'index.html') {
        const server = await serve(folder);
        const context = await browser.createBrowserContext();
        try {
            const tab = await context.newPage();
            const problems = [];
            tab.on('pageerror', (e) => problems.push(e.message));
            tab.on('console', (m) => m.type() === 'error' && problems.push(m.text()));
            tab.on('requestfailed', (r) => problems.push(`${r.url()}: failed`));
            tab.on(
                'response',
                (r) => r.status() >= 400 && problems.push(`${r.url()}: ${r.status()}`),
            );
            await tab.goto(`http://127.0.0.1:${server.address().port}/${page}`);
            await tab.waitForFunction(() => globalThis.result, { timeout: 20_000 }).catch(() => {});
            assert.deepEqual(problems, []);
            assert.deepEqual(await tab.evaluate(() => globalThis.result), {
                page: lq.words(1234),
                worker: lq.words(42, { language: 'German' }),
            });
        } finally {
            await context.close();
            server.close();
        }
    }

    test('esbuild, for the browser', async () => {
        const out = join(project, 'esbuild');
        await require('esbuild').build({
            absWorkingDir: project,
            entryPoints: ['src/main.js', 'src/worker.js'],
            bundle: true,
            format: 'esm',
            platform: 'browser',
            outdir: out,
            logLevel: 'silent',
        });
        await writeFile(join(out, 'index.html'), PAGE('main.js'));
        await run(out);
    });

    test('Vite, the page and its worker', async () => {
        const { build } = await import('vite');
        await writeFile(join(project, 'index.html'), PAGE('/src/main.js'));
        await build({
            root: project,
            logLevel: 'silent',
            configFile: false,
            build: { outDir: join(project, 'vite'), emptyOutDir: true },
        });
        await run(join(project, 'vite'));
    });

    test('webpack', async () => {
        const webpack = require('webpack');
        const out = join(project, 'webpack');
        const stats = await new Promise((resolve, reject) =>
            webpack(
                {
                    mode: 'production',
                    context: project,
                    entry: './src/main.js',
                    output: { path: out, filename: 'main.js', publicPath: '' },
                },
                (error, result) => (error ? reject(error) : resolve(result)),
            ),
        );
        assert.deepEqual(stats.compilation.errors, []);
        await writeFile(join(out, 'index.html'), PAGE('main.js'));
        await run(out);
    });

    test('no bundler: the package imported by its URL', async () => {
        const out = join(project, 'plain');
        await cp(join(project, 'node_modules', 'lexiquanta'), join(out, 'lexiquanta'), {
            recursive: true,
        });
        const byUrl = (text) => text.replace("'lexiquanta'", "'./lexiquanta/index.js'");
        await writeFile(join(out, 'main.js'), byUrl(MAIN));
        await writeFile(join(out, 'worker.js'), byUrl(WORKER));
        await writeFile(join(out, 'index.html'), PAGE('main.js'));
        await run(out);
    });
});
