// The tarball that npm publishes, installed into an empty folder as a user
// installs it, then imported from JavaScript and checked from TypeScript.

import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';

import { tarball } from './support.mjs';

const tsc = createRequire(import.meta.url).resolve('typescript/bin/tsc');

describe('the npm tarball', () => {
    let folder;

    before(async () => {
        folder = await mkdtemp(join(tmpdir(), 'lq-install-'));
        await writeFile(join(folder, 'package.json'), '{ "private": true, "type": "module" }\n');
        execFileSync('npm', ['install', '--offline', '--no-audit', '--no-fund', tarball], {
            cwd: folder,
            stdio: 'pipe',
        });
    });
    after(() => rm(folder, { recursive: true, force: true }));

    test('holds the package and its module, and nothing else', () => {
        const files = execFileSync('tar', ['-tzf', tarball], { encoding: 'utf8' })
            .trim()
            .split('\n');
        assert.deepEqual(files.sort(), [
            'package/LICENSE',
            'package/README.md',
            'package/api.js',
            'package/index.cjs',
            'package/index.d.cts',
            'package/index.d.ts',
            'package/index.js',
            'package/package.json',
            'package/wasm-inline.js',
            'package/wasm.js',
        ]);
    });

    test('imports by its name and writes words', () => {
        const script = `import { words, amount } from 'lexiquanta';
            console.log(words(21000, { language: 'spanish', gender: 'feminine' }));
            console.log(amount('12,5', { country: 'Spain', thousand: '.', decimal: ',' }).words);`;
        const out = execFileSync(process.execPath, ['--input-type=module', '-e', script], {
            cwd: folder,
            encoding: 'utf8',
        });
        assert.equal(out, 'veintiún mil\ndoce euros, con cincuenta céntimos\n');
    });

    test('require() gives the same package, at once', () => {
        const script = `const { words, amount, version } = require('lexiquanta');
            console.log(words(21000, { language: 'spanish', gender: 'feminine' }));
            console.log(amount('12,5', { country: 'Spain' }).words, typeof version);`;
        const out = execFileSync(process.execPath, ['--input-type=commonjs', '-e', script], {
            cwd: folder,
            encoding: 'utf8',
        });
        assert.equal(out, 'veintiún mil\ndoce euros, con cincuenta céntimos string\n');
    });

    test('a worker thread answers the message posted as soon as it is made', () => {
        const script = `import { Worker } from 'node:worker_threads';
            const worker = new Worker(
                "import { parentPort } from 'node:worker_threads';" +
                    "import { words } from 'lexiquanta';" +
                    "parentPort.on('message', (n) => { parentPort.postMessage(words(n)); process.exit(0); });",
                { eval: true },
            );
            worker.postMessage(7);
            worker.on('message', (m) => console.log(m));`;
        const out = execFileSync(process.execPath, ['--input-type=module', '-e', script], {
            cwd: folder,
            encoding: 'utf8',
            timeout: 20_000,
        });
        assert.equal(out, 'seven\n');
    });

    // tsc on one client file in the folder; its diagnostics, or '' when it compiles.
    async function typeCheck(source, name = 'client.ts') {
        await writeFile(join(folder, name), source);
        const run = spawnSync(
            process.execPath,
            [tsc, '--noEmit', '--strict', '--target', 'es2022', '--module', 'nodenext', name],
            { cwd: folder, encoding: 'utf8' },
        );
        return run.stdout + run.stderr;
    }

    test('its declarations type a client, and catch a mistake', async () => {
        const client = `import { words, wordsMany, amount, translate, languages, type Amount } from 'lexiquanta';
            const w: string = words(12n, { language: languages()[0], gender: 'feminine' });
            const many: string[] = wordsMany([1, '2'], { thousand: '.' });
            const a: Amount = amount('1', { country: 3 });
            const t: string = translate('1', { country: 'Spain' });
            console.log(w, many, a.shown, a.words, t);\n`;
        assert.equal(await typeCheck(client), '');
        const mistakes = `import { words, wordsMany, translate } from 'lexiquanta';
            words(true);
            translate('1', { country: 'Spain', language: 'Spanish' });
            wordsMany('123');
            words(5, 'German');\n`;
        const errors = await typeCheck(mistakes);
        for (const line of [2, 3, 4, 5]) {
            assert.match(errors, new RegExp(`client\\.ts\\(${line},\\d+\\): error TS`));
        }
    });

    test('its declarations type a CommonJS client', async () => {
        const client = `import lexiquanta = require('lexiquanta');
            const w: string = lexiquanta.words(12, { language: 'German' });
            const a: lexiquanta.Amount = lexiquanta.amount('1', { country: 'Spain' });
            console.log(w, a.words);\n`;
        assert.equal(await typeCheck(client, 'client.cts'), '');
    });
});
