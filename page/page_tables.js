// Asks the built core, run by node, for what Module.page() answers in each of its languages,
// and writes it as a script for the page: the page then reads its tables as its first frame
// needs them, without running the core's code for them while the browser still meets that code
// for the first time (WebKit runs such code slowly: a dozen milliseconds for this one call).
//
//     node page_tables.js CORE_JS CORE_WASM OUT_JS
"use strict";
const fs = require("fs");
const vm = require("vm");

const [coreJs, coreWasm, out] = process.argv.slice(2);
globalThis.coreBytes = fs.readFileSync(coreWasm);
globalThis.Module = {
    onRuntimeInitialized() {
        const answer = () => JSON.stringify(Module.page());
        const first = Module.page();
        const tables = [[first.language, answer()]];
        for (const {code} of first.languages.slice(1)) {
            if (!Module.chooseLanguage(code))
                throw new Error(`page_tables.js: the core has no language ${code}`);
            tables.push([code, answer()]);
        }
        fs.writeFileSync(out, `var pageTables = ${JSON.stringify(tables)};\n`);
    },
};
vm.runInThisContext(fs.readFileSync(coreJs, "utf8"), {filename: coreJs});
