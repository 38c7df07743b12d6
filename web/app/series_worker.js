// Writes a series file away from the page's thread, with a module instance
// of its own: the lines come from the module a block at a time (the lines of
// SeriesValues, as the desktop's series file has them).
//
// Asked with { series, handle }: `series` as lq_generator_series() gives it,
// `handle` a FileSystemFileHandle to write through, or none to make a Blob.
// Answers { written } after each block, then once
// { status, reason, blob }: status 0 written (with the Blob when there was no
// handle), 1 the file could not be opened, 2 the writing failed, 3 cancelled.
// { cancel: true } stops the writing; a file written through a handle keeps
// what it held before.

import { load } from './module.js';

const WRITTEN = 0;
const CANNOT_OPEN = 1;
const INCOMPLETE = 2;
const CANCELLED = 3;

// Bytes a block: large enough that a message per block costs nothing.
const BLOCK = 1 << 20;
// Blocks held as arrays before they are folded into one Blob, which the
// browser may keep out of this worker's memory.
const FOLD = 16;

let cancelled = false;

// Lets a waiting message (a cancel) in before the next block.
function turn() {
    return new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = resolve;
        channel.port2.postMessage(0);
    });
}

function reasonOf(error) {
    return error?.message ?? String(error);
}

async function write({ series, handle }) {
    const wasm = await load();
    const values = wasm.fn.lq_series_new(wasm.input(series));
    if (values === 0) {
        return { status: INCOMPLETE, reason: `not a series: ${series}` };
    }
    let writable = null;
    try {
        if (handle) {
            try {
                writable = await handle.createWritable();
            } catch (e) {
                return { status: CANNOT_OPEN, reason: reasonOf(e) };
            }
        }
        let parts = [];
        let written = 0;
        for (;;) {
            await turn();
            if (cancelled) {
                await writable?.abort();
                return { status: CANCELLED, reason: '' };
            }
            const size = wasm.fn.lq_series_lines(values, BLOCK);
            if (size === 0) {
                break;
            }
            const block = wasm.outputBytes(size);
            if (writable) {
                await writable.write(block);
            } else {
                parts.push(block);
                if (parts.length > FOLD) {
                    parts = [new Blob(parts)];
                }
            }
            written += size;
            postMessage({ written });
        }
        if (writable) {
            await writable.close();
            return { status: WRITTEN, reason: '' };
        }
        return { status: WRITTEN, reason: '', blob: new Blob(parts, { type: 'text/plain' }) };
    } catch (e) {
        await writable?.abort().catch(() => {});
        return { status: INCOMPLETE, reason: reasonOf(e) };
    } finally {
        wasm.fn.lq_series_delete(values);
    }
}

onmessage = async ({ data }) => {
    if (data.cancel) {
        cancelled = true;
        return;
    }
    postMessage(await write(data).catch((e) => ({ status: INCOMPLETE, reason: reasonOf(e) })));
};
