// The web edition's figures, in one run:
//   - words per second of the npm package in Node.js against n2words on the
//     same seeded integers of 1 to 15 digits (uniform in digit count), in
//     English, German, French and Spanish: one words() call per number and
//     wordsMany(), each result read once. The two libraries take turns, run
//     after run, so that a change in the machine's load weighs on both; each
//     figure is the median of the runs, with their range;
//   - the module alone, many numbers per call and no string made;
//   - the page's time from navigation to a usable input field in headless
//     Chromium (the median of several cold loads), and the size of what it
//     loads, gzipped;
//   - the machine's load average before and after.
// Run after `./build.sh web` (or test), from the source tree:
//   node bench/web_words.mjs [COUNT] [RUNS]

import { createRequire } from 'node:module';
import { loadavg } from 'node:os';
import { performance } from 'node:perf_hooks';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

const web = fileURLToPath(new URL('../web/', import.meta.url));
const build = process.env.LQ_BUILD ?? fileURLToPath(new URL('../build', import.meta.url));
const count = Number(process.argv[2] ?? 300_000);
const runs = Math.max(5, Number(process.argv[3] ?? 7));

// The tools come from the web edition's pinned npm dependencies.
const fromWeb = (name) => import(pathToFileURL(createRequire(web).resolve(name)).href);
const { uniformDigits } = await import(`${web}tools/numbers.mjs`);
const { serve } = await import(`${web}tools/serve.mjs`);
const { launch } = await import(`${web}tools/chromium.mjs`);
const lq = await import(`${build}/web/package/index.js`);

const load = () =>
    loadavg()
        .map((l) => l.toFixed(2))
        .join(', ');
const loadBefore = load();
const numbers = uniformDigits(count, 22);

// Numbers per second of one pass of `convert` over the numbers, each result
// read once (one character of it, as when it is written out).
function perCall(convert) {
    const start = performance.now();
    let sum = 0;
    for (let i = 0; i < numbers.length; i++) {
        const text = convert(numbers[i]);
        sum += text.charCodeAt(text.length >> 1);
    }
    const rate = numbers.length / ((performance.now() - start) / 1000);
    return sum > 0 ? rate : 0;
}

// The same for a function of many numbers, given a thousand at a time.
function perBlock(convert) {
    const start = performance.now();
    let sum = 0;
    for (let begin = 0; begin < numbers.length; begin += 1000) {
        for (const text of convert(numbers.slice(begin, begin + 1000))) {
            sum += text.charCodeAt(text.length >> 1);
        }
    }
    const rate = numbers.length / ((performance.now() - start) / 1000);
    return sum > 0 ? rate : 0;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const millions = (rate) => (rate / 1e6).toFixed(2);
// "median (lowest-highest)".
const spread = (values, show) =>
    `${show(median(values))} (${show(Math.min(...values))}–${show(Math.max(...values))})`;

const languages = [
    ['English (US)', 'en-US'],
    ['German', 'de-DE'],
    ['French', 'fr-FR'],
    ['Spanish', 'es-ES'],
];
const rows = [];
for (const [language, locale] of languages) {
    const { toCardinal } = await fromWeb(`n2words/${locale}`);
    const options = { language };
    const contenders = {
        words: () => perCall((n) => lq.words(n, options)),
        wordsMany: () => perBlock((list) => lq.wordsMany(list, options)),
        n2words: () => perCall(toCardinal),
    };
    // A warm-up pass each, then the runs, the three in turn.
    for (const run of Object.values(contenders)) {
        run();
    }
    const rates = { words: [], wordsMany: [], n2words: [] };
    for (let i = 0; i < runs; i++) {
        for (const [name, run] of Object.entries(contenders)) {
            rates[name].push(run());
        }
    }
    const ratio = (name) => rates[name].map((rate, i) => rate / rates.n2words[i]);
    rows.push([language, rates, ratio('words'), ratio('wordsMany')]);
}

console.log(
    `Words per second in Node.js ${process.version}, ${count.toLocaleString('en-US')} integers of 1-15 digits, median (range) of ${runs} runs`,
);
console.log(
    '| language | `words()` M/s | × n2words | `wordsMany()` M/s | × n2words | n2words 4.0 M/s |',
);
console.log('| --- | ---: | ---: | ---: | ---: | ---: |');
const times = (x) => x.toFixed(1);
for (const [language, rates, words, many] of rows) {
    console.log(
        `| ${language} | ${spread(rates.words, millions)} | ${spread(words, times)} | ${spread(rates.wordsMany, millions)} | ${spread(many, times)} | ${spread(rates.n2words, millions)} |`,
    );
}

// The module alone: the words written into its output buffer, no string made.
const { createLexiquanta } = await import(`${build}/web/package/api.js`);
const { Wasm, moduleFromBase64 } = await import(`${build}/web/package/wasm.js`);
const { base64 } = await import(`${build}/web/package/wasm-inline.js`);
const wasm = Wasm.instantiate(moduleFromBase64(base64));
const english = createLexiquanta(moduleFromBase64(base64)).languages().indexOf('English (US)');
const moduleRates = [];
for (let run = 0; run < runs; run++) {
    const start = performance.now();
    for (let begin = 0; begin < numbers.length; begin += 4096) {
        const part = numbers.slice(begin, begin + 4096);
        wasm.inputNumbers(part.length).set(part);
        wasm.fn.lq_words_values(part.length, english, 2);
    }
    moduleRates.push(numbers.length / ((performance.now() - start) / 1000));
}
console.log(
    `\nThe module alone, English, no string made: ${spread(moduleRates, millions)} M numbers/s`,
);

// The page, cold, from the local static server.
const server = await serve(`${build}/web/app`);
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch();
const ready = [];
const loaded = new Map();
for (let cold = 0; cold < 7; cold++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    if (cold === 0) {
        page.on('response', async (response) => {
            if (response.ok() && response.request().method() === 'GET') {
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

// The package as an app bundles it: the inlined module, gzipped.
const inline = gzipSync(Buffer.from(base64), { level: 9 }).length;
console.log(
    `The npm package's module, inlined in base64: ${inline.toLocaleString('en-US')} bytes gzipped`,
);
console.log(`\nLoad average (1, 5, 15 min): ${loadBefore} before, ${load()} after`);
