// The story: the game's text as one read-only box, paragraph after paragraph. It lives apart
// from page.js because it is the page's one part that grows with the game, and the one that
// must keep the reader's place whatever happens to the page around it.
"use strict";

const story = (() => {
    // The paragraphs go in blocks of a few dozen, and the blocks in chapters of a few dozen. A
    // paragraph added to a story of thousands then lays out its own block, the blocks of its
    // chapter and the list of chapters (page.css): a few dozen boxes at the move limit, where a
    // list of every block cost WebKit milliseconds a press. A full block becomes one text, its
    // paragraphs a line break apart, that the browser lays out only while it is on screen: a
    // paragraph of its own for each would cost more than its words.
    const paragraphsPerBlock = 64;
    const blocksPerChapter = 32;
    const paragraphBreak = "\n";
    const endSlack = 2; // pixels: rounding at a zoom must not count as scrolled back
    const firstLines = 40; // pixels of new text that must be on the screen after a press
    let box = null;
    // Where the reader is: at the newest text, or back in the story (place says where).
    let atNewest = true;
    // When not at the newest text: the paragraph at the top of the view and how far into it the
    // view begins, as a share of its height, which a new width keeps best; or in a full block,
    // the letter at the top of the view and how far above it the view begins, in pixels.
    let place = null; // {node, share} or {text, letter, above}
    let measuredSize = ""; // the box's size when the reader's place was last taken
    let ownScroll = null; // where this code last scrolled the box to
    let ownMoves = 0; // how many times it has
    let placeTop = null; // where the view stood when the reader's place was last taken or kept
    const resizes = new ResizeObserver(keepPlace); // the box's, and each block's

    function create(name, label) {
        box = document.createElement("div");
        for (const [attribute, value] of Object.entries({id: name, "data-name": name,
            class: "control story", tabindex: "0", role: "textbox", "aria-readonly": "true",
            "aria-multiline": "true", "aria-label": label}))
            box.setAttribute(attribute, value);
        box.addEventListener("scroll", takePlace);
        resizes.observe(box);
        return box;
    }

    const sizeOf = () => `${box.clientWidth}x${box.clientHeight}`;
    const shown = () => box.clientHeight > 0;
    const large = () => document.documentElement.classList.contains("large");
    const isTold = (block) => block.classList.contains("told");

    // How far down the story's text an element starts, in pixels, whatever the layout.
    function depth(element) {
        const origin = box.getBoundingClientRect().top + box.clientTop - box.scrollTop;
        return element.getBoundingClientRect().top - origin;
    }

    // The first paragraph or full block whose bottom is below the top of the box's view: found
    // chapter by chapter, block by block, then paragraph by paragraph, each a search in halves.
    function firstBelow(items, top) {
        let low = 0, high = items.length - 1;
        while (low < high) {
            const middle = (low + high) >> 1;
            if (depth(items[middle]) + items[middle].offsetHeight <= top)
                low = middle + 1;
            else
                high = middle;
        }
        return items[low];
    }

    function topNode() {
        if (box.childElementCount === 0)
            return null;
        const block = firstBelow(firstBelow(box.children, box.scrollTop).children, box.scrollTop);
        return isTold(block) ? block : firstBelow(block.children, box.scrollTop);
    }

    // The letter of a full block's text at the top left of the box's view.
    function topLetter() {
        const inner = box.getBoundingClientRect();
        const x = inner.left + box.clientLeft + box.clientWidth / 8, y = inner.top + box.clientTop + 1;
        const caret = document.caretPositionFromPoint
            ? document.caretPositionFromPoint(x, y) : document.caretRangeFromPoint(x, y);
        if (!caret)
            return null;
        const text = caret.offsetNode || caret.startContainer;
        const letter = caret.offset !== undefined ? caret.offset : caret.startOffset;
        return text.nodeType === Node.TEXT_NODE && box.contains(text) ? {text, letter} : null;
    }

    // A letter's line: how far down the story's text it starts, and its height, in pixels.
    function letterLine(text, letter) {
        const range = document.createRange();
        range.setStart(text, Math.min(letter, text.length));
        range.setEnd(text, Math.min(letter + 1, text.length));
        const origin = box.getBoundingClientRect().top + box.clientTop - box.scrollTop;
        // The letter's own box: at a paragraph's start WebKit adds one for the line break before.
        const boxes = range.getClientRects();
        const line = boxes.length ? boxes[boxes.length - 1] : range.getBoundingClientRect();
        return {top: line.top - origin, height: line.height};
    }

    const letterDepth = (text, letter) => letterLine(text, letter).top;

    function placeAtTop() {
        const node = topNode();
        if (!node)
            return null;
        const at = isTold(node) && topLetter();
        if (at)
            return {...at, above: box.scrollTop - letterDepth(at.text, at.letter)};
        return {node, share: (box.scrollTop - depth(node)) / (node.offsetHeight || 1)};
    }

    function placeDepth() {
        if (place.text)
            return place.text.isConnected ? letterPlaceDepth() : null;
        return place.node.isConnected ? depth(place.node) + place.share * place.node.offsetHeight : null;
    }

    // WebKit gives the letters of a full block it has not laid out no place at all: till it
    // has, the block's top, which brings it on screen, and the letter a frame later. (Once: a
    // blank paragraph's letter may have no height either.)
    function letterPlaceDepth() {
        const line = letterLine(place.text, place.letter);
        if (line.height || place.awaited)
            return line.top + place.above;
        place.awaited = true;
        requestAnimationFrame(() => setTimeout(keepPlace));
        return depth(place.text.parentNode);
    }

    // The reader scrolled (or the browser did, keeping the view as it was): remember where.
    // A scroll that comes with a new size of the box is the layout's, and keepPlace answers it.
    function takePlace() {
        const own = box.scrollTop === ownScroll;
        ownScroll = null;
        if (own || !shown() || sizeOf() !== measuredSize)
            return;
        atNewest = box.scrollTop + box.clientHeight >= box.scrollHeight - endSlack;
        place = atNewest ? null : placeAtTop();
        placeTop = box.scrollTop;
    }

    // The box or the story changed size (a layout switch, a zoom, a turned phone, the page
    // shown at last, a block laid out for the first time, which may come a frame or two after
    // the switch): back to the reader's place.
    function keepPlace() {
        if (!shown())
            return;
        measuredSize = sizeOf();
        if (atNewest) {
            toEnd();
        } else if (place && backToPlace()) {
            // A place taken in a full block before its text was laid out: by now it mostly is,
            // and its letter keeps the place through a new width as a share of its height cannot.
            if (place.node && isTold(place.node))
                place = placeAtTop() || place;
        }
    }

    // The view back at the reader's place, if it is still in the story.
    function backToPlace() {
        const top = placeDepth();
        if (top !== null)
            scrollTo(top);
        return top !== null;
    }

    function scrollTo(top) {
        box.scrollTop = top;
        ownScroll = placeTop = box.scrollTop;
        ++ownMoves;
    }

    function toEnd() {
        atNewest = true;
        place = null;
        scrollTo(box.scrollHeight);
    }

    // A new block at the end of the story's chapters (root: the box, or a story being built),
    // in a new chapter when the last has its blocks. A chapter's size changes with any of its
    // blocks', and only the chapters' are watched: a few dozen, not hundreds.
    function newBlock(root) {
        let chapter = root.lastElementChild;
        if (!chapter || chapter.childElementCount >= blocksPerChapter) {
            chapter = document.createElement("div");
            chapter.className = "chapter";
            root.append(chapter);
            resizes.observe(chapter);
        }
        const block = document.createElement("div");
        block.className = "paragraphs";
        chapter.append(block);
        return block;
    }

    function told(block, texts) {
        block.classList.add("told");
        block.textContent = texts.join(paragraphBreak);
    }

    // While the story grows, a full block is told only once the block after it is full too:
    // by then it is mostly off screen, so the browser need not lay its text out there and then.
    // It keeps the height it had as paragraphs until it is laid out again (the read costs no
    // layout: nothing has changed since the last frame).
    function tellBefore(block) {
        const before = blockBeside(block, true);
        if (!before || isTold(before))
            return;
        const height = before.offsetHeight;
        told(before, Array.from(before.children, (p) => p.textContent));
        before.style.containIntrinsicBlockSize = `auto ${height}px`;
    }

    // The paragraphs at the end of the root's chapters, the last blocks a paragraph for each;
    // the first of them still in a paragraph of its own is the answer.
    function appendTo(root, paragraphs) {
        let block = root.lastElementChild && root.lastElementChild.lastElementChild;
        let first = null;
        for (const text of paragraphs) {
            if (!block || isTold(block)) {
                block = newBlock(root);
            } else if (block.childElementCount >= paragraphsPerBlock) {
                tellBefore(block);
                block = newBlock(root);
            }
            const paragraph = document.createElement("p");
            paragraph.textContent = text;
            block.append(paragraph);
            first = first && first.isConnected ? first : paragraph;
        }
        return first;
    }

    // The new text in view: its end, or in the large layout, where a paragraph may be longer
    // than the box, its start when it does not fit. Then the page itself, should the new text
    // be off the screen (a press low on a phone's long page).
    function showNew(first) {
        toEnd();
        if (!first)
            return;
        const start = depth(first);
        if (large() && start < box.scrollTop) {
            box.scrollTop = start;
            ++ownMoves;
            atNewest = false;
            place = {node: first, share: 0};
        }
        const onScreen = Math.max(box.getBoundingClientRect().top, first.getBoundingClientRect().top);
        if (onScreen < 0 || onScreen + firstLines > window.innerHeight)
            window.scrollBy(0, onScreen);
    }

    // A press that told more: the focus first, then the story, as the window has it.
    function grow(paragraphs) {
        box.focus({preventScroll: true});
        showNew(appendTo(box, paragraphs));
    }

    // A story told anew (a new game, a stored one played back): its end when the reader is in
    // it, else its start.
    function showWhole(paragraphs) {
        for (const chapter of box.children)
            resizes.unobserve(chapter);
        const chapters = document.createElement("div");
        const full = Math.max(0, Math.ceil(paragraphs.length / paragraphsPerBlock) - 1);
        for (let i = 0; i < full; ++i)
            told(newBlock(chapters),
                 paragraphs.slice(i * paragraphsPerBlock, (i + 1) * paragraphsPerBlock));
        appendTo(chapters, paragraphs.slice(full * paragraphsPerBlock));
        box.replaceChildren(...chapters.children);
        const first = blockAt(0);
        if (document.activeElement === box || !first) {
            toEnd();
        } else {
            atNewest = false;
            place = {node: first.firstElementChild || first, share: 0};
            if (measuredSize) { // else never laid out, and at its top: no layout forced for it
                box.scrollTop = 0;
                ++ownMoves;
            }
        }
    }

    // Focus that comes by Tab or a call without preventScroll may scroll the box to where the
    // browser puts its caret, its top: the reader's place is put back once the frame is drawn.
    // (Unless this code has moved the view itself since, as a press's new text does.)
    function keepPlaceThroughFocus() {
        const kept = {atNewest, place}, movesThen = ownMoves;
        requestAnimationFrame(() => {
            if (ownMoves !== movesThen)
                return;
            ({atNewest, place} = kept);
            if (atNewest)
                toEnd();
            else if (place)
                backToPlace();
        });
    }

    // Blocks by their number from the story's start: every chapter but the last is full.
    const indexIn = (parent, child) => Array.prototype.indexOf.call(parent.children, child);
    const blockNumber = (block) =>
        indexIn(box, block.parentNode) * blocksPerChapter + indexIn(block.parentNode, block);

    function blockAt(number) {
        const chapter = box.children[Math.floor(number / blocksPerChapter)];
        return chapter ? chapter.children[number % blocksPerChapter] : undefined;
    }

    // Where the reader is, to come back to after a reload: null at the newest text, else the
    // number of the paragraph at the top of the view and how far into it the view begins.
    function placeToKeep() {
        if (atNewest || !place)
            return null;
        if (place.text) {
            const block = place.text.parentNode;
            const before = place.text.data.slice(0, place.letter).split(paragraphBreak).length - 1;
            return {paragraph: blockNumber(block) * paragraphsPerBlock + before, share: 0};
        }
        const block = place.node.closest(".paragraphs");
        const within = block === place.node ? 0 : indexIn(block, place.node);
        return {paragraph: blockNumber(block) * paragraphsPerBlock + within, share: place.share};
    }

    // Back to a place placeToKeep gave, in the story as it now stands.
    function returnTo(kept) {
        const block = blockAt(Math.floor(kept.paragraph / paragraphsPerBlock));
        if (!block)
            return;
        const within = kept.paragraph % paragraphsPerBlock;
        if (isTold(block) && kept.share > 0) { // a share of a full block's height, as placeToKeep
            place = {node: block, share: kept.share};
        } else if (isTold(block)) {
            const text = block.firstChild;
            let letter = 0;
            for (let n = 0; n < within && letter >= 0; ++n)
                letter = text.data.indexOf(paragraphBreak, letter) + 1;
            place = {text, letter: Math.max(letter, 0), above: 0};
        } else if (block.children[within]) {
            place = {node: block.children[within], share: kept.share};
        } else {
            return;
        }
        atNewest = false;
        if (shown())
            backToPlace();
    }


    // --- Paragraph by paragraph ---
    // A paragraph is a <p> of a block still growing, or a line of a full block's text; where
    // one stands is {block, index}.

    const linesOf = (block) => block.textContent.split(paragraphBreak);
    const countIn = (block) => (isTold(block) ? linesOf(block).length : block.childElementCount);

    function paragraphText({block, index}) {
        return isTold(block) ? linesOf(block)[index] : block.children[index].textContent;
    }

    // The place just before a paragraph's first letter, as (node, offset).
    function paragraphStart({block, index}) {
        if (isTold(block)) {
            const lines = linesOf(block);
            const offset = lines.slice(0, index).reduce((sum, line) => sum + line.length + 1, 0);
            return [block.firstChild || block, offset];
        }
        const paragraph = block.children[index];
        return [paragraph.firstChild || paragraph, 0];
    }

    // The paragraph holding a place in the story, and whether the place is its very start.
    function paragraphAt(node, offset) {
        let block = node.nodeType === Node.TEXT_NODE ? node.parentNode : node;
        if (block === box || block.classList.contains("chapter")) {
            // Between chapters or blocks: the start of the block after, or the end of the last.
            const before = offset < block.childElementCount;
            block = block.children[Math.min(offset, block.childElementCount - 1)];
            if (block.classList.contains("chapter"))
                block = before ? block.firstElementChild : block.lastElementChild;
            return {block, index: before ? 0 : countIn(block) - 1, atStart: before};
        }
        block = block.closest(".paragraphs");
        if (isTold(block)) {
            const before = node === block ? (offset === 0 ? "" : block.textContent)
                : node.data.slice(0, offset);
            const index = before.split(paragraphBreak).length - 1;
            return {block, index, atStart: before === "" || before.endsWith(paragraphBreak)};
        }
        const element = node.nodeType === Node.TEXT_NODE ? node.parentNode : node;
        const paragraph = element === block ? block.children[offset] : element.closest("p");
        if (!paragraph)
            return {block, index: countIn(block) - 1, atStart: false};
        const range = document.createRange();
        range.setStart(paragraph, 0);
        range.setEnd(node, offset);
        return {block, index: [...block.children].indexOf(paragraph), atStart: range.toString() === ""};
    }

    // The line of a place in the story, as letterLine; a place between paragraphs is taken for
    // the first lines of the next.
    function caretLine(node, offset) {
        if (node.nodeType === Node.TEXT_NODE)
            return letterLine(node, offset === node.length ? Math.max(offset - 1, 0) : offset);
        const child = node.childNodes[offset];
        const top = child && child.nodeType === Node.ELEMENT_NODE ? depth(child)
            : depth(node) + (offset === 0 ? 0 : node.offsetHeight);
        return {top, height: firstLines / 2};
    }

    const caretDepth = (node, offset) => caretLine(node, offset).top;

    // Whether a line from top down, height high, is in the box's view: the newest line, at the
    // very bottom of the view, is.
    const inView = (top, height = firstLines / 2) => top >= box.scrollTop - endSlack &&
        top + height <= box.scrollTop + box.clientHeight + endSlack;

    // Where a step starts: the caret, when it is in the story and on screen; else the reader
    // has scrolled away from it, and the step starts from the paragraph at the top of the view.
    function stepFrom() {
        const selection = document.getSelection();
        const node = selection.focusNode;
        const caret = node && box.contains(node) && caretLine(node, selection.focusOffset);
        if (caret && inView(caret.top, caret.height))
            return paragraphAt(node, selection.focusOffset);
        const top = topNode();
        if (!top)
            return null;
        if (isTold(top)) {
            const at = topLetter();
            return at ? paragraphAt(at.text, at.letter) : {block: top, index: 0, atStart: true};
        }
        return {block: top.parentNode, index: indexIn(top.parentNode, top),
            atStart: depth(top) >= box.scrollTop - endSlack};
    }

    // The block before or after, in this chapter or the one beside it.
    function blockBeside(block, back) {
        const step = back ? "previousElementSibling" : "nextElementSibling";
        const chapter = block.parentNode[step];
        return block[step] || (chapter && chapter[back ? "lastElementChild" : "firstElementChild"]);
    }

    function neighbour({block, index}, back) {
        if (back ? index > 0 : index < countIn(block) - 1)
            return {block, index: index + (back ? -1 : 1)};
        const next = blockBeside(block, back);
        return next ? {block: next, index: back ? countIn(next) - 1 : 0} : null;
    }

    // Ctrl+Up: to the start of the paragraph the caret is in, or of the one before when it is
    // at a start already; Ctrl+Down: to the start of the next. Blank paragraphs are stepped
    // over. The caret goes there, the paragraph comes into view, and the answer is its text.
    // Keys held down come faster than frames: a block laid out since the last step may have
    // moved the text under the view, which the resize watch puts back only at the next frame, so
    // it is put back first (unless the reader has scrolled since, which is the reader's place
    // once the scroll's event comes); and the view a step moves to is the reader's place at once.
    function stepParagraph(back) {
        if (box.scrollTop === placeTop)
            keepPlace();
        const from = stepFrom();
        if (!from)
            return "";
        let at = back && !from.atStart ? from : neighbour(from, back) || from;
        for (let next = neighbour(at, back); next && !paragraphText(at).trim();
            next = neighbour(at, back))
            at = next;
        const [node, offset] = paragraphStart(at);
        document.getSelection().collapse(node, offset);
        const top = caretDepth(node, offset);
        if (!inView(top)) {
            scrollTo(top);
            atNewest = false;
            place = isTold(at.block) ? {text: node, letter: offset, above: 0}
                : {node: at.block.children[at.index], share: 0};
        }
        return paragraphText(at);
    }

    return {create, grow, showWhole, toEnd, keepPlaceThroughFocus, placeToKeep, returnTo,
        stepParagraph};
})();
