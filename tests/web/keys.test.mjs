// Clicks and typed keys through the real page: a table of short sequences,
// and sessions of the independent model's sample, caption by caption.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { caption, click, open, pagesession, repository } from './harness.mjs';

const run = pagesession();

// Key names of the sessions as the page's keys and the keyboard's keys.
const buttons = {
    sep: 'separator', '+': 'plus', '-': 'minus', '*': 'times', '/': 'dividedby', '=': 'equals', '%': 'percent',
    sqrt: 'squareroot', '+/-': 'changesign', CL: 'clear', CE: 'clearentry', back: 'backspace', MC: 'memoryclear',
    MR: 'memoryrecall', MS: 'memorystore', 'M+': 'memoryadd', 'DM=>EURO': 'dmtoeuro', 'EURO=>DM': 'eurotodm',
    round2: 'roundcents', round0: 'roundwhole',
};
const keys = {
    plus: '+', minus: '-', asterisk: '*', slash: '/', equal: '=', Return: 'Enter', Escape: 'Escape',
    BackSpace: 'Backspace', period: '.', comma: ',', at: '@', percent: '%', space: ' ', numbersign: '#',
    Tab: 'Tab', Delete: 'Delete',
};

async function act(page, action) {
    if (action.startsWith('key:')) {
        const name = action.slice(4);
        await page.keyboard.press(keys[name] ?? name);
    } else {
        await click(page, buttons[action] ?? action);
    }
}

// The failure's box, if one came up: its text, then closed with OK.
async function box(page) {
    const text = await page.evaluate(() => {
        const dialog = document.getElementById('failurebox');
        return dialog.open ? document.getElementById('failuretext').textContent : null;
    });
    if (text !== null)
        await page.click('#failureok');
    return text;
}

test('sequences of clicks and keys show what the desktop shows', async () => {
    const rows = [
        // language, actions, caption after
        ['en-US', [], '0 '],
        ['en-US', ['7', '+', '1', '2', 'key:period', '5', 'key:Return'], '19.5 '],
        ['de-DE', ['7', '+', '1', '2', 'key:comma', '5', '='], '19,5 '],
        ['de-DE', ['key:1', 'key:period', 'key:5'], '1,5 '],
        ['en-US', ['1', '0', '0', 'DM=>EURO'], '51.13 '],
        ['de-DE', ['1', '0', '0', 'EURO=>DM'], '195,58 '],
        ['en-US', ['1', 'key:slash', '0', 'key:equal'], 'error '],
        ['en-US', ['2', 'sqrt'], '1.4142135623731 '],
        ['en-US', ['9', 'key:at'], '3 '],
        ['en-US', ['1', '2', '3', 'key:Delete'], '0 '],
        ['en-US', ['1', '2', '3', 'key:BackSpace'], '12 '],
        ['en-US', ['1', '+', '2', 'key:Escape'], '0 '],
        ['en-US', ['5', 'key:a', 'key:space', 'key:Tab', 'key:x'], '5 '],
        ['en-US', ['5', 'MS', 'CL', 'MR', 'M+', 'MR'], '10 '],
        ['en-US', ['1', 'key:0', '+', 'key:5', 'key:percent'], '0.5 '],
        ['de-DE', ['1', 'sep', '0', '0', '5', 'round2'], '1,01 '],
        ['de-DE', ['2', 'sep', '5', 'round0'], '3 '],
        ['en-US', ['2', '+', '3', '=', '='], '8 '],
    ];
    for (const [language, actions, expected] of rows) {
        const page = await open(run.chromium.browser, run.server.url, { language });
        for (const action of actions)
            await act(page, action);
        assert.equal(await caption(page), expected, `${language}: ${actions.join(' ')}`);
        await page.close();
    }
});

test('memory recall is disabled with an empty memory and then takes no click', async () => {
    const page = await open(run.chromium.browser, run.server.url);
    for (const action of ['7', 'MC'])
        await act(page, action);
    const mr = '#panel2 button[data-key="memoryrecall"]';
    assert.equal(await page.$eval(mr, (b) => b.getAttribute('aria-disabled')), 'true');
    await click(page, 'memoryrecall');
    assert.equal(await caption(page), '7 ');
    await act(page, 'MS');
    assert.equal(await page.$eval(mr, (b) => b.getAttribute('aria-disabled')), 'false');
    await page.close();
});

test('a failure no operation catches comes up as a box, and the calculator goes on', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'de-DE' });
    await act(page, 'MR');
    await act(page, '+/-');
    assert.equal(await box(page), "'' ist kein gültiger Fließkommawert.");
    await act(page, 'CE');
    assert.equal(await caption(page), '0 ');
    await page.close();
    const english = await open(run.chromium.browser, run.server.url, { language: 'en-GB' });
    await act(english, 'MR');
    await act(english, '+/-');
    assert.equal(await box(english), "'' is not a valid floating-point value.");
    await english.close();
});

// A browser language that the page has no texts for shows the program's
// own texts, as the desktop does in the C locale, and a country that had
// none of the euro's currencies converts DM: what the sessions expect.
test('sessions of the independent model, caption by caption', async () => {
    const lines = fs.readFileSync(path.join(repository, 'tests', 'core', 'calculator', 'calc-sessions-sample.jsonl'), 'utf8')
        .split('\n').filter(Boolean).map((line) => JSON.parse(line));
    const chosen = [...lines.slice(0, 12), ...lines.filter((s) => s.boxes.some(Boolean)).slice(0, 4)];
    for (const session of chosen) {
        const page = await open(run.chromium.browser, run.server.url, { language: session.sep === ',' ? 'pt-BR' : 'ja-JP' });
        for (const [step, action] of session.actions.entries()) {
            await act(page, action);
            const where = `${session.actions.slice(0, step + 1).join(' ')}`;
            assert.equal(await box(page), session.boxes[step], where);
            assert.equal(await caption(page), session.captions[step], where);
            const disabled = await page.$eval('#panel2 button[data-key="memoryrecall"]', (b) => b.getAttribute('aria-disabled'));
            assert.equal(disabled === 'false', session.mr_enabled[step], where);
        }
        await page.close();
    }
});

test('the about box opens on its mnemonic, ignores Escape and the calculator\'s keys, and closes on Enter or Space', async () => {
    for (const [language, letter, closing] of [['en-US', 'KeyA', 'Enter'], ['de-DE', 'KeyB', 'Space']]) {
        const page = await open(run.chromium.browser, run.server.url, { language });
        await page.keyboard.down('Alt');
        await page.keyboard.press(letter);
        await page.keyboard.up('Alt');
        const isopen = () => page.$eval('#fabout', (d) => d.open);
        assert.equal(await isopen(), true, language);
        await page.keyboard.press('Escape');
        await page.keyboard.press('7');
        assert.equal(await isopen(), true, `${language}: Escape`);
        await page.keyboard.press(closing);
        assert.equal(await isopen(), false, `${language}: ${closing}`);
        assert.equal(await caption(page), '0 ');
        await page.keyboard.press('7');
        assert.equal(await caption(page), '7 ');
        await page.close();
    }
});

test('a changed browser language changes the texts, and the separator from then on', async () => {
    const page = await open(run.chromium.browser, run.server.url, { language: 'en-US' });
    for (const action of ['1', 'key:period', '5'])
        await act(page, action);
    await page.evaluate(() => {
        Object.defineProperty(navigator, 'languages', { get: () => ['de-DE'] });
        Object.defineProperty(navigator, 'language', { get: () => 'de-DE' });
        window.dispatchEvent(new Event('languagechange'));
    });
    assert.equal(await page.$eval('#panel2 button[data-key="memoryclear"]', (b) => b.getAttribute('aria-label')), 'Speicher löschen');
    assert.equal(await page.$eval('#copy1', (b) => b.textContent), 'Kopieren');
    assert.equal(await caption(page), '1.5 ');
    for (const action of ['CL', '2', 'key:period', '5', '+', '1', '='])
        await act(page, action);
    assert.equal(await caption(page), '3,5 ');
    await page.close();
});

test('Delete clears the entry with any modifier held', async () => {
    const page = await open(run.chromium.browser, run.server.url);
    for (const modifier of ['Shift', 'Control', 'Alt']) {
        await act(page, '4');
        await act(page, '2');
        await page.keyboard.down(modifier);
        await page.keyboard.press('Delete');
        await page.keyboard.up(modifier);
        assert.equal(await caption(page), '0 ', `${modifier}+Delete`);
    }
    await page.close();
});

test('currencies: the country\'s by default, chosen in the dialog, kept for the next visit', async () => {
    const defaults = [['en-US', 'DM => EURO'], ['de-DE', 'DM => EURO'], ['de-AT', 'ATS => EURO'], ['bg-BG', 'BGN => EURO']];
    for (const [language, face] of defaults) {
        const context = await run.chromium.browser.createBrowserContext();
        const page = await open(context, run.server.url, { language });
        assert.equal(await page.$eval('#panel2 button[data-key="dmtoeuro"]', (b) => b.textContent), face, language);
        await context.close();
    }
    const context = await run.chromium.browser.createBrowserContext();
    const page = await open(context, run.server.url, { language: 'de-DE' });
    const choose = async (code, roundsup = false) => {
        await page.click('#currency1');
        await page.select('#currencylist', code);
        if (roundsup)
            await page.click('#roundsup');
        await page.click('#currencyok');
    };
    const rows = [
        // currency, lev rounded up, keys, caption
        ['ITL', false, ['1', '0', '0', '0', 'dmtoeuro'], '0,52 '],
        ['ITL', false, ['1', '0', '0', 'eurotodm'], '193627 '],
        ['ATS', false, ['1', '0', '0', 'dmtoeuro'], '7,27 '],
        ['BGN', false, ['2', '0', '0', '0', 'dmtoeuro'], '1022,58 '],
        ['BGN', true, ['2', '0', '0', '0', 'dmtoeuro'], '1022,59 '],
        ['DEM', false, ['1', '0', '0', 'dmtoeuro'], '51,13 '],
    ];
    for (const [code, roundsup, keys, expected] of rows) {
        await choose(code, roundsup);
        await act(page, 'CL');
        for (const key of keys)
            await click(page, key);
        assert.equal(await caption(page), expected, `${code}${roundsup ? ' rounded up' : ''}: ${keys.join(' ')}`);
    }
    assert.equal(await page.$eval('#panel2 button[data-key="eurotodm"]', (b) => b.getAttribute('aria-label')), 'Euro in DM');
    await choose('ATS');
    // The title as written; the browser's tab shows its blanks collapsed.
    assert.equal(await page.$eval('title', (t) => t.textContent), 'Kalvex  EURO-ATS    Freeware');
    assert.equal(await page.$eval('#panel2 button[data-key="dmtoeuro"]', (b) => b.getAttribute('aria-label')),
                 'Österreichischer Schilling in Euro');
    await page.reload();
    await page.waitForSelector('body[data-tape="read"]');
    assert.equal(await page.$eval('#panel2 button[data-key="eurotodm"]', (b) => b.textContent), 'EURO => ATS');
    await context.close();
});
