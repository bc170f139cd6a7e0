// The core's calls as page.js makes them, Module.page() and Module.Game, over the plain
// functions web/core.cpp exports. Each answer is JSON, read from the core's memory before the
// next call replaces it. Put into emscripten's own script, where its memory helpers are in reach.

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

const answerOf = (at) => JSON.parse(UTF8ToString(at));

Module["page"] = () => answerOf(_brindlecove_page());
Module["savedGame"] = (presses) => answerOf(withText(presses, _brindlecove_saved_game));
Module["openSavedGame"] = (text) => answerOf(withText(text, _brindlecove_open_saved_game));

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
        for (let part; (part = answerOf(_brindlecove_story_part(this.at, paragraphs.length))).length;)
            paragraphs.push(...part);
        return paragraphs;
    }
    transcript() {
        return answerOf(_brindlecove_transcript(this.at));
    }
    delete() {
        _brindlecove_delete_game(this.at);
        this.at = 0;
    }
};
