// Loads lexiquanta.wasm and moves text in and out of its memory.
//
// The module is a plain WebAssembly file: it needs no glue code, only three
// imports (the clock, proc_exit, and a notice that its memory has grown). It is read
// from beside this file: with fetch() in a browser or a worker, from the file
// system under Node.js, so the same code runs in both without a bundler.

const moduleUrl = new URL('./lexiquanta.wasm', import.meta.url);

const isNode = typeof process === 'object' && typeof process.versions?.node === 'string';

async function instantiate(imports) {
    if (isNode && moduleUrl.protocol === 'file:') {
        const { readFile } = await import('node:fs/promises');
        return WebAssembly.instantiate(await readFile(moduleUrl), imports);
    }
    const response = await fetch(moduleUrl);
    if (!response.ok) {
        throw new Error(`cannot load ${moduleUrl}: ${response.status} ${response.statusText}`);
    }
    // Compiling while the bytes arrive needs the right content type.
    if (response.headers.get('Content-Type') === 'application/wasm') {
        return WebAssembly.instantiateStreaming(response, imports);
    }
    return WebAssembly.instantiate(await response.arrayBuffer(), imports);
}

const decoder = new TextDecoder();
const encoder = new TextEncoder();

/** The loaded module: its exported functions and its text buffers. */
export class Wasm {
    constructor(instance) {
        /** The module's functions (binding.cpp). */
        this.fn = instance.exports;
        this.memory = instance.exports.memory;
        this.heap = new Uint8Array(this.memory.buffer);
    }

    /** Views of the memory anew, after it has grown. */
    grown() {
        this.heap = new Uint8Array(this.memory.buffer);
    }

    /** Writes `text` as UTF-8 into the input buffer and returns its size. */
    input(text) {
        const room = text.length * 3;
        const at = this.fn.lq_input(room);
        return encoder.encodeInto(text, this.heap.subarray(at, at + room)).written;
    }

    /** The input buffer as room for `count` numbers. */
    inputNumbers(count) {
        const at = this.fn.lq_input(count * 8);
        return new Float64Array(this.memory.buffer, at, count);
    }

    /** The output buffer's text, or its bytes from `begin` to `end`. */
    output(begin = 0, end = this.fn.lq_output_size()) {
        const at = this.fn.lq_output();
        return decoder.decode(this.heap.subarray(at + begin, at + end));
    }

    /** A copy of the output buffer's bytes, which the next call may overwrite. */
    outputBytes(size = this.fn.lq_output_size()) {
        const at = this.fn.lq_output();
        return this.heap.slice(at, at + size);
    }
}

/** Loads the module once; every caller gets the same one. */
let loading;
export function load() {
    loading ??= (async () => {
        let wasm;
        const { instance } = await instantiate({
            env: {
                emscripten_notify_memory_growth: () => wasm?.grown(),
            },
            wasi_snapshot_preview1: {
                // The clock, which seeds a Random series: nanoseconds since
                // 1970 at `at`, whichever clock is asked for.
                clock_time_get: (id, precision, at) => {
                    new DataView(wasm.memory.buffer).setBigUint64(
                        at,
                        BigInt(Date.now()) * 1000000n,
                        true,
                    );
                    return 0;
                },
                proc_exit: (code) => {
                    throw new Error(`lexiquanta.wasm stopped with status ${code}`);
                },
            },
        });
        instance.exports._initialize();
        wasm = new Wasm(instance);
        return wasm;
    })();
    return loading;
}
