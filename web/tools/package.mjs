// Writes the package's generated files, for the build (web/CMakeLists.txt):
//   node package.mjs MODULE FOLDER
// - FOLDER/wasm-inline.js: the module MODULE (lexiquanta.wasm) in base64,
//   which index.js compiles, so that no bundler or loader has a file to find;
// - FOLDER/index.cjs: the package as one CommonJS file for require(): the
//   ES modules of FOLDER that index.js imports, in order, with their import
//   lines left out and their exports made plain declarations.

import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [wasmFile, folder] = process.argv.slice(2);
if (!wasmFile || !folder) {
    console.error('usage: node package.mjs MODULE FOLDER');
    process.exit(2);
}

const base64 = readFileSync(wasmFile).toString('base64');
writeFileSync(
    join(folder, 'wasm-inline.js'),
    `// lexiquanta.wasm in base64, written by the build (web/tools/package.mjs).\nexport const base64 =\n    '${base64}';\n`,
);

// An ES module's text as part of a CommonJS file.
function plain(name) {
    const lines = readFileSync(join(folder, name), 'utf8').split('\n');
    const kept = lines.filter((line) => !/^import .* from '\.\/[\w-]+\.js';$/.test(line));
    const text = kept.join('\n').replace(/^export (const|function|class) /gm, '$1 ');
    const left = text.match(/^(import|export)\b.*$/m);
    if (left) {
        throw new Error(`${name}: cannot make CommonJS of: ${left[0]}`);
    }
    return `// ---- ${name}\n\n${text}`;
}

const entry = readFileSync(join(folder, 'index.js'), 'utf8');
const exported = entry.match(/^export const \{ ([\w, ]+) \} = lexiquanta;$/m);
if (!exported) {
    throw new Error('index.js: no export list');
}
const body = ['wasm.js', 'api.js', 'wasm-inline.js', 'index.js']
    .map(plain)
    .join('\n')
    .replace(
        exported[0].slice('export '.length),
        `${exported[0].slice('export '.length)}\nmodule.exports = { ${exported[1]} };`,
    );
writeFileSync(
    join(folder, 'index.cjs'),
    `'use strict';\n// The package for require(), written by the build (web/tools/package.mjs)\n// from its ES modules.\n\n${body}`,
);
