// Takes the README's pictures of the page from the built page in build/web:
// on a desktop with the tape open, and on a phone 360 pixels wide.
//
// node tests/web/readme-pictures.mjs   writes docs/web-desktop.png, docs/web-phone.png

import path from 'node:path';
import { browser, click, open, repository, serve } from './harness.mjs';

const server = await serve();
const chromium = await browser();
try {
    const desktop = await open(chromium.browser, server.url, { language: 'de-DE', width: 680, height: 300 });
    await desktop.click('#tape1');
    await desktop.click('#cleartape');
    for (const key of ['1', '2', 'separator', '3', '0', 'plus', '0', 'separator', '5', '0', 'equals',
                       'clear', '5', '0', '0', 'dmtoeuro', '1', '0', '0', '0', 'eurotodm'])
        await click(desktop, key);
    await desktop.screenshot({ path: path.join(repository, 'docs', 'web-desktop.png') });
    const phone = await open(chromium.browser, server.url, { language: 'en-US', width: 360, height: 640, scale: 2 });
    for (const key of ['1', '9', '9', '9', 'separator', '9', '5', 'eurotodm'])
        await click(phone, key);
    await phone.screenshot({ path: path.join(repository, 'docs', 'web-phone.png') });
} finally {
    await chromium.close();
    await server.stop();
}
