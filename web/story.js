// The story: the game's text as one read-only box, paragraph after paragraph. It lives apart
// from page.js because it is the page's one part that grows with the game.
"use strict";

const story = (() => {
    // The story's paragraphs go in blocks of a few dozen: a paragraph added to a story of
    // thousands then lays out its own block and the list of blocks, not every paragraph.
    const paragraphsPerBlock = 64;
    let box = null;

    function create(name, label) {
        box = document.createElement("div");
        for (const [attribute, value] of Object.entries({id: name, "data-name": name,
            class: "control story", tabindex: "0", role: "textbox", "aria-readonly": "true",
            "aria-multiline": "true", "aria-label": label}))
            box.setAttribute(attribute, value);
        return box;
    }

    function appendTo(parent, paragraphs) {
        let block = parent.lastElementChild;
        for (const text of paragraphs) {
            if (!block || block.childElementCount >= paragraphsPerBlock) {
                block = document.createElement("div");
                block.className = "paragraphs";
                parent.append(block);
            }
            const paragraph = document.createElement("p");
            paragraph.textContent = text;
            block.append(paragraph);
        }
    }

    function toEnd() {
        box.scrollTop = box.scrollHeight;
    }

    // A press that told more: the focus first, then the story, as the window has it.
    function grow(paragraphs) {
        box.focus({preventScroll: true});
        appendTo(box, paragraphs);
        toEnd();
    }

    function showWhole(paragraphs) {
        const blocks = document.createElement("div");
        appendTo(blocks, paragraphs);
        box.replaceChildren(...blocks.children);
        if (document.activeElement === box)
            toEnd();
        else
            box.scrollTop = 0;
    }

    return {create, grow, showWhole, toEnd};
})();
