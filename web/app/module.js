// The page's module (lexiquanta/lexiquanta.wasm: the conversions and the
// window's logic), compiled once per page or worker, while it downloads
// where the server sends it as application/wasm. The batch worker is given
// the compiled module rather than fetching it again.

import { Wasm } from './lexiquanta/wasm.js';

const url = new URL('./lexiquanta/lexiquanta.wasm', import.meta.url);

let compiled;
/** The compiled module (a WebAssembly.Module). */
export function compiledModule() {
    compiled ??= (async () => {
        const response = await fetch(url);
        if (!response.ok) {
            throw new Error(`cannot load ${url}: ${response.status} ${response.statusText}`);
        }
        if (response.headers.get('Content-Type') === 'application/wasm') {
            return WebAssembly.compileStreaming(response);
        }
        return WebAssembly.compile(await response.arrayBuffer());
    })();
    return compiled;
}

let loaded;
/** This page's or worker's instance of the module, made once. */
export function load() {
    loaded ??= compiledModule().then((module) => Wasm.instantiate(module));
    return loaded;
}
