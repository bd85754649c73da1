// The finished translations of a Qt Linguist file, by context and source
// text: { context: { source: translation } }.

const entities = { amp: '&', lt: '<', gt: '>', quot: '"', apos: "'" };
const unescape = (text) => text.replace(/&(amp|lt|gt|quot|apos);/g, (_, name) => entities[name]);

export function readts(text, wanted) {
    const found = {};
    for (const [, context] of text.matchAll(/<context>([\s\S]*?)<\/context>/g)) {
        const name = unescape(/<name>([\s\S]*?)<\/name>/.exec(context)[1]);
        if (!wanted.includes(name))
            continue;
        const messages = (found[name] = {});
        for (const [, message] of context.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
            const sourcetext = /<source>([\s\S]*?)<\/source>/.exec(message);
            const translation = /<translation([^>]*)>([\s\S]*?)<\/translation>/.exec(message);
            if (!sourcetext || !translation || /type="(unfinished|vanished|obsolete)"/.test(translation[1]))
                continue;
            messages[unescape(sourcetext[1])] = unescape(translation[2]);
        }
    }
    return found;
}
