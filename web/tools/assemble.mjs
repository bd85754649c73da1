// Puts the page together: its own files, the WebAssembly core, the
// translations read from the desktop's Qt Linguist files, the pictures
// drawn from the desktop's XPM files, the fonts cut down to the characters
// the page shows, and the service worker's list of what to keep offline.
//
// node assemble.mjs --source REPO --core FOLDER --output FOLDER --pyftsubset PATH

import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { xpmtosvg } from './xpm.mjs';
import { readts } from './ts.mjs';

const args = {};
for (let i = 2; i < process.argv.length; i += 2)
    args[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
for (const needed of ['source', 'core', 'output', 'pyftsubset'])
    if (!args[needed])
        throw new Error(`assemble.mjs needs --${needed}`);

const source = path.resolve(args.source);
const output = path.resolve(args.output);
fs.rmSync(output, { recursive: true, force: true });
fs.mkdirSync(output, { recursive: true });

const pagefolder = path.join(source, 'web', 'page');
for (const name of fs.readdirSync(pagefolder))
    if (name !== 'sw.js')
        fs.copyFileSync(path.join(pagefolder, name), path.join(output, name));
for (const name of ['kalvexcore.js', 'kalvexcore.wasm'])
    fs.copyFileSync(path.join(args.core, name), path.join(output, name));

// The contexts whose texts the page shows.
const contexts = ['Failure', 'Keypad', 'TFkalvex', 'TapeModel', 'TapePanel', 'Tfabout', 'Currency', 'CurrencyMenu'];
const messages = {};
for (const language of ['de', 'en', 'bg'])
    messages[language] = readts(fs.readFileSync(path.join(source, 'translations', `kalvex_${language}.ts`), 'utf8'),
                                contexts);
const version = /project\(Kalvex VERSION ([0-9.]+)/.exec(fs.readFileSync(path.join(source, 'CMakeLists.txt'), 'utf8'))[1];
fs.writeFileSync(path.join(output, 'messages.json'), JSON.stringify({ version, messages }));

const pictures = [
    ['resources/company.xpm', 'company.svg', []],
    // White is the glyphs' transparent colour: the face shows through.
    ['resources/glyphs/squareroot.xpm', 'squareroot.svg', ['#FFFFFF']],
    ['resources/glyphs/backspace.xpm', 'backspace.svg', ['#FFFFFF']],
];
for (const [from, to, transparent] of pictures)
    fs.writeFileSync(path.join(output, to), xpmtosvg(fs.readFileSync(path.join(source, from), 'utf8'), transparent));
for (const name of ['kalvex.svg', 'kalvex-256.png', 'kalvex-128.png', 'kalvex-32.png'])
    fs.copyFileSync(path.join(source, 'resources', 'icons', name), path.join(output, name));

// Latin-1 and the letters of the currencies' countries (Latin Extended-A,
// Greek, Cyrillic for Bulgarian), the euro sign, and the signs the tape and
// the texts use.
const unicodes = 'U+0020-007E,U+00A0-017F,U+0370-03FF,U+0400-045F,U+2013,U+2014,U+2018,U+2019,U+201A,' +
                 'U+201C,U+201D,U+201E,U+2026,U+20AC,U+2212,U+221A,U+2248';
for (const [face, file] of [['LiberationSans-Regular.ttf', 'sans.woff2'], ['LiberationSans-Bold.ttf', 'sans-bold.woff2']]) {
    execFileSync(args.pyftsubset, [
        path.join('/usr/share/fonts/truetype/liberation2', face),
        `--unicodes=${unicodes}`, '--flavor=woff2', '--layout-features=kern', '--no-hinting',
        `--output-file=${path.join(output, file)}`,
    ]);
}

// The service worker keeps every file, under a name that changes with
// their contents, so that a new page replaces the old one whole.
const files = fs.readdirSync(output).sort();
const hash = createHash('sha256');
for (const name of files)
    hash.update(name).update(fs.readFileSync(path.join(output, name)));
const worker = fs.readFileSync(path.join(pagefolder, 'sw.js'), 'utf8')
    .replace("'@VERSION@'", JSON.stringify(hash.digest('hex').slice(0, 16)))
    .replace("['@FILES@']", JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(output, 'sw.js'), worker);
