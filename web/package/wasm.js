// The WebAssembly module's instance, and text moved in and out of its memory.
//
// The module is a plain WebAssembly file: it needs no glue code, only three
// imports (the clock, proc_exit, and a notice that its memory has grown).
// This file does no input or output of its own: whoever has the module's
// bytes or a compiled WebAssembly.Module makes the instance, so the same code
// runs under Node.js, in browsers, in workers and in any bundler.

const decoder = new TextDecoder();
const latin1Decoder = new TextDecoder('latin1');
const encoder = new TextEncoder();

// Node.js's Buffer, where there is one: it makes a string of a few dozen bytes
// several times faster than TextDecoder, which costs most for short texts.
const NodeBuffer =
    typeof globalThis.Buffer === 'function' && typeof globalThis.Buffer.from === 'function'
        ? globalThis.Buffer
        : null;

// A text above this many UTF-16 units has its UTF-8 size counted rather than
// taken at its largest (three bytes a unit), which would ask the module for
// far more memory than it needs.
const COUNTED = 1 << 20;

/** The module stopped (proc_exit): its instance must not be used again. */
export class ModuleStopped extends Error {}

/** The loaded module: its exported functions and its text buffers. */
export class Wasm {
    /** An instance of `module` (a compiled WebAssembly.Module), made at once. */
    static instantiate(module) {
        let wasm;
        const instance = new WebAssembly.Instance(
            module,
            imports(() => wasm),
        );
        wasm = new Wasm(instance);
        return wasm;
    }

    /** The same from a streaming or async compilation: `instantiate(imports)` resolves to {instance}. */
    static async instantiateWith(instantiate) {
        let wasm;
        const { instance } = await instantiate(imports(() => wasm));
        wasm = new Wasm(instance);
        return wasm;
    }

    constructor(instance) {
        /** The module's functions (binding.cpp). */
        this.fn = instance.exports;
        this.memory = instance.exports.memory;
        instance.exports._initialize();
        this.grown();
    }

    /** Views of the memory anew, after it has grown. */
    grown() {
        this.heap = new Uint8Array(this.memory.buffer);
        this.nodeBuffer = NodeBuffer?.from(this.memory.buffer) ?? null;
        this.fastLatin1 = typeof this.nodeBuffer?.latin1Slice === 'function';
    }

    /** The memory's size in bytes. */
    get size() {
        return this.memory.buffer.byteLength;
    }

    /** Writes `text` as UTF-8 into the input buffer and returns its size. */
    input(text) {
        const room = text.length <= COUNTED ? text.length * 3 : utf8Size(text);
        const at = this.fn.lq_input(room) >>> 0;
        return encoder.encodeInto(text, this.heap.subarray(at, at + room)).written;
    }

    /** The input buffer as room for `count` numbers. */
    inputNumbers(count) {
        const at = this.fn.lq_input(count * 8) >>> 0;
        return new Float64Array(this.memory.buffer, at, count);
    }

    /** The output buffer's text, or its bytes from `begin` to `end`. */
    output(begin = 0, end = this.fn.lq_output_size() >>> 0) {
        return this.utf8((this.fn.lq_output() >>> 0) + begin, end - begin);
    }

    /** A copy of the output buffer's bytes, which the next call may overwrite. */
    outputBytes(size = this.fn.lq_output_size() >>> 0) {
        const at = this.fn.lq_output() >>> 0;
        return this.heap.slice(at, at + size);
    }

    /** The UTF-8 text of `size` bytes at `at`. */
    utf8(at, size) {
        if (this.nodeBuffer !== null) {
            return this.nodeBuffer.toString('utf8', at, at + size);
        }
        return decoder.decode(this.heap.subarray(at, at + size));
    }

    /** The Latin-1 text of `size` bytes at `at` (none of them 0x80-0x9F). */
    latin1(at, size) {
        if (this.fastLatin1) {
            return this.nodeBuffer.latin1Slice(at, at + size);
        }
        if (this.nodeBuffer !== null) {
            return this.nodeBuffer.toString('latin1', at, at + size);
        }
        // The WHATWG "latin1" is Windows-1252, the same outside 0x80-0x9F.
        return latin1Decoder.decode(this.heap.subarray(at, at + size));
    }
}

// The UTF-8 size of `text`.
function utf8Size(text) {
    if (NodeBuffer !== null) {
        return NodeBuffer.byteLength(text, 'utf8');
    }
    // One byte a unit below 0x80, two below 0x800, three above; a surrogate
    // pair four for its two units, a lone surrogate three (U+FFFD).
    let size = text.length;
    for (let i = 0; i < text.length; i++) {
        const c = text.charCodeAt(i);
        if (c < 0x80) {
            continue;
        }
        if (c < 0x800) {
            size += 1;
        } else {
            const next = c < 0xdc00 && c >= 0xd800 ? text.charCodeAt(i + 1) : 0;
            size += 2;
            if (next >= 0xdc00 && next < 0xe000) {
                i++;
            }
        }
    }
    return size;
}

// The module's imports; `wasm()` is the instance once it is made.
function imports(wasm) {
    return {
        env: {
            emscripten_notify_memory_growth: () => wasm()?.grown(),
        },
        wasi_snapshot_preview1: {
            // The clock, which seeds a Random series: nanoseconds since 1970
            // at `at`, whichever clock is asked for.
            clock_time_get: (id, precision, at) => {
                new DataView(wasm().memory.buffer).setBigUint64(
                    at >>> 0,
                    BigInt(Date.now()) * 1000000n,
                    true,
                );
                return 0;
            },
            proc_exit: (code) => {
                throw new ModuleStopped(`lexiquanta.wasm stopped with status ${code}`);
            },
        },
    };
}

/** The compiled module of its bytes given in base64, at once. */
export function moduleFromBase64(text) {
    let bytes;
    if (typeof Uint8Array.fromBase64 === 'function') {
        bytes = Uint8Array.fromBase64(text);
    } else if (NodeBuffer !== null) {
        bytes = NodeBuffer.from(text, 'base64');
    } else {
        const binary = atob(text);
        bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; i++) {
            bytes[i] = binary.charCodeAt(i);
        }
    }
    return new WebAssembly.Module(bytes);
}
