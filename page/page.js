// The page: draws what the core hands it and turns clicks into presses. Every caption, every
// paragraph and every announcement comes from the core (Module.page() and Module.Game);
// nothing here knows a rule or a word of the game.
"use strict";

const menuActions = {cmdHelp: () => showDialog("help"), cmdAutor: () => showDialog("about"),
    cmdEnd: () => endGame()};

const storeKey = "brindlecove.game";
const setAsideKey = "brindlecove.game.set-aside";
const layoutKey = "brindlecove.layout";
const languageKey = "brindlecove.language";
const storyPlaceKey = "brindlecove.story-place"; // this tab's, in its session storage
const noteMs = 5000;
// A phone's screen, either way up: the large layout, and a dialog on the whole screen.
const narrow = window.matchMedia("(max-width: 560px), (pointer: coarse) and (max-height: 560px)");
const touch = window.matchMedia("(pointer: coarse)"); // a finger's targets, whatever the width

let page = null;    // what never changes: Module.page()
let game = null;    // the one Module.Game
let pressList = []; // the presses of this game, button names, as they are stored
let keeping = true; // false when storage holds a game this tab must leave alone
let noteTimer = 0;
let focusBeforeClick = null;

const byId = (id) => document.getElementById(id);

function element(tag, attributes, text) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {}))
        node.setAttribute(name, value);
    if (text !== undefined)
        node.textContent = text;
    return node;
}

// The CSS of one table of places: each control at its place in pixels.
function placesCss(scope, places) {
    return Object.entries(places).map(([name, r]) =>
        `${scope} [data-name="${name}"] { left: ${r.left}px; top: ${r.top}px; ` +
        `width: ${r.width}px; height: ${r.height}px; }`).join("\n");
}

function applyTables() {
    const css = [
        `:root { --panel-grey: ${page.colours.panelGrey}; --label-grey: ${page.colours.labelGrey};` +
        ` --caption-red: ${page.colours.captionRed}; --box-white: ${page.colours.boxWhite};` +
        ` --box-black: ${page.colours.boxBlack}; }`,
        `.exact #frmMainClient { width: ${page.mainClient.width}px; height: ${page.mainClient.height}px; }`,
        placesCss(".exact #frmMainClient", page.main),
        `.exact #frmAbout .client { width: ${page.aboutClient.width}px; height: ${page.aboutClient.height}px; }`,
        placesCss(".exact #frmAbout", page.about),
        `.exact #frmHelp .client { width: ${page.helpClient.width}px; height: ${page.helpClient.height}px; }`,
        placesCss(".exact #frmHelp", page.help),
    ];
    document.head.append(element("style", {}, css.join("\n")));
}

function buildControl(name) {
    const button = page.buttons.find((b) => b.name === name);
    if (button) {
        const node = element("button", {type: "button", id: name, "data-name": name,
            class: "control"}, button.caption);
        node.hidden = !button.visible;
        node.addEventListener("click", () => press(name));
        return node;
    }
    if (menuActions[name]) {
        const node = element("button", {type: "button", id: name, "data-name": name,
            class: "control"}, page.captions[name]);
        node.addEventListener("click", () => {
            dismissNote();
            menuActions[name]();
        });
        return node;
    }
    if (name === "txtQuest")
        return sayParagraphSteps(caretAtTheNewest(readByLine(story.create(name,
            page.captions.txtQuest))));
    if (name.startsWith("txt")) {
        const box = element("input", {type: "text", id: name, "data-name": name,
            class: "control box", readonly: ""});
        box.addEventListener("focus", unselectOnFocus);
        if (Object.values(page.labelFor).includes(name))
            return box; // its label names it
        // The window names these boxes to a screen reader only; the large layout shows the name.
        box.setAttribute("aria-label", page.captions[name]);
        const wrap = element("span", {class: "named"});
        wrap.append(element("span", {class: "boxName", "aria-hidden": "true"}, page.captions[name]),
            box);
        return wrap;
    }
    const names = page.labelFor[name];
    const label = names
        ? element("label", {id: name, "data-name": name, class: "control label", for: names})
        : element("div", {id: name, "data-name": name, class: "control label"});
    label.textContent = page.captions[name];
    return label;
}

// Every control of the window, built once; the layouts only put them in their order.
const parts = {};

function buildWindow() {
    const client = byId("frmMainClient");
    client.replaceChildren();
    parts.Shape1 = element("div", {id: "Shape1", "data-name": "Shape1", class: "control"});
    for (const name of page.tabOrder) {
        const label = page.labelsBefore[name];
        if (label)
            parts[label] = buildControl(label);
        parts[name] = buildControl(name);
    }
    client.append(parts.Shape1, parts.txtQuest);
    byId("frmMainCaption").textContent = page.texts.windowTitle;
    const title = page.texts.windowTitle.trim();
    if (document.title !== title) // the page comes with the title of the game's own language
        document.title = title;
    byId("moveLimitNote").textContent = page.texts.outOfMoves;
}

// A press of the mouse where no control takes the focus (the background, a label, a disabled
// button, which lets the press through to what lies behind it) leaves the focus where it was,
// as in the window; one on a button notes where the focus was. One handler for the whole
// window, whichever layout holds its controls.
function keepFocusOnBackground() {
    byId("frmMainClient").addEventListener("mousedown", (event) => {
        if (event.target.closest("button"))
            focusBeforeClick = document.activeElement;
        else if (!event.target.closest("input, .story"))
            event.preventDefault();
    });
}

// Puts the controls after the story in the order of the layout: the window's focus order for
// the exact one, the form's blocks for the large one. The focus stays where it was.
function arrange(large) {
    const focused = document.activeElement;
    const storyBox = parts.txtQuest;
    while (storyBox.nextSibling)
        storyBox.nextSibling.remove();
    const client = storyBox.parentNode;
    if (large) {
        for (const [kind, names] of page.largeBlocks) {
            const block = element("div", {class: `group ${kind}`});
            block.append(...names.map((name) => parts[name]));
            client.append(block);
        }
    } else {
        for (const name of page.tabOrder.filter((n) => n !== "txtQuest")) {
            const label = page.labelsBefore[name];
            client.append(...(label ? [parts[label]] : []), parts[name]);
        }
    }
    if (focused && focused !== document.activeElement)
        focused.focus({preventScroll: true});
}

// --- By ear: what a screen reader reads, hears and where Tab goes ---

// A screen reader reads a text line by line as its caret moves, and calls it read-only only when
// the browser could not edit it; the browser moves a caret with the keys only in a text it can
// edit. So the story and the help, which the window reads that way, are plain texts whose caret
// the page moves itself, key for key as in a text box: by letter, word, line, paragraph, page,
// to a line's ends and the text's, Shift selecting.
const caretKeys = {
    ArrowLeft: ["backward", "character", "word"],
    ArrowRight: ["forward", "character", "word"],
    ArrowUp: ["backward", "line", "paragraph"],
    ArrowDown: ["forward", "line", "paragraph"],
    Home: ["backward", "lineboundary", "documentboundary"],
    End: ["forward", "lineboundary", "documentboundary"],
};

function readByLine(node) {
    for (const [name, value] of Object.entries({tabindex: "0", role: "textbox",
        "aria-readonly": "true", "aria-multiline": "true"}))
        node.setAttribute(name, value);
    node.addEventListener("focus", () => {
        if (!node.contains(document.getSelection().focusNode))
            document.getSelection().collapse(node, 0); // where a text box's caret starts
    });
    node.addEventListener("keydown", (event) => {
        const move = caretKeys[event.key];
        const byPage = event.key === "PageUp" || event.key === "PageDown";
        if ((!move && !byPage) || event.defaultPrevented || event.altKey || event.metaKey)
            return;
        event.preventDefault();
        const alter = event.shiftKey ? "extend" : "move";
        if (byPage)
            caretByPage(node, event.key === "PageDown", alter);
        else
            moveCaret(node, alter, move[0], event.ctrlKey ? move[2] : move[1]);
        caretIntoView(node);
    });
    return node;
}

// The browser's own move of the caret, which outside an editable text would run on into the
// rest of the page: the caret stops at the text's first or last letter.
function moveCaret(node, alter, direction, granularity) {
    const selection = document.getSelection();
    const [anchor, anchorOffset] = [selection.anchorNode, selection.anchorOffset];
    selection.modify(alter, direction, granularity);
    if (node.contains(selection.focusNode))
        return;
    let end = node;
    while (end.hasChildNodes())
        end = direction === "forward" ? end.lastChild : end.firstChild;
    const offset = direction === "forward" && end.nodeType === Node.TEXT_NODE ? end.length : 0;
    if (alter === "extend")
        selection.setBaseAndExtent(anchor, anchorOffset, end, offset);
    else
        selection.collapse(end, offset);
}

function caretRect(selection) {
    const range = document.createRange();
    range.setStart(selection.focusNode, selection.focusOffset);
    return range.getClientRects()[0] || range.getBoundingClientRect();
}

// PageUp and PageDown: the view a page on, and the caret to the place at the same height in
// it; to the text's end once the view can go no further.
function caretByPage(node, down, alter) {
    const selection = document.getSelection();
    if (!selection.focusNode || !node.contains(selection.focusNode))
        return;
    const before = caretRect(selection);
    const scrolled = node.scrollTop;
    node.scrollTop += down ? node.clientHeight : -node.clientHeight;
    if (node.scrollTop === scrolled) {
        moveCaret(node, alter, down ? "forward" : "backward", "documentboundary");
        return;
    }
    const view = node.getBoundingClientRect();
    const top = view.top + node.clientTop;
    const y = Math.min(Math.max(before.top + before.height / 2, top + 1), top + node.clientHeight - 1);
    const x = Math.max(before.left, view.left + node.clientLeft + 1);
    const at = document.caretPositionFromPoint ? document.caretPositionFromPoint(x, y)
        : document.caretRangeFromPoint(x, y);
    const [place, offset] = at ? (at.offsetNode ? [at.offsetNode, at.offset]
        : [at.startContainer, at.startOffset]) : [null, 0];
    if (!place || !node.contains(place))
        return;
    if (alter === "extend")
        selection.extend(place, offset);
    else
        selection.collapse(place, offset);
}

// The box scrolled just enough to show the caret, as a text box does.
function caretIntoView(node) {
    const selection = document.getSelection();
    if (!selection.focusNode || !node.contains(selection.focusNode))
        return;
    const caret = caretRect(selection);
    const top = node.getBoundingClientRect().top + node.clientTop;
    if (caret.top < top)
        node.scrollTop -= top - caret.top;
    else if (caret.bottom > top + node.clientHeight)
        node.scrollTop += caret.bottom - top - node.clientHeight;
}

// Come to by Tab or by a press, the story's caret stands after the newest text, as in the
// window; a click puts it where it clicked.
function caretAtTheNewest(node) {
    let pointed = false;
    node.addEventListener("pointerdown", () => { pointed = true; });
    node.addEventListener("focus", () => {
        if (!pointed) {
            caretToEnd(node);
            story.keepPlaceThroughFocus();
        }
        pointed = false;
    });
    return node;
}

// Only while the story has the focus: a click on a button since takes it where it went, and a
// caret put in the story would bring the focus back to it.
function caretToTheNewest() {
    const storyBox = byId("txtQuest");
    if (document.activeElement === storyBox)
        caretToEnd(storyBox);
}

function caretToEnd(node) {
    let last = node;
    while (last.lastChild)
        last = last.lastChild;
    const end = last.nodeType === Node.TEXT_NODE ? last.length : last.childNodes.length;
    document.getSelection().collapse(last, end);
}

// Ctrl+Up and Ctrl+Down step the story's caret by paragraph, and a screen reader says nothing
// of such a step: the page says the paragraph reached, whole. With Shift they select by
// paragraph (readByLine).
function sayParagraphSteps(node) {
    node.addEventListener("keydown", (event) => { // before readByLine's own moves
        if (!event.ctrlKey || event.shiftKey || event.altKey || event.metaKey ||
            (event.key !== "ArrowUp" && event.key !== "ArrowDown"))
            return;
        event.preventDefault();
        announce(story.stepParagraph(event.key === "ArrowUp"));
    }, {capture: true});
    return node;
}

// The browser selects a box's whole text as Tab comes to it, and a screen reader then reads the
// text out as selected; the window selects nothing.
function unselectOnFocus(event) {
    const box = event.target;
    box.setSelectionRange(box.value.length, box.value.length);
}

function newestParagraph() {
    let last = byId("txtQuest");
    while (last.lastElementChild)
        last = last.lastElementChild;
    return last.textContent;
}

// What the live region says. Everything said in one turn is said together, in one element (a
// screen reader reads the elements added to a live region at once in no set order): a press and
// a notice that storage failed, say. While the page loads it waits, for a screen reader hears a
// live region only once it knows of the region, and the page's own load would cut it short.
// (A press's presses are written a frame after it: a failure to keep them is told then, in a turn
// of its own.)
let atLoad = [];
let saidThisTurn = null;

function announce(text) {
    if (!text)
        return;
    if (atLoad) {
        atLoad.push(text);
        return;
    }
    if (saidThisTurn) {
        saidThisTurn.textContent += `\n${text}`;
        return;
    }
    saidThisTurn = element("p", {}, text);
    byId("announcer").replaceChildren(saidThisTurn);
    queueMicrotask(() => { saidThisTurn = null; });
}

// Once the page has loaded and shown itself: what the load had to say, then `then`.
function announceLoaded(then) {
    const speak = () => requestAnimationFrame(() => setTimeout(() => {
        const texts = atLoad;
        atLoad = null;
        for (const text of texts)
            announce(text);
        then();
    }));
    if (document.readyState === "complete")
        speak();
    else
        window.addEventListener("load", speak, {once: true});
}

function tabStops(root) {
    return [...root.querySelectorAll("button, input, [tabindex]")]
        .filter((node) => !node.disabled && !node.closest("[inert]") && node.tabIndex >= 0 &&
            node.getClientRects().length > 0);
}

// Tab and Shift+Tab go round the controls of an open dialog, as in the window's own dialogs.
function keepFocusIn(dialog) {
    dialog.addEventListener("keydown", (event) => {
        if (event.key !== "Tab")
            return;
        const stops = tabStops(dialog);
        if (stops.length === 0)
            return;
        const at = stops.indexOf(document.activeElement);
        const next = event.shiftKey ? (at <= 0 ? stops.length - 1 : at - 1)
            : (at + 1) % stops.length;
        event.preventDefault();
        stops[next].focus();
    });
}

// --- The dialogs: one of each at most, in the page, beside the game ---

const dialogs = {about: null, help: null};
const openers = {about: "cmdAutor", help: "cmdHelp"};
let topmost = 10;

function buildDialog(kind) {
    const id = kind === "about" ? "frmAbout" : "frmHelp";
    const t = page.texts;
    const dialog = element("section", {id, class: "window dialog", role: "dialog",
        "aria-labelledby": `${id}Caption`});
    const caption = element("div", {class: "caption"});
    caption.append(element("h2", {id: `${id}Caption`}, kind === "about" ? t.aboutTitle : t.helpTitle));
    const closeBox = element("button", {type: "button", class: "closeBox", "aria-label": t.close}, "×");
    caption.append(closeBox);
    const client = element("div", {class: "client"});
    const at = (name) => ({"data-name": name, class: "control"});
    client.append(element("div", {...at("Label1_1"), class: "control banner"}, t.banner));
    let hidden = null;
    if (kind === "help") {
        // Behind the panel, where nobody can see or reach it, as in the window.
        hidden = element("button", {...at("Command1"), type: "button", class: "control hiddenButton",
            inert: ""}, t.ok);
        client.append(hidden);
    }
    const panel = element("div", {...at("Frame1"), class: "control panel"});
    panel.append(element("img", {...at("Image1"), src: pictureUrl, alt: ""}));
    panel.append(element("div", {...at("Label1_0"), class: "control title"},
        kind === "about" ? t.authorLine : t.helpHeading));
    panel.append(element("div", {...at("Label2_0"), class: "control address"}, t.webAddress));
    panel.append(element("div", {...at("Label2_1"), class: "control address"}, t.mailAddress));
    let focusOnOpen;
    if (kind === "about") {
        panel.append(element("div", {...at("Label2_2"), class: "control body"}, t.blurb));
    } else {
        panel.append(element("div", {...at("Label2_2"), class: "control body"}));
        const help = readByLine(element("div", {...at("Text1"), class: "control helpText",
            "aria-label": t.helpHeading}, t.helpText.replaceAll("\r\n", "\n")));
        panel.append(help);
        focusOnOpen = help; // read first, as the window's dialog has it read
    }
    client.append(panel);
    const ok = element("button", {...at(kind === "about" ? "Command1" : "Command2"),
        type: "button", class: "control ok"}, t.ok);
    client.append(ok);
    if (kind === "about")
        focusOnOpen = ok;
    dialog.append(caption, client);
    describeBy(dialog, focusOnOpen);
    const close = () => {
        const hadFocus = dialog.contains(document.activeElement);
        dialog.remove();
        dialogs[kind] = null;
        if (hadFocus || document.activeElement === document.body)
            byId(openers[kind]).focus(); // back to the button that opened it
    };
    keepFocusIn(dialog);
    ok.addEventListener("click", close);
    closeBox.addEventListener("click", close);
    dialog.addEventListener("mousedown", () => { dialog.style.zIndex = ++topmost; });
    return {dialog, focusOnOpen, close};
}

// A dialog says its whole text as it opens: every text of its client is its description,
// but for the one that takes the focus, which a screen reader reads then anyway.
function describeBy(dialog, focused) {
    const ids = [];
    for (const text of dialog.querySelectorAll(".client .control:not(button):not(img)")) {
        if (text === focused || !text.textContent.trim() || text.classList.contains("panel"))
            continue;
        text.id = `${dialog.id}${text.dataset.name}`;
        ids.push(text.id);
    }
    dialog.setAttribute("aria-describedby", ids.join(" "));
}

// Escape closes the open dialog wherever the focus is (a screen reader's browse mode takes it
// out of the dialog as it reads): the one that holds the focus, else the one on top.
function closeDialogOnEscape(event) {
    if (event.key !== "Escape")
        return;
    const open = Object.values(dialogs).filter((d) => d);
    if (open.length === 0)
        return;
    const holding = open.find((d) => d.dialog.contains(document.activeElement));
    const top = open.reduce((a, b) => (Number(b.dialog.style.zIndex) > Number(a.dialog.style.zIndex) ? b : a));
    event.preventDefault();
    (holding || top).close();
}

document.addEventListener("keydown", closeDialogOnEscape);

function showDialog(kind) {
    if (!dialogs[kind]) {
        dialogs[kind] = buildDialog(kind);
        byId("dialogs").append(dialogs[kind].dialog);
    }
    const {dialog, focusOnOpen} = dialogs[kind];
    dialog.style.zIndex = ++topmost;
    // The whole dialog in view, not just the part that takes the focus.
    dialog.scrollIntoView({block: "nearest", inline: "nearest"});
    focusOnOpen.focus({preventScroll: true});
}

function closeDialogs() {
    for (const kind of Object.keys(dialogs))
        if (dialogs[kind]) {
            dialogs[kind].dialog.remove();
            dialogs[kind] = null;
        }
}

// --- The game ---

function showControls() {
    const controls = game.controls();
    for (const name of page.fieldBoxes)
        if (byId(name).value !== controls[name])
            byId(name).value = controls[name];
    for (const [name, enabled] of Object.entries(controls.enabled))
        byId(name).disabled = !enabled;
}

function press(name) {
    dismissNote();
    if (catchUp())
        return;
    const result = game.press(name);
    switch (result.outcome) {
    case "ignored":
        return;
    case "outOfMoves":
        // Nothing changes at the limit, the focus included, though the click moved it.
        if (focusBeforeClick && focusBeforeClick !== document.activeElement)
            focusBeforeClick.focus();
        showNote();
        break;
    case "storyGrew":
        story.grow(result.paragraphs);
        break;
    case "restarted":
        story.showWhole(result.paragraphs);
        break;
    }
    focusBeforeClick = null;
    if (result.outcome === "storyGrew") // once the new text is on the screen: it costs a frame
        requestAnimationFrame(() => setTimeout(caretToTheNewest));
    announce(result.announcement); // before a notice that the press could not be kept
    if (result.outcome !== "outOfMoves") {
        showControls();
        keep(name);
    }
}

function showNote() {
    const note = byId("moveLimitNote");
    const counter = byId("txtHod").getBoundingClientRect();
    note.style.left = `${counter.left + window.scrollX}px`;
    note.style.top = `${counter.bottom + window.scrollY}px`;
    note.hidden = false;
    clearTimeout(noteTimer);
    noteTimer = setTimeout(dismissNote, noteMs);
}

function dismissNote() {
    clearTimeout(noteTimer);
    byId("moveLimitNote").hidden = true;
}

function newGame() {
    if (game)
        game.delete();
    game = new Module.Game();
    pressList = [];
    partsOurs = 0;
    showControls();
    story.showWhole(game.story());
    announce(game.announcementAtStart());
}

// «выход» cannot close the tab: the page clears and offers a new game.
function endGame() {
    if (catchUp())
        return;
    keep("cmdEnd");
    showEnded();
}

function showEnded() {
    closeDialogs();
    byId("game").hidden = true;
    byId("ended").hidden = false;
    byId("newGame").focus();
    announce(page.texts.ended);
}

function showPlaying() {
    if (byId("ended").hidden)
        return;
    byId("ended").hidden = true;
    byId("game").hidden = false;
    byId("txtQuest").focus();
}

function startAgain() {
    if (catchUp())
        return;
    showPlaying(); // the focus first, then the opening, as a press that tells more has it
    newGame();
    caretToEnd(byId("txtQuest"));
    if (keeping)
        write(); // the new game, which other tabs then follow
}

// --- Kept: the presses in the browser's local storage ---

// The stored game is the game of every tab of the page (and, from file://, of every copy of
// it): a tab follows what another stores, so that none writes over another's presses. A stored
// game that this page cannot play is first copied aside, each to a key of its own, and only
// then replaced.
//
// The presses go in parts of a fixed length: the full ones each under a key of its own, written
// once, and the newest under the game's key with the version and the number of full parts
// before it. A press then writes its own part alone, however long the game, and it writes it
// after the frame that shows the press, with what the frame's other presses added; a tab that
// goes away writes what is left at once. A game of one part is the very record an older page
// wrote, its presses all in one text.

const pressesPerPart = 1024;
const partKey = (n) => `${storeKey}.part.${n}`;

let seen = null;      // the stored record as this tab last read or wrote it
let failing = false;  // whether the browser refused the last write
let partsStored = 0;  // the full parts of some game in storage, as this tab last saw them
let partsOurs = 0;    // how many of them hold this tab's presses
let writeDue = false; // presses made that are not written yet

function say(text) {
    byId("noticeText").textContent = text;
    byId("notice").hidden = false;
    announce(text);
}

// Closing a notice gives the focus back to where it was before its button took it, the
// reader's place in the story included.
let beforeNotice = null; // {element, range}

function rememberBeforeNotice(event) {
    const element = event.relatedTarget;
    const selection = document.getSelection();
    const range = element && selection.rangeCount && element.contains(selection.anchorNode)
        ? selection.getRangeAt(0).cloneRange() : null;
    beforeNotice = element && !byId("notice").contains(element) ? {element, range} : null;
}

function closeNotice() {
    byId("notice").hidden = true;
    const back = beforeNotice;
    beforeNotice = null;
    if (back && back.element.isConnected && back.element.getClientRects().length > 0) {
        back.element.focus();
        if (back.range) {
            document.getSelection().removeAllRanges();
            document.getSelection().addRange(back.range);
        }
    } else {
        byId(byId("ended").hidden ? "txtQuest" : "newGame").focus();
    }
}

function unsay(text) {
    if (byId("noticeText").textContent === text)
        byId("notice").hidden = true;
}

// A whole game as one record, as it is copied aside.
function recordOf(names) {
    return JSON.stringify({version: page.version, presses: names.join("\n")});
}

// The record under the game's key for these presses: the newest part, and how many before it.
function headOf(names) {
    const earlier = Math.floor(names.length / pressesPerPart);
    const newest = names.slice(earlier * pressesPerPart).join("\n");
    return JSON.stringify(earlier ? {version: page.version, presses: newest, earlier}
        : {version: page.version, presses: newest});
}

function parsed(stored) {
    try {
        const record = JSON.parse(stored);
        return record && typeof record === "object" ? record : null;
    } catch (e) {
        return null;
    }
}

// How many full parts a stored record counts before it, whatever else it holds.
function partsBefore(record) {
    return record && Number.isInteger(record.earlier) && record.earlier > 0 ? record.earlier : 0;
}

// The presses of a stored record when it is this version's and every part of it is there,
// else null.
function pressesIn(stored) {
    const record = parsed(stored);
    if (!record || record.version !== page.version || typeof record.presses !== "string" ||
        (record.earlier !== undefined && partsBefore(record) === 0))
        return null;
    let names = [];
    for (let n = 1; n <= partsBefore(record); ++n) {
        const part = localStorage.getItem(partKey(n));
        const inPart = part === null ? [] : part.split("\n");
        if (inPart.length !== pressesPerPart)
            return null;
        names = names.concat(inPart);
    }
    return record.presses ? names.concat(record.presses.split("\n")) : names;
}

// The parts of a stored record that are there, up to the first missing.
function partsThere(record) {
    const parts = [];
    for (let n = 1; n <= partsBefore(record); ++n) {
        const part = localStorage.getItem(partKey(n));
        if (part === null)
            break;
        parts.push(part);
    }
    return parts;
}

// A stored record with its parts, to be copied aside whole.
function withParts(stored) {
    const record = parsed(stored);
    return partsBefore(record) ? JSON.stringify({...record, parts: partsThere(record)}) : stored;
}

// Writes this tab's game: the full parts storage lacks, then the newest, then away with parts
// of a longer game stored before. On failure says what a reload would bring back, once, and
// tries again at the next press.
function write() {
    writeDue = false;
    const record = headOf(pressList);
    const full = Math.floor(pressList.length / pressesPerPart);
    const told = seen === null ? page.texts.cannotKeep : page.texts.keptEarlier;
    try {
        for (let n = partsOurs; n < full; ++n)
            localStorage.setItem(partKey(n + 1),
                pressList.slice(n * pressesPerPart, (n + 1) * pressesPerPart).join("\n"));
        partsOurs = full;
        partsStored = Math.max(partsStored, full);
        localStorage.setItem(storeKey, record);
        for (; partsStored > full; --partsStored)
            localStorage.removeItem(partKey(partsStored));
    } catch (e) {
        if (!failing)
            say(told);
        failing = true;
        return;
    }
    seen = record;
    if (failing) {
        failing = false;
        unsay(page.texts.cannotKeep);
        unsay(page.texts.keptEarlier);
    }
}

// Writes what is due unless another tab has stored its game since: this tab follows that one.
// Storage emptied by hand since this tab last wrote stays empty (a reload then starts anew)
// until this tab's next press puts its game back.
function writeNow() {
    if (!writeDue || !keeping)
        return;
    writeDue = false;
    try {
        if (seen !== null && localStorage.getItem(storeKey) === null)
            return;
    } catch (e) {
        // the write tells it, as at a press
    }
    if (!catchUp() && keeping)
        write();
}

function keep(name) {
    pressList.push(name);
    if (!keeping || writeDue)
        return;
    writeDue = true;
    requestAnimationFrame(() => setTimeout(writeNow));
}

// This tab's presses stand on the parts of the stored game they were read from.
function standOn(stored) {
    partsStored = partsOurs = partsBefore(parsed(stored));
}

// Brings this tab to the game another tab has stored since this one last looked. True when it
// followed that game, so that a press made on the screen as it was is not played.
function catchUp() {
    if (!keeping)
        return false;
    let now, theirs;
    try {
        now = localStorage.getItem(storeKey);
        if (now === seen)
            return false;
        theirs = now === null ? null : pressesIn(now);
    } catch (e) {
        return false;
    }
    if (now === null) { // emptied by hand: this tab's game goes back in
        seen = null;
        partsStored = partsOurs = 0;
        write();
        return false;
    }
    if (theirs === null) {
        goneElsewhere();
        return false;
    }
    seen = now;
    const extends_ = theirs.length >= pressList.length &&
        pressList.every((name, i) => theirs[i] === name);
    if (!(extends_ && playOn(theirs.slice(pressList.length))) && !adopt(theirs))
        goneElsewhere();
    else
        standOn(now);
    return true;
}

// A tab that took in another tab's presses says, once it is in sight again, where the game
// stands now: the newest paragraph (the ended screen says so itself).
let newsUnheard = false;

function tellWhenShown() {
    newsUnheard = byId("ended").hidden;
    if (!document.hidden)
        tellNews();
}

function tellNews() {
    if (document.hidden)
        return;
    if (newsUnheard && byId("ended").hidden)
        announce(newestParagraph());
    newsUnheard = false;
}

document.addEventListener("visibilitychange", tellNews);

// Plays the presses another tab has made since this tab's last, as if made here; false when one
// of them does not play.
function playOn(further) {
    for (const name of further) {
        if (name === "cmdEnd") {
            pressList.push(name);
            showEnded();
            continue;
        }
        const result = game.press(name);
        if (result.outcome === "ignored" || result.outcome === "outOfMoves")
            return false;
        if (result.outcome === "storyGrew")
            story.grow(result.paragraphs);
        else if (result.outcome === "restarted")
            story.showWhole(result.paragraphs);
        pressList.push(name);
    }
    showControls();
    return true;
}

// Shows the game of the presses, played back through the core in one call, in place of this
// tab's; false, and nothing changed, when they do not play back.
function adopt(theirs) {
    const ended = theirs.length > 0 && theirs[theirs.length - 1] === "cmdEnd";
    const gamePresses = ended ? theirs.slice(0, -1) : theirs;
    const replayed = new Module.Game();
    if (replayed.replay(gamePresses.join("\n")) !== gamePresses.length) {
        replayed.delete();
        return false;
    }
    if (game)
        game.delete();
    game = replayed;
    pressList = theirs;
    showControls();
    story.showWhole(game.story());
    story.toEnd();
    if (ended)
        showEnded();
    else
        showPlaying();
    return true;
}

// The stored game, if there is one this page can play; false when there is none.
function restore() {
    let stored, theirs;
    try {
        stored = localStorage.getItem(storeKey);
        theirs = stored === null ? null : pressesIn(stored);
    } catch (e) {
        failing = true;
        say(page.texts.cannotKeep);
        return false;
    }
    seen = stored;
    if (stored === null)
        return false;
    if (theirs !== null && adopt(theirs)) {
        standOn(stored);
        return true;
    }
    if (copyAside(withParts(stored))) {
        say(page.texts.setAside);
        showSetAside();
        partsStored = partsThere(parsed(stored)).length; // its parts went with it
        write(); // this tab's new game in its place
    } else {
        keeping = false; // it stays where it was, and this tab keeps nothing
        say(page.texts.cannotSetAside);
    }
    return false;
}

// Copies a record to a set-aside key of its own, never over another set-aside one; true when
// it is there, copied now or before.
function copyAside(record) {
    try {
        for (let n = 1; ; ++n) {
            const key = n === 1 ? setAsideKey : `${setAsideKey}.${n}`;
            const there = localStorage.getItem(key);
            if (there === record)
                return true;
            if (there === null) {
                localStorage.setItem(key, record);
                return true;
            }
        }
    } catch (e) {
        return false;
    }
}

// Another version of the page keeps its game in storage now: this tab's game is set aside and
// this tab writes no more.
function goneElsewhere() {
    keeping = false;
    say(copyAside(recordOf(pressList)) ? page.texts.goesOnElsewhere : page.texts.goesOnUnkept);
    showSetAside();
}

// --- Set aside: the games storage held that did not play here, each to download ---

function setAsideKeys() {
    const keys = [];
    try {
        for (let n = 1; ; ++n) {
            const key = n === 1 ? setAsideKey : `${setAsideKey}.${n}`;
            if (localStorage.getItem(key) === null)
                return keys;
            keys.push(key);
        }
    } catch (e) {
        return keys;
    }
}

// A set-aside game as a file: a saved game when it is this version's, whole and all of its
// presses buttons, which the page can then try to open; else the stored text as it was.
function setAsideFile(stored) {
    const record = parsed(stored);
    if (record && record.version === page.version && typeof record.presses === "string") {
        const parts = Array.isArray(record.parts) ? record.parts : [];
        const names = [...parts, record.presses].filter((text) => text).join("\n").split("\n");
        const known = new Set(["", "cmdEnd", ...page.buttons.map((b) => b.name)]);
        if (parts.length === partsBefore(record) && names.every((name) => known.has(name)))
            return Module.savedGame(names.join("\n"));
    }
    return stored;
}

function showSetAside() {
    const keys = setAsideKeys();
    const notice = byId("setAside");
    const hadFocus = notice.contains(document.activeElement);
    notice.hidden = keys.length === 0;
    const t = page.texts;
    const buttons = keys.map((key, i) => {
        const button = element("button", {type: "button"}, t.setAsideDownload.replace("{}", i + 1));
        button.addEventListener("click", () => {
            try {
                download(t.setAsideFileName.replace("{}", i + 1), setAsideFile(localStorage.getItem(key)));
            } catch (e) {
                showSetAside(); // gone from storage meanwhile
            }
        });
        return button;
    });
    const forget = element("button", {type: "button"}, t.setAsideForget);
    forget.addEventListener("click", () => {
        try {
            keys.forEach((key) => localStorage.removeItem(key));
        } catch (e) {
            // what stays is listed again
        }
        showSetAside();
    });
    const close = element("button", {type: "button", "aria-label": t.close}, "×");
    close.addEventListener("click", () => {
        notice.hidden = true;
        byId("txtQuest").focus({preventScroll: true});
    });
    notice.replaceChildren(element("span", {}, t.setAsideList), ...buttons, forget, close);
    if (hadFocus && notice.hidden)
        byId("txtQuest").focus({preventScroll: true});
}

// --- Files: the game to a saved-game file and back, the story as plain text ---

let downloaded = ""; // the address of the last file handed to the browser

function download(name, text) {
    URL.revokeObjectURL(downloaded);
    downloaded = URL.createObjectURL(new Blob([text], {type: "text/plain;charset=utf-8"}));
    const link = element("a", {href: downloaded, download: name});
    document.body.append(link);
    link.click();
    link.remove();
}

let fileRefused = ""; // why the last file could not be opened, while the notice says so

// A saved-game file in place of this game, once the core has played it press by press; a file
// that does not play leaves the game as it was and says why.
function openFromFile(bytes) {
    const opened = Module.openSavedGame(bytes);
    if (opened.failure) {
        fileRefused = opened.failure;
        say(fileRefused);
        return;
    }
    unsay(fileRefused);
    catchUp();
    adopt(opened.presses ? opened.presses.split("\n") : []);
    partsOurs = 0;
    if (keeping)
        write();
    byId("txtQuest").focus({preventScroll: true});
}

function setUpFiles() {
    const input = byId("openFileInput");
    const buttons = {
        saveFile: () => download(page.texts.savedFileName, Module.savedGame(pressList.join("\n"))),
        openFile: () => input.click(),
        transcript: () => download(page.texts.transcriptFileName, game.transcript()),
    };
    for (const [id, action] of Object.entries(buttons))
        byId(id).addEventListener("click", action);
    input.addEventListener("change", () => {
        const file = input.files[0];
        input.value = ""; // the same file can be opened again
        if (!file)
            return;
        if (file.size > page.largestSavedGame) {
            fileRefused = page.texts.fileTooLarge.replace("{}", file.name);
            say(fileRefused);
            return;
        }
        file.arrayBuffer().then((bytes) => openFromFile(new Uint8Array(bytes)));
    });
}

// --- The two layouts ---

// The player's choice of layout for this page's life: kept in the browser too where it can
// be, but it holds without storage as well. Null until the player chooses.
let largeChosen = null;

function largeRequested() {
    if (largeChosen !== null)
        return largeChosen;
    try {
        return localStorage.getItem(layoutKey) === "large";
    } catch (e) {
        return false;
    }
}

function applyLayout() {
    const large = narrow.matches || touch.matches || largeRequested();
    const root = document.documentElement;
    if (!root.classList.contains(large ? "large" : "exact"))
        arrange(large);
    root.classList.toggle("large", large);
    root.classList.toggle("exact", !large);
    root.classList.toggle("narrow", narrow.matches);
    const toggle = byId("layoutToggle");
    toggle.hidden = narrow.matches || touch.matches;
    // The button names the way it leads: to the large layout, or back from it.
    toggle.textContent = large ? page.texts.smaller : page.texts.larger;
}

function toggleLayout() {
    largeChosen = !largeRequested();
    try {
        localStorage.setItem(layoutKey, largeChosen ? "large" : "exact");
    } catch (e) {
        // the choice lasts as long as the page then
    }
    applyLayout();
    announce(largeChosen ? page.texts.largeOn : page.texts.largeOff);
}

// --- The language: the address's (#en) first, then the one kept in the browser ---

// The address's language, if it names one the core knows.
function languageOfAddress() {
    const code = location.hash.slice(1);
    return code !== "" && Module.chooseLanguage(code);
}

// The language kept in the browser, if the address named none: whether it is another than the
// one the page was built in.
function languageKept() {
    try {
        const code = localStorage.getItem(languageKey);
        return code !== null && code !== page.language && Module.chooseLanguage(code);
    } catch (e) {
        return false; // the game's own language then
    }
}

// Every word of the page that is no paragraph of the story, in the language chosen.
function labelPage() {
    document.documentElement.lang = page.language;
    for (const id of ["saveFile", "openFile", "transcript"])
        byId(id).textContent = page.texts[id];
    byId("endedText").textContent = page.texts.ended;
    byId("newGame").textContent = page.texts.newGame;
    byId("noticeClose").setAttribute("aria-label", page.texts.closeNotice);
    // The button names the language it leads to, in that language's own words.
    const at = page.languages.findIndex((l) => l.code === page.language);
    const next = page.languages[(at + 1) % page.languages.length];
    const button = byId("language");
    button.textContent = next.name;
    button.lang = next.code;
    button.dataset.code = next.code;
}

// The whole page again in another language, mid-game: its captions, and the story from the
// start, which the core keeps as its paragraphs' ids, not as their words.
function switchLanguage(code) {
    if (!Module.chooseLanguage(code))
        return;
    try {
        localStorage.setItem(languageKey, code);
    } catch (e) {
        // the address keeps it for this page
    }
    history.replaceState(null, "", code === page.languages[0].code ? location.pathname + location.search : `#${code}`);
    page = Module.page();
    closeDialogs();
    buildWindow();
    labelPage();
    arrange(document.documentElement.classList.contains("large"));
    applyLayout();
    showControls();
    story.showWhole(game.story());
    story.toEnd();
    announce(newestParagraph());
}

// The place the reader had scrolled back to, for this tab's reload to come back to. Its
// storage is left alone where it can hold no place, as at the newest text of a new game: a
// tab's first touch of its storage waits for the browser, and this one would hold up the
// reload.
let placeMayBeKept = true;

function keepStoryPlace() {
    try {
        const place = story.placeToKeep();
        if (place)
            sessionStorage.setItem(storyPlaceKey, JSON.stringify({...place, presses: pressList.length}));
        else if (placeMayBeKept)
            sessionStorage.removeItem(storyPlaceKey);
        placeMayBeKept = place !== null;
    } catch (e) {
        // the reload shows the newest text then
    }
}

// Only into the same game, as long as it was when the place was kept.
function returnToStoryPlace() {
    try {
        const kept = JSON.parse(sessionStorage.getItem(storyPlaceKey));
        placeMayBeKept = kept !== null;
        if (kept && kept.presses === pressList.length && Number.isInteger(kept.paragraph))
            story.returnTo(kept);
    } catch (e) {
        // the newest text, as after any reload
    }
}

// A place kept in a game that did not come back belongs to none.
function forgetStoryPlace() {
    try {
        sessionStorage.removeItem(storyPlaceKey);
        placeMayBeKept = false;
    } catch (e) {
        // the reload tries again
    }
}

// The page's first read of its storage waits for the browser, still busy with the page's
// arrival: all that needs no storage is built first, and the rare page whose kept language is
// another is built again in it.
function start() {
    const fromAddress = languageOfAddress();
    page = Module.page();
    applyTables();
    buildWindow();
    keepFocusOnBackground();
    byId("layoutToggle").addEventListener("click", toggleLayout);
    setUpFiles();
    labelPage();
    byId("language").addEventListener("click", () => switchLanguage(byId("language").dataset.code));
    window.addEventListener("hashchange", () => {
        const code = location.hash.slice(1);
        if (code && code !== page.language)
            switchLanguage(code);
    });
    byId("newGame").addEventListener("click", startAgain);
    const close = byId("noticeClose");
    close.textContent = "×";
    close.setAttribute("aria-describedby", "noticeText");
    close.addEventListener("focus", rememberBeforeNotice);
    close.addEventListener("click", closeNotice);

    if (!fromAddress && languageKept()) {
        page = Module.page();
        buildWindow();
        labelPage();
    }
    narrow.addEventListener("change", applyLayout);
    touch.addEventListener("change", applyLayout);
    applyLayout();
    const restored = restore();
    if (!restored)
        newGame();
    else if (byId("ended").hidden) // else the ended screen has said so
        // Where the game stands: the opening of a game kept before its first press, else the
        // newest paragraph (a whole long story is no news).
        announce(pressList.length === 0 ? game.announcementAtStart() : newestParagraph());
    if (restored)
        returnToStoryPlace();
    byId("game").hidden = !byId("ended").hidden;
    performance.mark("brindlecove-ready");
    // What the first frame does not show waits until it is drawn: the focus, which would have
    // the page laid out now rather than in that frame, the list of games set aside, a story
    // place left by another game, and the handlers of what comes later.
    requestAnimationFrame(() => setTimeout(() => afterTheFirstFrame(restored)));
}

function afterTheFirstFrame(restored) {
    if (byId("ended").hidden)
        byId("txtQuest").focus({preventScroll: true});
    showSetAside();
    if (!restored)
        forgetStoryPlace();
    // A tab that goes away, or out of sight where it may be ended unasked, writes what is due.
    window.addEventListener("pagehide", () => {
        writeNow();
        keepStoryPlace();
    });
    document.addEventListener("visibilitychange", () => {
        if (document.hidden)
            writeNow();
    });
    window.addEventListener("storage", (event) => {
        if ((event.key === storeKey || event.key === null) && catchUp())
            tellWhenShown();
    });
    // Ready once its first words are in the live region.
    announceLoaded(() => { document.documentElement.dataset.ready = "true"; });
}

var Module = {onRuntimeInitialized: start};
