// The page's window: builds the key pad, hands every key, click and paste to
// the calculator core, and shows, speaks and keeps what the core returns.

import { keypad } from './keypad.js';
import { Messages, chooselanguage, decimalseparator, mnemonic } from './language.js';
import { TapeStore } from './tapestore.js';

const $ = (id) => document.getElementById(id);

const [core, all] = await Promise.all([KalvexCore(), fetch('messages.json').then((r) => r.json())]);
const browserlanguage = () => chooselanguage(navigator.languages ?? [navigator.language]);
let messages = new Messages(all.messages, browserlanguage());
const tr = (context, source) => messages.tr(context, source);
const calculator = new core.Calculator(decimalseparator(navigator.language));

// Every caption the display gets is spoken once, also the same number
// again: two live regions take turns, so that each new text is a change.
let speaker = 0;
function speak(text) {
    const regions = [$('spoken1'), $('spoken2')];
    regions[1 - speaker].textContent = '';
    regions[speaker].textContent = text;
    speaker = 1 - speaker;
}

const buttons = new Map();
function buildkeypad() {
    const pad = $('panel2');
    for (const def of keypad) {
        const button = document.createElement('button');
        button.type = 'button';
        button.className = 'key' + (def.blue ? ' blue' : '');
        button.dataset.key = def.key;
        button.style.setProperty('--left', def.left);
        button.style.setProperty('--top', def.top);
        button.style.setProperty('--width', def.width);
        if (def.blue)
            button.style.setProperty('--font', def.blue);
        if (typeof def.face === 'string') {
            const caption = document.createElement('span');
            caption.textContent = def.face;
            button.append(caption);
        } else {
            // The glyph's shape in the captions' blue, which a dark theme
            // lightens.
            const glyph = document.createElement('span');
            glyph.className = 'glyph';
            glyph.style.setProperty('--glyph', `url(${def.face.glyph})`);
            if (def.face.bottom)
                button.classList.add('glyphbottom');
            button.append(glyph);
        }
        button.tabIndex = -1;
        button.addEventListener('click', () => press(def.key));
        pad.append(button);
        buttons.set(def.key, button);
    }
}

function show(outcome) {
    $('caption').textContent = calculator.caption();
    $('display1').setAttribute('aria-label', `${calculator.caption().trim()} ${tr('TFkalvex', 'display')}`);
    const mr = buttons.get('memoryrecall');
    mr.setAttribute('aria-disabled', String(!calculator.memoryrecallenabled()));
    if (outcome.shown)
        speak(calculator.caption().trim());
    if (outcome.failure)
        showfailure(outcome);
    keepnewentries();
}

function press(key) {
    if (key === 'memoryrecall' && !calculator.memoryrecallenabled())
        return;
    show(calculator.press(key));
}

// The desktop's message box for a failure that no operation caught: its
// text, with a full stop unless it ends in one already (or in a character
// that sorts before it).
const failuretexts = {
    convert: "'%1' ist kein gültiger Fließkommawert",
    invalidop: 'Fehler bei Fließkommaoperation',
    zerodivide: 'Fließkommadivision durch Null',
    overflow: 'Überlauf bei Fließkommaoperation',
    underflow: 'Unterlauf bei Fließkommaoperation',
};
function showfailure({ failure, text }) {
    let message = failure in failuretexts ? tr('Failure', failuretexts[failure]).replace('%1', text) : text;
    if (message.length > 0 && message.charCodeAt(message.length - 1) > '.'.charCodeAt(0))
        message += '.';
    $('failuretext').textContent = message;
    $('failurebox').showModal();
    $('failureok').focus();
}

// The tape: kept in the browser, read after the first paint. The store's
// steps run one after the other, in the order the calculator made them.
let store = null;
let steps = Promise.resolve();
let pending = [];
let cleared = [];
const later = (step) => {
    steps = steps.then(step).catch(() => {});
    return steps;
};
function takelines(list) {
    const lines = [];
    for (let i = 0; i < list.size(); ++i)
        lines.push(list.get(i));
    list.delete();
    return lines;
}
function keepnewentries() {
    const added = takelines(calculator.takenewlines());
    if (added.length === 0)
        return;
    pending.push(...added);
    savepending();
    showtape();
}
function savepending() {
    return later(async () => {
        if (!store || pending.length === 0)
            return;
        const lines = pending;
        pending = [];
        try {
            await store.append(lines);
        } catch {
            pending = lines.concat(pending);
        }
    });
}

// An entry as a screen reader should say it: its signs as words.
const tapewords = {
    '+': 'plus', '\u2212': 'minus', '\u00d7': 'times', '\u00f7': 'divided by', '%': 'percent',
    '\u221a': 'square root of', 'M+': 'memory plus', '=': 'equals', '\u2248': 'rounded is', error: 'error',
};
const sentence = (words) => words.map((w) => (w in tapewords ? tr('TapeModel', tapewords[w]) : w)).join(' ');

function showtape() {
    const list = $('tapelist');
    if ($('tapepanel').hidden)
        return;
    const entries = calculator.tapeentries();
    list.replaceChildren();
    entries.forEach((entry, place) => {
        const option = document.createElement('option');
        option.value = String(place);
        // A line between the groups of a clear all.
        option.classList.toggle('startsgroup', entry.startsgroup && place > 0);
        option.textContent = entry.shown.join(' ');
        option.setAttribute('aria-label', sentence(entry.words));
        list.append(option);
    });
    list.scrollTop = list.scrollHeight;
    const undo = calculator.canundoclear();
    const clear = $('cleartape');
    clear.textContent = tr('TapePanel', undo ? 'Undo clear' : 'Clear tape');
    clear.title = tr('TapePanel', undo ? 'Bring the cleared tape back (Ctrl+Z), until the next entry'
                                       : 'Clear the tape; Undo clear brings it back until the next entry');
}

function toggletape() {
    const panel = $('tapepanel');
    panel.hidden = !panel.hidden;
    $('tape1').setAttribute('aria-expanded', String(!panel.hidden));
    showtape();
}

function copytape(places) {
    const list = new core.PlaceList();
    for (const place of places)
        list.push_back(place);
    const text = calculator.tapetext(list);
    list.delete();
    writeclipboard(text);
}

// Clear tape takes off what the tape holds at that moment, in every tab;
// Undo clear puts exactly that back, before whatever came since, and the
// tape shows what the store then holds.
function clearorundo() {
    if (calculator.canundoclear()) {
        later(async () => {
            const lines = store ? await store.restore(cleared) : cleared.map(([, line]) => line);
            cleared = [];
            const list = new core.StringList();
            for (const line of lines)
                list.push_back(line);
            calculator.restorelines(list);
            list.delete();
            showtape();
        });
    } else {
        const shown = takelines(calculator.tapelines());
        calculator.cleartape();
        later(async () => {
            // Entries the store has not taken yet go with the cleared ones.
            const unsaved = pending.map((line) => [undefined, line]);
            pending = [];
            cleared = store ? (await store.clear()).concat(unsaved) : shown.map((line) => [undefined, line]);
        });
    }
    showtape();
}

function recallchosen() {
    const chosen = $('tapelist').selectedOptions[0];
    if (chosen && calculator.recall(Number(chosen.value)))
        show({ shown: true });
}

async function writeclipboard(text) {
    try {
        await navigator.clipboard.writeText(text);
    } catch {
        // The clipboard refused: the copy has no effect, as on the desktop.
    }
}

// The desktop's beep for a clipboard that holds no amount: a short tone.
let audio = null;
function beep() {
    try {
        audio ??= new AudioContext();
        const tone = audio.createOscillator();
        const volume = audio.createGain();
        tone.frequency.value = 880;
        volume.gain.value = 0.1;
        tone.connect(volume).connect(audio.destination);
        tone.start();
        tone.stop(audio.currentTime + 0.1);
    } catch {
        // No sound to be had: the paste changes nothing all the same.
    }
}

// As on the desktop, a text longer than 4 KiB is no amount, whatever it
// holds.
const pastelimit = 4096;
function paste(text) {
    if (new TextEncoder().encode(text).length <= pastelimit && calculator.paste(text))
        show({ shown: true });
    else
        beep();
}

function copydisplay() {
    writeclipboard(calculator.caption());
}

function showabout() {
    $('fabout').showModal();
    $('okbtn').focus();
}

function settexts() {
    document.documentElement.lang = messages.language || 'en';
    $('panel2').setAttribute('aria-label', tr('TFkalvex', 'key pad'));
    for (const def of keypad) {
        const button = buttons.get(def.key);
        button.setAttribute('aria-label', tr('Keypad', def.name));
        if (def.hint)
            button.title = tr('Keypad', def.hint);
    }
    showcurrency();
    for (const element of document.querySelectorAll('[data-text]')) {
        const context = element.closest('#tapepanel') ? 'TapePanel'
                      : element.closest('#fabout') ? 'Tfabout'
                      : element.closest('#currencybox') || element.id === 'currency1' ? 'CurrencyMenu'
                      : ['Paste', 'Tape'].includes(element.dataset.text) ? 'Page' : 'TFkalvex';
        const which = element.dataset.text === 'Tape' ? 'TapePanel' : element.dataset.text === 'Close' ? 'Page' : context;
        const shown = mnemonic(tr(which, element.dataset.text));
        element.textContent = shown.text;
        if (shown.letter)
            element.dataset.mnemonic = shown.letter;
    }
    $('paste1').title = tr('Page', 'Paste an amount from the clipboard');
    $('copytape').title = tr('TapePanel', 'Copy the whole tape as text, a tab between the amounts; Ctrl+C in the list copies the chosen entries');
    $('prognameversion').textContent = tr('Tfabout', 'Kalvex Version %1').replace('%1', all.version);
    $('l0').textContent = tr('Tfabout', 'Copyright \u00A9 2001 The Kalvex Authors');
    $('l1').textContent = tr('Tfabout', 'Kalvex is free software under the MIT License.');
    $('l2').textContent = tr('Tfabout', 'Homepage: %1').replace('%1', 'https://www.example.org/kalvex');
    $('l3').textContent = tr('Tfabout', 'Homepage: %1').replace('%1', 'https://kalvex.example.org');
    $('l4').textContent = tr('Tfabout', 'E-mail: %1').replace('%1', 'kalvex@example.org');
    $('l5').textContent = tr('Tfabout', 'E-mail: %1').replace('%1', 'help@kalvex.example.org');
    $('l6').textContent = tr('Tfabout', 'Need a program written? We take on work.');
    $('company').alt = tr('Tfabout', 'Kalvex logo');
    $('okbtn').setAttribute('aria-description', tr('Tfabout', 'Closes the about box'));
}

// The currency: the Mark keeps the captions, names and title the
// calculator was made with; every other currency shows its code in their
// place. The choice is kept for the next visit; without one, the currency
// of the browser's country, if it had one of them, else the Mark.
const currencies = core.currencies();
const currencyname = (code) => tr('Currency', {
    ATS: 'Austrian schilling', BEF: 'Belgian franc', BGN: 'Bulgarian lev', CYP: 'Cypriot pound',
    DEM: 'Deutsche Mark', EEK: 'Estonian kroon', ESP: 'Spanish peseta', FIM: 'Finnish markka',
    FRF: 'French franc', GRD: 'Greek drachma', HRK: 'Croatian kuna', IEP: 'Irish pound', ITL: 'Italian lira',
    LTL: 'Lithuanian litas', LUF: 'Luxembourg franc', LVL: 'Latvian lats', MTL: 'Maltese lira',
    NLG: 'Dutch guilder', PTE: 'Portuguese escudo', SIT: 'Slovenian tolar', SKK: 'Slovak koruna',
}[code] ?? code);

function showcurrency() {
    const code = calculator.currency();
    const [toeuro, fromeuro] = [buttons.get('dmtoeuro'), buttons.get('eurotodm')];
    if (code === 'DEM') {
        document.title = tr('TFkalvex', 'Kalvex  EURO-DM    freeware');
        toeuro.firstChild.textContent = 'DM => EURO';
        fromeuro.firstChild.textContent = 'EURO => DM';
        toeuro.setAttribute('aria-label', tr('Keypad', 'DM to euro'));
        fromeuro.setAttribute('aria-label', tr('Keypad', 'euro to DM'));
    } else {
        document.title = tr('TFkalvex', 'Kalvex  EURO-%1    freeware').replace('%1', code);
        toeuro.firstChild.textContent = `${code} => EURO`;
        fromeuro.firstChild.textContent = `EURO => ${code}`;
        toeuro.setAttribute('aria-label', tr('TFkalvex', '%1 to euro').replace('%1', currencyname(code)));
        fromeuro.setAttribute('aria-label', tr('TFkalvex', 'euro to %1').replace('%1', currencyname(code)));
    }
}

function choosecurrency(code, roundsup) {
    const same = code === calculator.currency();
    calculator.setcurrency(code, roundsup);
    localStorage.setItem('kalvex.currency', code);
    localStorage.setItem('kalvex.roundsup', String(calculator.roundsup()));
    showcurrency();
    let note = tr('TFkalvex', '%1 chosen').replace('%1', currencyname(code));
    if (same || calculator.roundsup())
        note = tr('TFkalvex', calculator.roundsup() ? '%1, rounded up as for wages and pensions' : '%1, rounded half up')
            .replace('%1', note);
    speak(note);
}

function showcurrencies() {
    const list = $('currencylist');
    list.replaceChildren(...currencies.map((c) => {
        const option = document.createElement('option');
        option.value = c.code;
        option.textContent = tr('Currency', '%1 (%2), %3\u2013%4').replace('%1', currencyname(c.code))
            .replace('%2', c.code).replace('%3', c.firstyear).replace('%4', c.lastyear);
        option.selected = c.code === calculator.currency();
        return option;
    }));
    const current = currencies.find((c) => c.code === calculator.currency());
    $('roundsuplabel').hidden = !current.roundsup;
    $('roundsup').checked = calculator.roundsup();
    $('currencybox').showModal();
    list.focus();
}

{
    const kept = localStorage.getItem('kalvex.currency');
    let region = '';
    try {
        region = new Intl.Locale(navigator.language).maximize().region ?? '';
    } catch {
        // No locale to be read: the Mark.
    }
    const code = kept ?? core.territorycurrency(region);
    if (code)
        calculator.setcurrency(code, kept !== null && localStorage.getItem('kalvex.roundsup') === 'true');
}

// The keyboard: the desktop's keys, whatever has the focus, except inside
// the tape's list, which keeps its own keys for choosing entries.
const typed = { Enter: '\r', Backspace: '\b', Escape: '\x1b' };
function keydown(event) {
    if (document.querySelector('dialog[open]'))
        return;
    // AltGr, which types "@" on a German keyboard, comes as Ctrl+Alt on Windows.
    const altgr = event.getModifierState('AltGraph');
    const ctrl = (event.ctrlKey || event.metaKey) && !altgr;
    const alt = event.altKey && !altgr;
    const inlist = event.target === $('tapelist');
    // Delete clears the entry whatever modifier is held with it.
    if (event.key === 'Delete') {
        event.preventDefault();
        show(calculator.press('clearentry'));
        return;
    }
    if (ctrl && !event.shiftKey && !alt) {
        const letter = event.key.toLowerCase();
        if (letter === 'c') {
            if (inlist)
                copytape([...$('tapelist').selectedOptions].map((o) => Number(o.value)));
            else
                copydisplay();
        } else if (letter === 't') {
            toggletape();
        } else if (letter === 'z') {
            if (calculator.canundoclear())
                clearorundo();
        } else {
            return; // Ctrl+V comes as a paste event; Ctrl+A chooses in the list
        }
        event.preventDefault();
        return;
    }
    if (alt && !ctrl) {
        if (event.key.toLowerCase() === $('about1').dataset.mnemonic) {
            event.preventDefault();
            showabout();
        }
        return;
    }
    if (ctrl || alt)
        return;
    if (inlist && event.key === 'Enter') {
        event.preventDefault();
        recallchosen();
        return;
    }
    if (inlist && (event.key.startsWith('Arrow') || ['Home', 'End', 'PageUp', 'PageDown', ' '].includes(event.key)))
        return;
    // Tab takes the keyboard into the open tape's list and back; otherwise
    // it does nothing, as no key of the window takes the focus.
    if (event.key === 'Tab') {
        event.preventDefault();
        if (inlist)
            $('tapelist').blur();
        else if (!$('tapepanel').hidden)
            $('tapelist').focus();
        return;
    }
    const character = typed[event.key] ?? (event.key.length === 1 ? event.key : '');
    if (!character)
        return;
    // Also a blank, which would otherwise press a clicked button again.
    event.preventDefault();
    show(calculator.type(character));
}

buildkeypad();
settexts();
// Keys and menu entries take no focus from the mouse or a finger: the
// keyboard stays with the calculator.
for (const button of document.querySelectorAll('#menubar button, #panel2 button')) {
    button.tabIndex = -1;
    button.addEventListener('mousedown', (event) => event.preventDefault());
}
show({ shown: false });
document.addEventListener('keydown', keydown);
// A changed browser language changes the texts and, for what is typed from
// now on, the decimal separator, as a changed regional setting does on the
// desktop.
window.addEventListener('languagechange', () => {
    messages = new Messages(all.messages, browserlanguage());
    calculator.setdecimalsep(decimalseparator(navigator.language));
    settexts();
    show({ shown: false });
    showtape();
});
document.addEventListener('paste', (event) => {
    event.preventDefault();
    paste(event.clipboardData?.getData('text/plain') ?? '');
});
$('copy1').addEventListener('click', copydisplay);
$('paste1').addEventListener('click', async () => {
    try {
        paste(await navigator.clipboard.readText());
    } catch {
        // No clipboard text was handed over: nothing changes.
    }
});
$('tape1').addEventListener('click', toggletape);
$('about1').addEventListener('click', showabout);
$('currency1').addEventListener('click', showcurrencies);
$('currencylist').addEventListener('change', () => choosecurrency($('currencylist').value, $('roundsup').checked));
$('roundsup').addEventListener('change', () => choosecurrency(calculator.currency(), $('roundsup').checked));
$('currencyok').addEventListener('click', () => $('currencybox').close());
$('okbtn').addEventListener('click', () => $('fabout').close());
$('failureok').addEventListener('click', () => $('failurebox').close());
// Escape does not close the about box.
$('fabout').addEventListener('cancel', (event) => event.preventDefault());
$('copytape').addEventListener('click', () => copytape([]));
$('cleartape').addEventListener('click', clearorundo);
$('tapelist').addEventListener('dblclick', recallchosen);
document.body.classList.add('ready');
performance.mark('kalvex-ready');

requestAnimationFrame(() => setTimeout(async () => {
    try {
        const opened = await TapeStore.open();
        const lines = new core.StringList();
        for (const line of await opened.lines())
            lines.push_back(line);
        calculator.addolderlines(lines);
        lines.delete();
        store = opened;
        await savepending();
        showtape();
    } catch {
        store = null; // no IndexedDB (a private window may refuse it): the tape lasts for this visit
    }
    document.body.dataset.tape = 'read';
}));

if ('serviceWorker' in navigator)
    navigator.serviceWorker.register('sw.js').catch(() => {});
