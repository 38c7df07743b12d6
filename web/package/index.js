// lexiquanta: numbers and money amounts written out in words, in the languages
// and for the countries of its lists, from the program's own engine compiled
// to WebAssembly.
//
// The module comes inlined (wasm-inline.js) and is compiled when this file is
// imported: every function is synchronous and ready at once, with no file for
// a bundler or a loader to find and no top-level await, so the same file
// serves Node.js, browsers, Web Workers, Deno and every bundler. index.cjs is
// this package for require().

import { createLexiquanta } from './api.js';
import { moduleFromBase64 } from './wasm.js';
import { base64 } from './wasm-inline.js';

const lexiquanta = createLexiquanta(moduleFromBase64(base64));

export const { version, languages, countries, words, wordsMany, amount, translate } = lexiquanta;
