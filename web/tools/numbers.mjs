// Seeded numbers for the tests and the benchmark, the same on every run.

/** A generator of 32-bit values (mulberry32), seeded. */
export function random32(seed) {
    let a = seed >>> 0;
    return () => {
        a = (a + 0x6d2b79f5) >>> 0;
        let t = a;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return (t ^ (t >>> 14)) >>> 0;
    };
}

/**
 * `count` integers whose number of digits is uniform from 1 to 15, and
 * uniform among the numbers of that many digits.
 */
export function uniformDigits(count, seed) {
    const next = random32(seed);
    const unit = () => (next() * 2 ** 21 + (next() >>> 11)) / 2 ** 53; // [0, 1), 53 bits
    const numbers = new Array(count);
    for (let i = 0; i < count; i++) {
        const digits = 1 + (next() % 15);
        const low = digits === 1 ? 0 : 10 ** (digits - 1);
        numbers[i] = low + Math.floor(unit() * (10 ** digits - low));
    }
    return numbers;
}
