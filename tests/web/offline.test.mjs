// Installable and offline: the page asks only its own origin for anything,
// its service worker keeps every file, and with the server gone a reload
// brings the whole calculator back.

import assert from 'node:assert/strict';
import { test } from 'node:test';
import { caption, click, open, pagesession, ready } from './harness.mjs';

const run = pagesession();

test('it installs, no request leaves the origin, and a reload without the server still calculates', async () => {
    const origin = new URL(run.server.url).origin;
    const page = await run.chromium.browser.newPage();
    const requested = [];
    page.on('request', (request) => requested.push(request.url()));
    await page.goto(run.server.url);
    await ready(page);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
            await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve, { once: true }));
    });
    const manifest = await page.evaluate(async () => (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.equal(manifest.display, 'standalone');
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    await session.detach();
    assert.deepEqual(installabilityErrors, [], 'Chromium would not offer to install the page');
    assert.ok(requested.length > 5);
    assert.deepEqual(requested.filter((url) => new URL(url).origin !== origin), []);

    await run.server.stop();
    await page.reload();
    await ready(page);
    for (const key of ['1', '0', '0', 'dmtoeuro'])
        await click(page, key);
    assert.equal(await caption(page), '51.13 ');
    const faces = await page.evaluate(() => [...document.fonts].filter((f) => f.status === 'loaded').map((f) => `${f.family} ${f.weight}`));
    assert.deepEqual(faces.sort(), ['KalvexSans 400', 'KalvexSans 700']);
    await page.close();
});
