// The page on a phone 360 pixels wide at twice the pixel density, against a
// kept picture of it: the whole window fits, no zoom, every key in place.
// KALVEX_NEW_REFERENCE=1 keeps the picture taken as the new reference.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { click, open, pagesession } from './harness.mjs';

const reference = path.join(path.dirname(fileURLToPath(import.meta.url)), 'reference', 'phone-360.png');

const run = pagesession();

// The share of pixels that differ by more than a faint shade, compared in
// the browser's own decoder, on a blank page of no origin's rules.
async function difference(a, b) {
    const page = await run.chromium.browser.newPage();
    const share = await page.evaluate(async (first, second) => {
        const load = async (data) => {
            const image = new Image();
            image.src = `data:image/png;base64,${data}`;
            await image.decode();
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return context.getImageData(0, 0, image.width, image.height);
        };
        const [x, y] = [await load(first), await load(second)];
        if (x.width !== y.width || x.height !== y.height)
            return 1;
        let differing = 0;
        for (let i = 0; i < x.data.length; i += 4)
            if (Math.max(...[0, 1, 2].map((c) => Math.abs(x.data[i + c] - y.data[i + c]))) > 12)
                ++differing;
        return differing / (x.width * x.height);
    }, a.toString('base64'), b.toString('base64'));
    await page.close();
    return share;
}

test('a phone-sized screen shows the window as the kept picture does', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'de-DE', width: 360, height: 740, scale: 2 });
    for (const key of ['1', '0', '0', 'dmtoeuro'])
        await click(page, key);
    const fits = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth);
    assert.ok(fits, 'the page is wider than the screen');
    const sizes = await page.$$eval('#panel2 button', (keys) => keys.map((k) => {
        const { width, height, right } = k.getBoundingClientRect();
        return { width, height, right };
    }));
    assert.ok(sizes.every((r) => r.width >= 24 && r.height >= 44 && r.right <= 360), 'keys too small to touch');
    const taken = Buffer.from(await page.screenshot());
    if (process.env.KALVEX_NEW_REFERENCE === '1')
        fs.writeFileSync(reference, taken);
    const share = await difference(taken, fs.readFileSync(reference));
    if (share > 0.002)
        fs.writeFileSync(path.join(process.env.TMPDIR ?? '/tmp', 'kalvex-phone-360-taken.png'), taken);
    assert.ok(share <= 0.002, `${(share * 100).toFixed(2)} % of the pixels differ from ${reference}`);
    await page.close();
});

// WCAG's contrast of two CSS rgb() colours.
function contrast(a, b) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+/g).slice(0, 3).map((v) => {
            const c = Number(v) / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
}

test('a dark theme keeps every caption and glyph readable, the display lime on black', async () => {
    const page = await open(run.chromium.browser, run.server.url);
    for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        const colours = await page.$$eval('#panel2 button', (keys) => keys.map((key) => {
            const glyph = key.querySelector('.glyph');
            return [getComputedStyle(key).backgroundColor,
                    glyph ? getComputedStyle(glyph).backgroundColor : getComputedStyle(key).color];
        }));
        for (const [face, caption] of colours)
            assert.ok(contrast(face, caption) >= 4.5, `${scheme}: ${caption} on ${face}`);
        const display = await page.$eval('#display1 .inner', (d) => [getComputedStyle(d).backgroundColor, getComputedStyle(d).color]);
        assert.deepEqual(display, ['rgb(0, 0, 0)', 'rgb(0, 255, 0)']);
    }
    await page.close();
});
