// Copy and paste through the browser's real clipboard: Ctrl+C puts the
// display's caption there, Ctrl+V and Shift+Insert take an amount by the
// desktop's paste rules, and anything else changes nothing.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { caption, click, heard, listen, open, pagesession } from './harness.mjs';

const run = pagesession({ clipboard: true });

const writeclipboard = (page, text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);
const readclipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

async function pastekeys(page, shiftinsert) {
    if (shiftinsert) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Insert', { commands: ['paste'] });
        await page.keyboard.up('Shift');
    } else {
        await page.keyboard.down('Control');
        await page.keyboard.press('KeyV', { commands: ['paste'] });
        await page.keyboard.up('Control');
    }
}

test('a pasted amount shows as if typed; any other text beeps and changes nothing', async () => {
    const rows = [
        // language, clipboard, caption after (before it: 7)
        ['de-DE', '1.234,56 €', '1234,56 '],
        ['de-DE', 'DM 500', '500 '],
        ['de-DE', '-12,30', '-12,30 '],
        ['de-DE', '1.000,- DM', '1000 '],
        ['de-DE', ' 12,5\t\n', '12,5 '],
        ['en-US', '1,234.56 EUR', '1234.56 '],
        ['en-US', "1'000.50", '1000.50 '],
        ['de-DE', 'zwölf', '7 '],
        ['de-DE', '1E5', '7 '],
        ['de-DE', '12 + 3', '7 '],
        ['de-DE', '123456789012345', '7 '],
        ['de-DE', '', '7 '],
        ['de-DE', `12${' '.repeat(4094)}`, '12 '],
        ['de-DE', `12${' '.repeat(4095)}`, '7 '], // over 4 KiB, as the desktop refuses it
    ];
    for (const [language, text, expected] of rows) {
        for (const shiftinsert of [false, true]) {
            const page = await open(run.chromium.browser, run.server.url, { language });
            await page.evaluate(() => {
                window.beeps = 0;
                const start = OscillatorNode.prototype.start;
                OscillatorNode.prototype.start = function (...when) {
                    ++window.beeps;
                    return start.apply(this, when);
                };
            });
            await click(page, '7');
            await writeclipboard(page, text);
            await pastekeys(page, shiftinsert);
            const where = `${language} ${JSON.stringify(text)}${shiftinsert ? ' (Shift+Insert)' : ''}`;
            assert.equal(await caption(page), expected, where);
            assert.equal(await page.evaluate(() => window.beeps), expected === '7 ' ? 1 : 0, `${where}: beeps`);
            await page.close();
        }
    }
});

test('the pasted amount is spoken, and the calculation goes on from it', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'de-DE' });
    await listen(page);
    await writeclipboard(page, '100 DM');
    await pastekeys(page, false);
    await click(page, 'dmtoeuro');
    assert.equal(await caption(page), '51,13 ');
    assert.deepEqual(await heard(page), ['100', '51,13']);
    await page.close();
});

test('Ctrl+C and the Copy entry copy the caption with its blank; the error state as "error "', async () => {
    const page = await open(run.chromium.browser, run.server.url);
    await writeclipboard(page, 'before');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t === '0 '));
    for (const key of ['1', 'dividedby', '0', 'equals'])
        await click(page, key);
    await page.click('#copy1');
    await page.waitForFunction(() => navigator.clipboard.readText().then((t) => t === 'error '));
    assert.equal(await readclipboard(page), 'error ');
    await page.close();
});
