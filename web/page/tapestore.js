// The tape's lines kept in the browser's IndexedDB, one record a line in
// the order they were made, as the desktop keeps them in its tape file.
// Each step is one transaction, so that tabs of the page sharing the tape
// never see half of another's step.

const dbname = 'kalvex';
const storename = 'tape';

function request(r) {
    return new Promise((resolve, reject) => {
        r.onsuccess = () => resolve(r.result);
        r.onerror = () => reject(r.error);
    });
}

function done(transaction) {
    return new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onerror = transaction.onabort = () => reject(transaction.error);
    });
}

export class TapeStore {
    static async open() {
        const opening = indexedDB.open(dbname, 1);
        opening.onupgradeneeded = () => opening.result.createObjectStore(storename, { autoIncrement: true });
        return new TapeStore(await request(opening));
    }

    constructor(db) {
        this.db = db;
    }

    async lines() {
        const transaction = this.db.transaction(storename, 'readonly');
        return request(transaction.objectStore(storename).getAll());
    }

    async append(lines) {
        if (lines.length === 0)
            return;
        const transaction = this.db.transaction(storename, 'readwrite');
        const store = transaction.objectStore(storename);
        for (const line of lines)
            store.add(line);
        await done(transaction);
    }

    // Takes every line off the tape, also those another tab of the page
    // put there, and returns them with their places for restore.
    async clear() {
        const transaction = this.db.transaction(storename, 'readwrite');
        const store = transaction.objectStore(storename);
        const keys = request(store.getAllKeys());
        const lines = request(store.getAll());
        store.clear();
        await done(transaction);
        const [k, l] = [await keys, await lines];
        return k.map((key, i) => [key, l[i]]);
    }

    // Puts cleared lines back at their places, before every line appended
    // since by this tab or another (lines that had none go at the end), and
    // returns all the lines the store then holds.
    async restore(cleared) {
        const transaction = this.db.transaction(storename, 'readwrite');
        const store = transaction.objectStore(storename);
        for (const [key, line] of cleared) {
            if (key === undefined)
                store.add(line);
            else
                store.put(line, key);
        }
        const lines = request(store.getAll());
        await done(transaction);
        return lines;
    }
}
