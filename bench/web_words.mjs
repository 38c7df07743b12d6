// The web edition's figures, in one run:
//   - words per second of the npm package in Node.js, one call per number and
//     many numbers per call, against n2words and to-words, on the same
//     1,000,000 integers of 1 to 15 digits (seeded, uniform in digit count),
//     each result read once, and all results kept;
//   - the page's time from navigation to a usable input field in headless
//     Chromium (the median of several cold loads);
//   - the size of what the page loads, gzipped.
// Run after `./build.sh web` (or test), from the source tree:
//   node bench/web_words.mjs [COUNT]

import { createRequire } from 'node:module';
import { performance } from 'node:perf_hooks';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const web = fileURLToPath(new URL('../web/', import.meta.url));
const build = process.env.LQ_BUILD ?? fileURLToPath(new URL('../build', import.meta.url));
const count = Number(process.argv[2] ?? 1_000_000);

// The tools come from the web edition's pinned npm dependencies.
const fromWeb = (name) => import(pathToFileURL(createRequire(web).resolve(name)).href);
const { uniformDigits } = await import(`${web}tools/numbers.mjs`);
const { serve } = await import(`${web}tools/serve.mjs`);
const { launch } = await import(`${web}tools/chromium.mjs`);
const lq = await import(`${build}/web/package/index.js`);
const { toCardinal } = await fromWeb('n2words/en-US');
const { ToWords } = await fromWeb('to-words');

const numbers = uniformDigits(count, 22);

// Two ways of using the words, timed apart because they cost differently:
// "read", each result read once and dropped (as when it is written out), the
// numbers taken a thousand at a time; and "kept", every result held in one
// array. A string built by concatenation, as the JavaScript libraries build
// theirs, is cheap to make but dear to keep.
function read(convert) {
    let sum = 0;
    for (let begin = 0; begin < numbers.length; begin += 1000) {
        for (const text of convert(numbers.slice(begin, begin + 1000))) {
            sum += text.charCodeAt(text.length >> 1);
        }
    }
    return sum;
}

function kept(convert) {
    const all = convert(numbers);
    if (all.length !== numbers.length) {
        throw new Error('a result is missing');
    }
    return all;
}

// The best of three timed runs after a warm-up, in numbers per second.
function rate(use, convert) {
    convert(numbers.slice(0, 10_000));
    let best = Infinity;
    for (let run = 0; run < 3; run++) {
        const start = performance.now();
        use(convert);
        best = Math.min(best, (performance.now() - start) / 1000);
    }
    return numbers.length / best;
}

const eachOf = (one) => (list) => list.map((n) => one(n));
const toWords = new ToWords({ localeCode: 'en-US' });
const converters = [
    ['lexiquanta words(), one call per number', eachOf((n) => lq.words(n))],
    ['lexiquanta wordsMany(), many numbers per call', (list) => lq.wordsMany(list)],
    ['n2words 4.0 toCardinal (en-US)', eachOf(toCardinal)],
    ['to-words 5.7 convert (en-US)', eachOf((n) => toWords.convert(n))],
];
const rows = converters.map(([name, convert]) => [name, rate(read, convert), rate(kept, convert)]);
const [, n2wordsRead, n2wordsKept] = rows[2];
const figure = (perSecond, n2words) =>
    `${(perSecond / 1e6).toFixed(2)} M | ${(perSecond / n2words).toFixed(1)}`;
console.log(
    `Words per second in Node.js ${process.version}, ${count.toLocaleString('en-US')} integers of 1-15 digits`,
);
console.log('| conversion | read | × n2words | kept | × n2words |');
console.log('| --- | ---: | ---: | ---: | ---: |');
for (const [name, readRate, keptRate] of rows) {
    console.log(
        `| ${name} | ${figure(readRate, n2wordsRead)} | ${figure(keptRate, n2wordsKept)} |`,
    );
}

// The module alone: the words written into its output buffer, no string made.
const { load } = await import(`${build}/web/package/wasm.js`);
const wasm = await load();
const english = lq.languages().indexOf('English (US)');
const neuter = 2; // the gender list's index, as words() takes it
const moduleRate = rate(
    (convert) => convert(numbers),
    (list) => {
        for (let begin = 0; begin < list.length; begin += 4096) {
            const part = list.slice(begin, begin + 4096);
            wasm.inputNumbers(part.length).set(part);
            wasm.fn.lq_words_values(part.length, english, neuter);
        }
    },
);
console.log(`\nThe module alone, no string made: ${(moduleRate / 1e6).toFixed(2)} M numbers/s`);

// The page, cold, from the local static server.
const server = await serve(`${build}/web/app`);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
const ready = [];
const loaded = new Map();
for (let load = 0; load < 7; load++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    if (load === 0) {
        page.on('response', async (response) => {
            if (response.ok()) {
                loaded.set(new URL(response.url()).pathname, await response.buffer());
            }
        });
    }
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('lexiquanta-ready').length > 0);
    ready.push(
        await page.evaluate(() => performance.getEntriesByName('lexiquanta-ready')[0].startTime),
    );
    await context.close();
}
await browser.close();
server.close();
ready.sort((a, b) => a - b);

console.log('\nThe page in headless Chromium');
console.log('| file | bytes | gzipped |');
console.log('| --- | ---: | ---: |');
let total = 0;
let totalGzipped = 0;
for (const [path, bytes] of [...loaded].sort()) {
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    total += bytes.length;
    totalGzipped += gzipped;
    console.log(
        `| ${path} | ${bytes.length.toLocaleString('en-US')} | ${gzipped.toLocaleString('en-US')} |`,
    );
}
console.log(`| all | ${total.toLocaleString('en-US')} | ${totalGzipped.toLocaleString('en-US')} |`);
console.log(
    `\nNavigation to a usable input field: median ${ready[3].toFixed(0)} ms (fastest ${ready[0].toFixed(0)}, slowest ${ready[6].toFixed(0)}) of 7 cold loads`,
);
