// What the page carries gzipped as base64, unpacked by the browser's own DecompressionStream:
// the core's WebAssembly (coreWasm), compiled while the rest of the page is still being read,
// so that it is ready, or nearly, by the time the page's scripts ask for it (core.js); and the
// page's scripts with the core's own (pageScripts), a third of their size so packed.
"use strict";

function unpacked(base64) {
    const text = atob(base64);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        packed[i] = text.charCodeAt(i);
    return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip")));
}

const compiledCore = (() => {
    return unpacked(coreWasm).arrayBuffer().then((bytes) => {
        const compiling = WebAssembly.compile(bytes);
        // The browser opens the page's storage at its first use, which takes some milliseconds:
        // opened now, while the core compiles on another thread, rather than while the page is
        // built from it.
        try {
            void localStorage.length;
        } catch (e) {
            // the page tells what it cannot keep as it builds
        }
        return compiling;
    });
})();

// Unpacked at once, beside the core, and run as one inline script once the page is read, in
// the order they were packed: the story's, the page's, the core's.
Promise.all([
    unpacked(pageScripts).text(),
    new Promise((read) => document.addEventListener("DOMContentLoaded", read, {once: true})),
]).then(([code]) => {
    const script = document.createElement("script");
    script.textContent = code;
    document.body.append(script);
});
