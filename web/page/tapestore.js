// The tape's lines kept in the browser's IndexedDB, one record a line in
// the order they were made, as the desktop keeps them in its tape file.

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

    // Replaces every line in one step: a clear, or an undone clear.
    async replace(lines) {
        const transaction = this.db.transaction(storename, 'readwrite');
        const store = transaction.objectStore(storename);
        store.clear();
        for (const line of lines)
            store.add(line);
        await done(transaction);
    }
}
