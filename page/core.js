// The core's calls as page.js makes them, Module.page() and Module.Game, over the plain
// functions page/core.cpp exports. Each answer is read from the core's memory before the next
// call replaces it: JSON, or for the story, plain text. Put into emscripten's own script, where
// its memory helpers are in reach; its own names kept inside, clear of the page's.
(() => {
    // Calls the core with a text copied into its memory for the call's length.
    function withText(text, call) {
        const size = lengthBytesUTF8(text) + 1;
        const at = _malloc(size);
        stringToUTF8(text, at, size);
        try {
            return call(at);
        } finally {
            _free(at);
        }
    }

    const decoder = new TextDecoder();
    // The answer at that address: its length is known, so no search for its end.
    const answerText = (at) => decoder.decode(HEAPU8.subarray(at, at + _brindlecove_answer_size()));
    const answerOf = (at) => JSON.parse(answerText(at));
    // The story's parts hold their paragraphs CR LF apart, as the core's story text does.
    const paragraphBreak = "\r\n";

    // The core as page/unpack.js unpacked it, compiled and made an instance of at once: a
    // module this small compiles in about half a millisecond, where a promise would wait for a
    // later turn of the page's event loop, after the browser's own work at the end of the page.
    Module["instantiateWasm"] = (imports, receive) => {
        receive(new WebAssembly.Instance(new WebAssembly.Module(coreBytes), imports));
        return {};
    };

    // What never changes, in the language chosen: as the core answered it when the page was
    // built (page_tables.js), else, where the page carries none (as the build asks), the core's.
    const tables = new Map(typeof pageTables === "undefined" ? [] : pageTables);
    let chosen = tables.size > 0 ? tables.keys().next().value : null; // the game's own first
    Module["page"] = () => JSON.parse(tables.get(chosen) ?? answerText(_brindlecove_page()));
    Module["chooseLanguage"] = (code) => {
        const known = withText(code, _brindlecove_choose_language) === 1;
        if (known)
            chosen = code;
        return known;
    };
    Module["savedGame"] = (presses) => answerText(withText(presses, _brindlecove_saved_game));
    // A file's bytes whole, a NUL among them too, for the core to judge.
    Module["openSavedGame"] = (bytes) => {
        const at = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, at);
        try {
            return answerOf(_brindlecove_open_saved_game(at, bytes.length));
        } finally {
            _free(at);
        }
    };

    Module["Game"] = class {
        constructor() {
            this.at = _brindlecove_new_game();
        }
        press(name) {
            return answerOf(withText(name, (text) => _brindlecove_press(this.at, text)));
        }
        replay(presses) {
            return withText(presses, (text) => _brindlecove_replay(this.at, text));
        }
        controls() {
            return answerOf(_brindlecove_controls(this.at));
        }
        story() {
            const paragraphs = [];
            while (_brindlecove_story_part(this.at, paragraphs.length) > 0)
                paragraphs.push(...answerText(_brindlecove_answer()).split(paragraphBreak));
            return paragraphs;
        }
        transcript() {
            return answerText(_brindlecove_transcript(this.at));
        }
        announcementAtStart() {
            return answerOf(_brindlecove_announcement_at_start(this.at));
        }
        delete() {
            _brindlecove_delete_game(this.at);
            this.at = 0;
        }
    };
})();
