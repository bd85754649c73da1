// The page's size and how soon it paints, from the built page in build/web
// served on this machine, in headless Chromium: each load in a fresh
// browser context, so that nothing is kept from the load before (no HTTP
// cache, no service worker).
//
// scripts/web --build-only && node bench/page_bench.mjs [LOADS]

import fs from 'node:fs';
import path from 'node:path';
import { browser, pagefolder, serve } from '../tests/web/harness.mjs';

const loads = Number(process.argv[2] ?? 15);
const kinds = { '.wasm': 'WebAssembly', '.js': 'JavaScript', '.woff2': 'fonts' };
const bytes = {};
for (const name of fs.readdirSync(pagefolder)) {
    const kind = kinds[path.extname(name)] ?? 'other (HTML, CSS, pictures, texts, manifest)';
    bytes[kind] = (bytes[kind] ?? 0) + fs.statSync(path.join(pagefolder, name)).size;
}
for (const [kind, size] of Object.entries(bytes))
    console.log(`${kind.padEnd(48)} ${String(size).padStart(8)} bytes`);
console.log(`${'in all'.padEnd(48)} ${String(Object.values(bytes).reduce((a, b) => a + b)).padStart(8)} bytes`);

const server = await serve();
const chromium = await browser();
const times = { 'first paint': [], 'first contentful paint': [], 'key pad ready': [] };
try {
    for (let i = 0; i < loads; ++i) {
        const context = await chromium.browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(server.url);
        await page.waitForSelector('body.ready');
        await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
        const measured = await page.evaluate(() => {
            const paint = Object.fromEntries(performance.getEntriesByType('paint').map((e) => [e.name, e.startTime]));
            return [paint['first-paint'], paint['first-contentful-paint'], performance.getEntriesByName('kalvex-ready')[0].startTime];
        });
        Object.values(times).forEach((list, k) => list.push(measured[k]));
        await context.close();
    }
} finally {
    await chromium.close();
    await server.stop();
}
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
for (const [name, list] of Object.entries(times))
    console.log(`${name.padEnd(24)} median ${median(list).toFixed(1)} ms, min ${Math.min(...list).toFixed(1)} ms, max ${Math.max(...list).toFixed(1)} ms over ${loads} cold loads`);
console.log('reproduce: scripts/web --build-only && node bench/page_bench.mjs');
