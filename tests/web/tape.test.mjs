// The tape kept in the browser: its entries come back after a reload,
// Clear tape and Undo clear hold across it too, and the copied tape is the
// desktop's text.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, open, pagesession, ready } from './harness.mjs';

const run = pagesession({ clipboard: true });

const shown = (page) => page.$$eval('#tapelist option', (rows) => rows.flatMap(
    (r) => (r.classList.contains('startsgroup') ? ['---', r.textContent] : [r.textContent])));
async function keys(page, ...names) {
    for (const name of names)
        await click(page, name);
}
async function reload(page) {
    await page.reload();
    await ready(page);
    await page.click('#tape1');
}
// Waits until the store holds that many entries (the empty lines before a
// group aside): it writes after each entry without holding the page up.
const stored = (page, count) => page.waitForFunction((n) => new Promise((resolve) => {
    const opening = indexedDB.open('kalvex');
    opening.onsuccess = () => {
        const r = opening.result.transaction('tape').objectStore('tape').getAll();
        r.onsuccess = () => resolve(r.result.filter((line) => line !== '').length === n);
    };
}), {}, count);

test('the tape keeps every calculation across a reload, with the line after a clear all', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'de-DE' });
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyT');
    await page.keyboard.up('Control');
    await keys(page, '1', '2', 'separator', '3', 'plus', '0', 'separator', '5', 'equals');
    await keys(page, 'clear', '1', '0', '0', 'dmtoeuro', '1', 'dividedby', '0', 'equals');
    const expected = ['12,3 + 0,5 = 12,8', '---', '100 DM = 51,13 EUR', '1 ÷ 0 = error'];
    assert.deepEqual(await shown(page), expected);
    await stored(page, 3);
    await reload(page);
    assert.deepEqual(await shown(page), expected);
    await page.close();
});

test('Clear tape and Undo clear hold across a reload; Copy tape copies the text', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'en-US' });
    await page.click('#tape1');
    await page.click('#cleartape');
    await keys(page, '2', 'plus', '2', 'equals');
    await stored(page, 1);
    await page.click('#cleartape');
    assert.deepEqual(await shown(page), []);
    assert.equal(await page.$eval('#cleartape', (b) => b.textContent), 'Undo clear');
    await stored(page, 0);
    await reload(page);
    assert.deepEqual(await shown(page), []);
    await keys(page, '3', 'squareroot');
    await page.click('#cleartape');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyZ');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.querySelectorAll('#tapelist option').length === 1);
    assert.deepEqual(await shown(page), ['√ 3 = 1.73205080756888']);
    await stored(page, 1);
    await reload(page);
    assert.deepEqual(await shown(page), ['√ 3 = 1.73205080756888']);
    await page.click('#copytape');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t === '√ 3 =\t1.73205080756888\t\n'));
    await page.close();
});

test('an entry chosen in the list comes back onto the display', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'en-US' });
    await page.click('#tape1');
    await page.click('#cleartape');
    await keys(page, '6', 'times', '7', 'equals', 'clear');
    await page.click('#tapelist option');
    await page.click('#tapelist option', { clickCount: 2 });
    assert.equal(await page.$eval('#caption', (c) => c.textContent), '42 ');
    await page.close();
});

test('Clear tape and Undo clear in one tab keep what another tab put on the tape', async () => {
    const context = await run.chromium.browser.createBrowserContext();
    const a = await open(context, run.server.url, { language: 'en-US' });
    const b = await open(context, run.server.url, { language: 'en-US' });
    // A tab in the background paints nothing: each comes to the front to be used.
    await a.bringToFront();
    await keys(a, '1', 'plus', '1', 'equals');
    await stored(a, 1);
    await b.bringToFront();
    await keys(b, '2', 'plus', '2', 'equals', '3', 'plus', '3', 'equals');
    await stored(b, 3);
    await a.bringToFront();
    await a.click('#tape1');
    await a.click('#cleartape');
    await stored(a, 0);
    await b.bringToFront();
    await keys(b, '4', 'plus', '4', 'equals');
    await stored(b, 1);
    await a.bringToFront();
    await a.click('#cleartape');
    await stored(a, 4);
    await reload(a);
    assert.deepEqual(await shown(a), ['1 + 1 = 2', '---', '2 + 2 = 4', '3 + 3 = 6', '4 + 4 = 8']);
    const lines = await a.evaluate(() => new Promise((resolve) => {
        const opening = indexedDB.open('kalvex');
        opening.onsuccess = () => {
            const r = opening.result.transaction('tape').objectStore('tape').getAll();
            // Each line starts with the time the entry was made.
            r.onsuccess = () => resolve(r.result.filter((line) => line !== '').map((line) => line.replace(/^[^\t]*\t/, '')));
        };
    }));
    assert.deepEqual(lines, ['1 + 1\t=\t2\t\t', '2 + 2\t=\t4\t\t', '3 + 3\t=\t6\t\t', '4 + 4\t=\t8\t\t']);
    await context.close();
});
