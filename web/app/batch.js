// The window's commands on a long text, run in a worker (batch_worker.js) so
// that the page keeps answering the keyboard meanwhile, with a progress bar
// and Cancel in the status bar; the worker and its module's memory are dropped
// when the command ends. Shorter texts are not worth a worker: the page runs
// those commands itself, as fast as before.

import { compiledModule } from './module.js';

/** Characters of a text (the clipboard's, the pane's) from which a command goes to a worker. */
export const LONG_TEXT = 1 << 18;

/**
 * Characters of a text the page takes at most: about what a browser's string
 * and a module's memory hold with room for the entries the numbers become.
 */
export const LONGEST_TEXT = 1 << 25;

export class Batches {
    // The command that runs: a token, from the call of run() on.
    #current = null;
    #settle = null;

    /**
     * `box` is the status bar's progress: a <progress> and a Cancel button
     * (#BusyCancel) in an element that is hidden while nothing runs.
     */
    constructor(box) {
        this.box = box;
        box.querySelector('#BusyCancel').addEventListener('click', () => this.cancel());
    }

    /** Whether a command runs. */
    get running() {
        return this.#current !== null;
    }

    /**
     * Runs `command` with `args` on a window started as `start` on `page` and
     * in `state` (see batch_worker.js). Resolves to the worker's answer (an
     * error as the worker gives one when the worker itself stops), or to null
     * when cancelled.
     */
    async run({ start, page, state }, command, args) {
        this.cancel();
        const token = {};
        this.#current = token;
        this.box.hidden = false;
        const module = await compiledModule();
        if (this.#current !== token) {
            return null;
        }
        const worker = new Worker(new URL('./batch_worker.js', import.meta.url), {
            type: 'module',
        });
        return new Promise((resolve) => {
            const end = () => {
                worker.terminate();
                if (this.#current === token) {
                    this.#current = null;
                    this.#settle = null;
                    this.box.hidden = true;
                }
            };
            this.#settle = () => {
                end();
                resolve(null);
            };
            worker.onmessage = ({ data }) => {
                end();
                resolve(data);
            };
            // A worker that stops (out of memory, say) answers as one that
            // could not take the text.
            worker.onerror = (event) => {
                event.preventDefault();
                end();
                resolve({ error: event.message ?? 'the worker stopped', tooLarge: true });
            };
            worker.postMessage({ module, start, page, state, command, ...args });
        });
    }

    /** Stops the command that runs, if any: it resolves to null. */
    cancel() {
        this.#settle?.();
        this.#current = null;
        this.#settle = null;
        this.box.hidden = true;
    }
}
