// The page's language and decimal separator, from the browser: German,
// English or Bulgarian where the browser asks for one of them first, the program's own
// texts otherwise; the separator of the browser's number format, the point
// where that is not one character.

// Texts of the page that the desktop does not have.
const pagetexts = {
    de: { Paste: 'Einfügen', 'Paste an amount from the clipboard': 'Einen Betrag aus der Zwischenablage einfügen', Close: 'Schließen' },
    bg: { Paste: 'Поставяне', 'Paste an amount from the clipboard': 'Поставяне на сума от клипборда', Close: 'Затваряне' },
};

export function chooselanguage(languages) {
    for (const tag of languages) {
        const primary = tag.toLowerCase().split('-')[0];
        if (primary === 'de' || primary === 'en' || primary === 'bg')
            return primary;
    }
    return '';
}

export function decimalseparator(locale) {
    const part = new Intl.NumberFormat(locale).formatToParts(1.5).find((p) => p.type === 'decimal');
    return part && part.value.length === 1 && part.value.charCodeAt(0) < 128 ? part.value : '.';
}

export class Messages {
    constructor(all, language) {
        this.language = language;
        this.contexts = all[language] ?? {};
        this.page = pagetexts[language] ?? {};
    }

    tr(context, source) {
        return this.contexts[context]?.[source] ?? (context === 'Page' ? this.page[source] : undefined) ?? source;
    }
}

// A caption with "&" before its mnemonic, as shown: the letter alone, and
// that letter.
export function mnemonic(caption) {
    const at = caption.indexOf('&');
    return at < 0 ? { text: caption, letter: '' }
                  : { text: caption.slice(0, at) + caption.slice(at + 1), letter: caption[at + 1].toLowerCase() };
}
