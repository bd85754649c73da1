// What every web test needs: the built page served on a local port, and
// Debian's Chromium driven headless, each stopped again by the test.

import { spawn } from 'node:child_process';
import { after, before } from 'node:test';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
export const repository = path.resolve(here, '..', '..');
export const pagefolder = process.env.KALVEX_PAGE_DIR ?? path.join(repository, 'build', 'web');

// Serves the page; resolves to the address once the server prints it.
export function serve() {
    const server = spawn(process.execPath, [path.join(repository, 'web', 'tools', 'serve.mjs'), pagefolder, '0'],
                         { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
        server.stdout.setEncoding('utf8');
        const stop = () => new Promise((done) => {
            if (server.exitCode !== null || server.signalCode !== null)
                return done();
            server.once('exit', () => done());
            server.kill();
        });
        server.stdout.once('data', (line) => resolve({ url: line.trim(), stop }));
        server.once('exit', (code) => reject(new Error(`the page's server ended with ${code}`)));
    });
}

// A headless Chromium of its own profile, so that its tape and kept page
// start empty.
export async function browser() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'kalvex-chromium-'));
    const launched = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--no-first-run', '--no-default-browser-check', '--font-render-hinting=none'],
    });
    return {
        browser: launched,
        close: async () => {
            await launched.close();
            fs.rmSync(profile, { recursive: true, force: true });
        },
    };
}

// The page's server and a browser for the tests of one file: started before
// them, stopped after them. With `clipboard`, the page may read and write the
// real clipboard without asking.
export function pagesession({ clipboard = false } = {}) {
    const session = {};
    before(async () => {
        session.server = await serve();
        session.chromium = await browser();
        if (clipboard)
            await session.chromium.browser.defaultBrowserContext().overridePermissions(
                new URL(session.server.url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    });
    after(async () => {
        await session.chromium?.close();
        session.server?.stop();
    });
    return session;
}

// Opens the page, in a browser or one of its contexts, under a browser
// language, and waits until it has read its tape.
export async function open(browser, url, { language = 'en-US', width = 800, height = 600, scale = 1 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor: scale });
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale: language });
    await page.evaluateOnNewDocument((languages) => {
        Object.defineProperty(navigator, 'languages', { get: () => languages, configurable: true });
        Object.defineProperty(navigator, 'language', { get: () => languages[0], configurable: true });
    }, [language]);
    await page.goto(url);
    await ready(page);
    return page;
}

export async function ready(page) {
    await page.waitForSelector('body[data-tape="read"]');
}

export const caption = (page) => page.$eval('#caption', (c) => c.textContent);

// Everything the two live regions said, in order, from now on.
export async function listen(page) {
    await page.evaluate(() => {
        window.heard = [];
        for (const region of document.querySelectorAll('.spoken'))
            new MutationObserver(() => { if (region.textContent) window.heard.push(region.textContent); })
                .observe(region, { childList: true, characterData: true, subtree: true });
    });
}
export const heard = (page) => page.evaluate(() => window.heard);

// Clicks the key pad's key of that core name.
export const click = (page, key) => page.click(`#panel2 button[data-key="${key}"]`);
