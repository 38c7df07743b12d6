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
            'package/index.d.ts',
            'package/index.js',
            'package/lexiquanta.wasm',
            'package/package.json',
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

    // tsc on one client file in the folder; its diagnostics, or '' when it compiles.
    async function typeCheck(source) {
        await writeFile(join(folder, 'client.ts'), source);
        const run = spawnSync(
            process.execPath,
            [
                tsc,
                '--noEmit',
                '--strict',
                '--target',
                'es2022',
                '--module',
                'nodenext',
                'client.ts',
            ],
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
        const mistakes = `import { words, translate } from 'lexiquanta';
            words(true);
            translate('1', { country: 'Spain', language: 'Spanish' });\n`;
        const errors = await typeCheck(mistakes);
        assert.match(errors, /client\.ts\(2,\d+\): error TS2345/);
        assert.match(errors, /client\.ts\(3,\d+\): error TS/);
    });
});
