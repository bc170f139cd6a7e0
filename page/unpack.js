// What the page carries gzipped as base64, unpacked by the browser's own DecompressionStream
// from the moment the head is read, while the parser reads on: the core's WebAssembly
// (coreWasm) and the page's scripts with the core's own (pageScripts). The end of the body
// calls runPage(), which runs the scripts as soon as both are unpacked: a page that is read
// before then waits no longer than the unpacking, and one unpacked before then waits for its
// last element.
"use strict";

let coreBytes = null; // the core's WebAssembly, once unpacked; core.js compiles it

function bytesOf(base64) {
    if (Uint8Array.fromBase64)
        return Uint8Array.fromBase64(base64);
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

// Written straight into the stream and read straight out of it, chunk by chunk: every step a
// promise that settles before the parser reads on, so that the unpacking is done, or nearly,
// by the time the body is read. (A Blob would be handed to another process and back first,
// and a Response read whole settles only at a later turn of the event loop, once the whole
// page is read.)
function unpacked(base64) {
    const stream = new DecompressionStream("gzip");
    const writer = stream.writable.getWriter();
    writer.write(bytesOf(base64));
    writer.close();
    const reader = stream.readable.getReader();
    const chunks = [];
    const readOn = ({done, value}) => {
        if (!done) {
            chunks.push(value);
            return reader.read().then(readOn);
        }
        const whole = new Uint8Array(chunks.reduce((size, chunk) => size + chunk.length, 0));
        let at = 0;
        for (const chunk of chunks) {
            whole.set(chunk, at);
            at += chunk.length;
        }
        return whole;
    };
    return reader.read().then(readOn);
}

const unpacking = Promise.all([unpacked(coreWasm),
    unpacked(pageScripts).then((bytes) => new TextDecoder().decode(bytes))]);

function runPage() {
    unpacking.then(([wasm, code]) => {
        coreBytes = wasm;
        const script = document.createElement("script");
        script.textContent = code;
        document.body.append(script);
    });
}
