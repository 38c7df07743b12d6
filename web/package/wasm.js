// Loads lexiquanta.wasm and moves text in and out of its memory.
//
// The module is a plain WebAssembly file: it needs no glue code, only two
// imports (proc_exit, and a notice that its memory has grown). It is read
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

// Texts at most this long are decoded by hand: for a few words that is
// several times as fast as a TextDecoder call.
const SHORT_TEXT = 48;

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
        if (text.length <= SHORT_TEXT) {
            const heap = this.heap;
            let end = at;
            for (let i = 0; i < text.length; i++) {
                const c = text.charCodeAt(i);
                if (c < 0x80) {
                    heap[end++] = c;
                } else {
                    return encoder.encodeInto(text, heap.subarray(at, at + room)).written;
                }
            }
            return end - at;
        }
        return encoder.encodeInto(text, this.heap.subarray(at, at + room)).written;
    }

    /** The input buffer as room for `count` numbers. */
    inputNumbers(count) {
        const at = this.fn.lq_input(count * 8);
        return new Float64Array(this.memory.buffer, at, count);
    }

    /** The output buffer's text, or its bytes from `begin` to `end`. */
    output(begin = 0, end = this.fn.lq_output_size()) {
        return this.text(this.fn.lq_output() + begin, end - begin);
    }

    /** The UTF-8 text of `size` bytes at `at`. */
    text(at, size) {
        const heap = this.heap;
        if (size > SHORT_TEXT) {
            return decoder.decode(heap.subarray(at, at + size));
        }
        let text = '';
        const end = at + size;
        while (at < end) {
            const b = heap[at];
            if (b < 0x80) {
                text += String.fromCharCode(b);
                at += 1;
            } else if (b < 0xe0) {
                text += String.fromCharCode(((b & 0x1f) << 6) | (heap[at + 1] & 0x3f));
                at += 2;
            } else if (b < 0xf0) {
                text += String.fromCharCode(
                    ((b & 0x0f) << 12) | ((heap[at + 1] & 0x3f) << 6) | (heap[at + 2] & 0x3f),
                );
                at += 3;
            } else {
                return text + decoder.decode(heap.subarray(at, end));
            }
        }
        return text;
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
