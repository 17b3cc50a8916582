// A .zip archive made in the browser, its files stored as they are: what a
// learning platform unpacks. The site's files are mostly compressed already
// or small, so storing them costs little and keeps this short.

const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; n += 1) {
        let c = n;
        for (let k = 0; k < 8; k += 1) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
        table[n] = c >>> 0;
    }
    return table;
})();

function crc32(bytes) {
    let crc = 0xFFFFFFFF;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
}

// The time and date fields of a zip entry, for a local date and time.
function dosTime(date) {
    const time = (date.getHours() << 11) | (date.getMinutes() << 5) | (date.getSeconds() >> 1);
    const day = ((Math.max(date.getFullYear(), 1980) - 1980) << 9) | ((date.getMonth() + 1) << 5) | date.getDate();
    return [time, day];
}

function header(size, fill) {
    const bytes = new Uint8Array(size);
    fill(new DataView(bytes.buffer));
    return bytes;
}

// A Blob of the archive holding each [name, bytes] entry in order; names in
// ASCII, each file smaller than 4 GB, fewer than 65,536 files.
export function zipOf(entries, date = new Date()) {
    const [time, day] = dosTime(date);
    const parts = [];
    const central = [];
    let offset = 0;
    for (const [name, data] of entries) {
        const nameBytes = new TextEncoder().encode(name);
        const bytes = data instanceof Uint8Array ? data : new Uint8Array(data);
        const crc = crc32(bytes);
        // Fields shared by the local header and the central directory's entry:
        // version needed, flags (UTF-8 names), method (stored), time, date,
        // CRC-32, sizes and the name's length.
        const common = (view, at) => {
            view.setUint16(at, 20, true);
            view.setUint16(at + 2, 0x0800, true);
            view.setUint16(at + 4, 0, true);
            view.setUint16(at + 6, time, true);
            view.setUint16(at + 8, day, true);
            view.setUint32(at + 10, crc, true);
            view.setUint32(at + 14, bytes.length, true);
            view.setUint32(at + 18, bytes.length, true);
            view.setUint16(at + 22, nameBytes.length, true);
        };
        parts.push(header(30, (view) => {
            view.setUint32(0, 0x04034B50, true);
            common(view, 4);
        }), nameBytes, bytes);
        central.push(header(46, (view) => {
            view.setUint32(0, 0x02014B50, true);
            view.setUint16(4, 20, true); // made by: version 2.0
            common(view, 6);
            view.setUint32(42, offset, true);
        }), nameBytes);
        offset += 30 + nameBytes.length + bytes.length;
    }
    const centralSize = central.reduce((sum, part) => sum + part.length, 0);
    const end = header(22, (view) => {
        view.setUint32(0, 0x06054B50, true);
        view.setUint16(8, entries.length, true);
        view.setUint16(10, entries.length, true);
        view.setUint32(12, centralSize, true);
        view.setUint32(16, offset, true);
    });
    return new Blob([...parts, ...central, end], { type: 'application/zip' });
}
