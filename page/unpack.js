// The core's WebAssembly, which the page carries gzipped as base64 (coreWasm): unpacked by the
// browser's own DecompressionStream and compiled while the rest of the page is still being read,
// so that it is ready, or nearly, by the time the page's scripts ask for it (core.js).
"use strict";

const compiledCore = (() => {
    const text = atob(coreWasm);
    const packed = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        packed[i] = text.charCodeAt(i);
    const unpacked = new Blob([packed]).stream().pipeThrough(new DecompressionStream("gzip"));
    return new Response(unpacked).arrayBuffer().then((bytes) => {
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
