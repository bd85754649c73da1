// What a screen reader gets from the page, read from Chromium's
// accessibility tree: thirty buttons with their names, one live region at
// a time saying each number the display shows, once.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { click, heard, listen, open, pagesession } from './harness.mjs';

const run = pagesession();

async function tree(page) {
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes.filter((node) => !node.ignored);
}
const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;

test('every key is a button with its name, in German and English, after the menu entries', async () => {
    const english = ['clear memory', '7', '8', '9', 'divided by', 'square root', 'DM to euro', 'memory recall', '4', '5',
                     '6', 'times', 'percent', 'euro to DM', 'store in memory', '1', '2', '3', 'minus', 'clear',
                     'backspace', 'equals', 'add to memory', '0', 'decimal separator', 'change sign', 'plus',
                     'clear entry', 'round to cents', 'round to whole number'];
    for (const [language, menu] of [['en-US', ['Copy', 'Paste', 'Tape', 'Currency', 'About']],
                                    ['de-DE', ['Kopieren', 'Einfügen', 'Rechenstreifen', 'Währung', 'Über']]]) {
        const page = await open(run.chromium.browser, run.server.url, { language });
        const buttons = (await tree(page)).filter((node) => node.role.value === 'button').map((node) => node.name.value);
        assert.equal(buttons.length, 35, buttons.join(', '));
        assert.deepEqual(buttons.slice(0, 5), menu);
        const keys = buttons.slice(5);
        if (language === 'en-US')
            assert.deepEqual(buttons, [...menu, ...english]);
        else
            assert.ok(keys.includes('Speicher löschen') && keys.every((name, i) => name !== '' && (english[i].length === 1) === (name.length === 1)),
                      keys.join(', '));
        const hints = await page.$$eval('#panel2 button[title]', (b) => b.map((button) => button.title));
        assert.equal(hints.length, 9);
        await page.close();
    }
});

test('each number shown is said once, a repeated equal number and the error state too', async () => {
    const rows = [
        ['de-DE', ['7', 'plus', '1', '2', 'separator', '5', 'equals'], ['7', '1', '12', '12,', '12,5', '19,5']],
        ['en-US', ['3', 'separator', '7', 'plus', '0', 'equals', 'equals'], ['3', '3.', '3.7', '0', '3.7', '3.7']],
        ['en-US', ['1', 'dividedby', '0', 'equals'], ['1', '0', 'error']],
        ['en-US', ['5', 'clearentry', 'clearentry'], ['5', '0', '0']],
    ];
    for (const [language, keys, said] of rows) {
        const page = await open(run.chromium.browser, run.server.url, { language });
        await listen(page);
        for (const key of keys)
            await click(page, key);
        assert.deepEqual(await heard(page), said, `${language}: ${keys.join(' ')}`);
        const live = (await tree(page)).filter((node) => property(node, 'live') === 'polite' && property(node, 'atomic'));
        assert.ok(live.length >= 1);
        assert.deepEqual(live.map((node) => node.name?.value ?? '').filter(Boolean).length <= 2, true);
        await page.close();
    }
});

test('the display is read as its number and "display"', async () => {
    const page = await open(run.chromium.browser, run.server.url);
    for (const key of ['5', '0', '0'])
        await click(page, key);
    const display = (await tree(page)).find((node) => node.name?.value?.endsWith('display'));
    assert.equal(display?.name.value, '500 display');
    await page.close();
});

test('the tape\'s entries are read with their signs as words', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'de-DE' });
    await page.click('#tape1');
    await page.click('#cleartape');
    for (const key of ['8', 'dividedby', '2', 'equals', 'squareroot'])
        await click(page, key);
    const entries = (await tree(page)).filter((node) => node.role.value === 'option').map((node) => node.name.value);
    assert.deepEqual(entries, ['8 geteilt durch 2 gleich 4', 'Wurzel aus 4 gleich 2']);
    await page.close();
});
