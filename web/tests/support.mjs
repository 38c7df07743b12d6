// What the web tests share: where the build put things, the package it
// built, and the native command-line tool to compare with.

import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));

/** The build folder: LQ_BUILD, or build/ in the source tree. */
export const buildDir = process.env.LQ_BUILD ?? `${root}build`;
/** What the web build writes: the package, the page and the tarball. */
export const webDir = `${buildDir}/web`;

export const packageJson = JSON.parse(readFileSync(`${webDir}/package/package.json`, 'utf8'));
export const tarball = `${webDir}/${packageJson.name}-${packageJson.version}.tgz`;

/** The package as built (import it after the build). */
export const lq = await import(`${webDir}/package/index.js`);

/** The native command-line tool. */
export const cli = `${buildDir}/lexiquanta-cli`;

/**
 * The native tool's results for `inputs`, one per input line: runs
 * `lexiquanta-cli ARGS` and splits its output at the NULs. The tool reads with
 * "," and "." (with `ownSeparators`, the language's or country's own, as
 * both read without separators given), writes the pane's CR LF between the
 * two lines of a result, and answers a number it cannot write with its
 * message like any other.
 */
export function native(args, inputs, { ownSeparators = false } = {}) {
    const options = [
        ...(ownSeparators ? [] : ['-t', ',', '-d', '.']),
        '--crlf',
        '-z',
        '--invalid',
        'ignore',
    ];
    const run = spawnSync(cli, [...args, ...options], {
        input: inputs.join('\n') + '\n',
        encoding: 'utf8',
        maxBuffer: 1 << 30,
    });
    if (run.status !== 0) {
        throw new Error(`lexiquanta-cli ${args.join(' ')}: status ${run.status}: ${run.stderr}`);
    }
    const results = run.stdout.split('\0');
    results.pop(); // after the last NUL
    if (results.length !== inputs.length) {
        throw new Error(`lexiquanta-cli gave ${results.length} results for ${inputs.length} lines`);
    }
    return results;
}

/**
 * The program's message of a RangeError, without the input that the error
 * names before it ("\"1,23\": Misplaced Thousand separator").
 */
export function programMessage(e) {
    return e.message.replace(/^(?:"(?:[^"\\]|\\.)*"|-?\d+): /, '');
}

/** What a call gives, as the pane would show it: the result, or "(message)". */
export function asShown(call) {
    try {
        return call();
    } catch (e) {
        if (!(e instanceof RangeError)) {
            throw e;
        }
        return `(${programMessage(e)})`;
    }
}
