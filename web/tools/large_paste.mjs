// A large clipboard for the page, and keys timed, for the browser test and
// bench/web_paste.mjs.

/**
 * Pastes about `size` characters of numbers onto `page` (lines of integers
 * with thousand separators among words, made in the page), as a user's paste
 * outside the fields. Resolves to { length, at }: the text's length and the
 * page's clock when the paste was dispatched.
 */
export function pasteLargeText(page, size) {
    return page.evaluate((size) => {
        let seed = 7;
        const next = () => (seed = (seed * 1103515245 + 12345) % 2147483648);
        const lines = [];
        let length = 0;
        while (length < size) {
            const line = `Item ${next() % 1000}: ${(next() % 100000000).toLocaleString('en-US')} paid on ${next() % 28}`;
            lines.push(line);
            length += line.length + 1;
        }
        const text = lines.join('\n');
        // For a test to compare with.
        globalThis.pastedText = text;
        const data = new DataTransfer();
        data.setData('text/plain', text);
        document.activeElement?.blur();
        const at = performance.now();
        document.body.dispatchEvent(
            new ClipboardEvent('paste', { clipboardData: data, bubbles: true }),
        );
        return { length: text.length, at };
    }, size);
}

/**
 * Presses `keys` (a key name such as 'Enter', or characters) into the input
 * field, one by one. Resolves to one { answered, painted } per key: the
 * milliseconds until the page had handled the key, and from the key's event
 * to the frame after its handling.
 */
export async function typeTimed(page, keys) {
    await page.evaluate(() => {
        globalThis.keyFrames = [];
        if (!globalThis.keyTimer) {
            globalThis.keyTimer = true;
            document.addEventListener(
                'keydown',
                (event) => {
                    const t = event.timeStamp;
                    requestAnimationFrame(() =>
                        setTimeout(() => globalThis.keyFrames.push(performance.now() - t), 0),
                    );
                },
                true,
            );
        }
        document.getElementById('Edit1').focus();
    });
    const answered = [];
    for (const key of keys.length > 1 && !/^[A-Z]/.test(keys) ? [...keys] : [keys]) {
        const start = performance.now();
        await page.keyboard.press(key);
        answered.push(performance.now() - start);
    }
    await page.waitForFunction((n) => globalThis.keyFrames.length >= n, {}, answered.length);
    const painted = await page.evaluate(() => globalThis.keyFrames);
    return answered.map((ms, i) => ({ answered: ms, painted: painted[i] }));
}
