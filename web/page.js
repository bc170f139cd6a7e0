// The page: draws what the core hands it and turns clicks into presses. Every caption, every
// paragraph and every announcement comes from the core (Module.page() and Module.Game);
// nothing here knows a rule or a word of the game.
"use strict";

// The block of the large layout each control falls into. The controls go into the page in the
// window's focus order (the core's table), so that in the large layout, where each block is
// one part of the flow, the focus order stays the visual order.
const groupOf = {
    txtQuest: "storyGroup",
    txtDeist: "actions", cmd1: "actions", cmd2: "actions", cmd3: "actions", cmd4: "actions",
    txtPred: "objectChoice", txtHod: "objectChoice", cmd5: "objectChoice", cmd6: "objectChoice",
    cmd7: "objectChoice", cmd8: "objectChoice",
    cmdN: "directions", cmdW: "directions", cmdE: "directions", cmdS: "directions",
    cmdEnter: "directions",
    cmdEnd: "menu", cmdAutor: "menu", cmdHelp: "menu", cmdNew: "menu",
    cmdA1: "objects", cmdA2: "objects", cmdA3: "objects", cmdA4: "objects", cmdA5: "objects",
    cmdA6: "objects", cmdA7: "objects", cmdA8: "objects", cmdA9: "objects", cmdA10: "objects",
    txtRoom: "where", txtBuh: "where",
    Command1: "clear",
};
// The captions that stand just before a control: a heading or the label of a box.
const labelsBefore = {txtHod: "Label2", cmdEnd: "Label1", cmdA1: "Label3", txtRoom: "Label4",
    txtBuh: "Label5"};
const menuActions = {cmdHelp: () => showDialog("help"), cmdAutor: () => showDialog("about"),
    cmdEnd: () => endGame()};

const storeKey = "brindlecove.game";
const setAsideKey = "brindlecove.game.set-aside";
const layoutKey = "brindlecove.layout";
const noteMs = 5000;
const narrow = window.matchMedia("(max-width: 560px)");

let page = null;    // what never changes: Module.page()
let game = null;    // the one Module.Game
let presses = "";   // the presses of this game, one name a line, as they are stored
let keeping = true; // whether the browser still keeps the game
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
        return caretAtTheNewest(readByLine(story.create(name, page.captions.txtQuest)));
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

function buildWindow() {
    const client = byId("frmMainClient");
    client.append(element("div", {id: "Shape1", "data-name": "Shape1", class: "control"}));
    let block = null;
    for (const name of page.tabOrder) {
        if (!block || !block.classList.contains(groupOf[name])) {
            block = element("div", {class: `group ${groupOf[name]}`});
            client.append(block);
        }
        if (labelsBefore[name])
            block.append(buildControl(labelsBefore[name]));
        block.append(buildControl(name));
    }
    byId("frmMainCaption").textContent = page.texts.windowTitle;
    document.title = page.texts.windowTitle.trim();
    for (const button of client.querySelectorAll("button"))
        button.addEventListener("mousedown", () => { focusBeforeClick = document.activeElement; });
    byId("moveLimitNote").textContent = page.texts.outOfMoves;
}

// --- By ear: what a screen reader reads, hears and where Tab goes ---

// The browser moves a caret with the arrow keys only in a text that can be edited, and a screen
// reader reads a text line by line only as its caret moves; so the story and the help, which the
// window reads that way, are editable texts that refuse every edit.
function readByLine(node) {
    for (const [name, value] of Object.entries({contenteditable: "true", spellcheck: "false",
        inputmode: "none", tabindex: "0", role: "textbox", "aria-readonly": "true",
        "aria-multiline": "true"}))
        node.setAttribute(name, value); // inputmode: no on-screen keyboard for a text to read
    node.addEventListener("beforeinput", (event) => event.preventDefault());
    return node;
}

// Come to by Tab or by a press, the story's caret stands after the newest text, as in the
// window; a click puts it where it clicked.
function caretAtTheNewest(node) {
    let pointed = false;
    node.addEventListener("pointerdown", () => { pointed = true; });
    node.addEventListener("focus", () => {
        if (!pointed)
            caretToEnd(node);
        pointed = false;
    });
    return node;
}

function caretToEnd(node) {
    let last = node;
    while (last.lastChild)
        last = last.lastChild;
    const end = last.nodeType === Node.TEXT_NODE ? last.length : last.childNodes.length;
    document.getSelection().collapse(last, end);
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
    return [...root.querySelectorAll("button, input, [tabindex], [contenteditable]")]
        .filter((node) => !node.disabled && !node.closest("[inert]") && node.tabIndex >= 0 &&
            node.getClientRects().length > 0);
}

// Tab goes round the page as it goes round the window, never out to the browser's toolbar: a
// screen reader coming back from there into the page would name its mode each time.
function keepFocusInPage() {
    document.addEventListener("keydown", (event) => {
        if (event.key !== "Tab" || event.defaultPrevented)
            return; // a dialog's own round goes first
        const stops = tabStops(document.body);
        const at = stops.indexOf(document.activeElement);
        const wrapTo = event.shiftKey ? (at === 0 ? stops.length - 1 : -1)
            : (at === stops.length - 1 ? 0 : -1);
        if (wrapTo < 0 || stops.length === 0)
            return;
        event.preventDefault();
        stops[wrapTo].focus();
    });
}

// Tab and Shift+Tab go round the controls of an open dialog, as in the window's own dialogs,
// and Escape closes it.
function keepFocusIn(dialog, close) {
    dialog.addEventListener("keydown", (event) => {
        if (event.key === "Escape") {
            event.preventDefault();
            close();
            return;
        }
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
        hidden = element("button", {...at("Command1"), type: "button", inert: ""}, t.ok);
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
    const close = () => {
        const hadFocus = dialog.contains(document.activeElement);
        dialog.remove();
        dialogs[kind] = null;
        if (hadFocus || document.activeElement === document.body)
            byId(openers[kind]).focus(); // back to the button that opened it
    };
    keepFocusIn(dialog, close);
    ok.addEventListener("click", close);
    closeBox.addEventListener("click", close);
    dialog.addEventListener("mousedown", () => { dialog.style.zIndex = ++topmost; });
    return {dialog, focusOnOpen};
}

function showDialog(kind) {
    if (!dialogs[kind]) {
        dialogs[kind] = buildDialog(kind);
        byId("game").append(dialogs[kind].dialog);
    }
    dialogs[kind].dialog.style.zIndex = ++topmost;
    dialogs[kind].focusOnOpen.focus();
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
    for (const name of ["txtDeist", "txtPred", "txtHod", "txtRoom", "txtBuh"])
        if (byId(name).value !== controls[name])
            byId(name).value = controls[name];
    for (const [name, enabled] of Object.entries(controls.enabled))
        byId(name).disabled = !enabled;
}

function press(name) {
    dismissNote();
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
    if (result.outcome === "storyGrew")
        caretToEnd(byId("txtQuest"));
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
    presses = "";
    showControls();
    story.showWhole(game.story());
    announce(game.announcementAtStart());
}

// «выход» cannot close the tab: the page clears and offers a new game.
function endGame() {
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

function startAgain() {
    forget();
    byId("ended").hidden = true;
    byId("game").hidden = false;
    // The focus first, then the opening, as a press that tells more has it.
    byId("txtQuest").focus();
    newGame();
    caretToEnd(byId("txtQuest"));
}

// --- Kept: the presses in the browser's local storage ---

function say(text) {
    const notice = byId("notice");
    notice.textContent = text;
    notice.hidden = false;
    announce(text);
}

function keep(name) {
    presses += presses ? `\n${name}` : name;
    if (!keeping)
        return;
    try {
        localStorage.setItem(storeKey, JSON.stringify({version: page.version, presses}));
    } catch (e) {
        keeping = false;
        say(page.texts.cannotKeep);
    }
}

function forget() {
    try {
        localStorage.removeItem(storeKey);
    } catch (e) {
        // nothing is kept then, and the player has been told so
    }
}

// The stored game, played back through the core in one call; false when there is none.
function restore() {
    let stored;
    try {
        stored = localStorage.getItem(storeKey);
    } catch (e) {
        keeping = false;
        say(page.texts.cannotKeep);
        return false;
    }
    if (stored === null)
        return false;
    let record = null;
    try {
        record = JSON.parse(stored);
    } catch (e) {
        record = null;
    }
    const lines = record && typeof record.presses === "string" && record.presses !== ""
        ? record.presses.split("\n") : [];
    const ended = lines.length > 0 && lines[lines.length - 1] === "cmdEnd";
    const gamePresses = ended ? lines.slice(0, -1) : lines;
    const played = record && record.version === page.version && lines.length > 0
        ? game.replay(gamePresses.join("\n")) : -1;
    if (played !== gamePresses.length) {
        setAside(stored);
        return false;
    }
    presses = record.presses;
    showControls();
    story.showWhole(game.story());
    story.toEnd();
    if (ended)
        showEnded();
    return true;
}

function setAside(stored) {
    try {
        localStorage.setItem(setAsideKey, stored);
        localStorage.removeItem(storeKey);
    } catch (e) {
        forget();
    }
    say(page.texts.setAside);
}

// --- The two layouts ---

function largeRequested() {
    try {
        return localStorage.getItem(layoutKey) === "large";
    } catch (e) {
        return false;
    }
}

function applyLayout() {
    const large = narrow.matches || largeRequested();
    document.documentElement.classList.toggle("large", large);
    document.documentElement.classList.toggle("exact", !large);
    const toggle = byId("layoutToggle");
    toggle.hidden = narrow.matches;
    toggle.setAttribute("aria-pressed", String(large));
}

function toggleLayout() {
    try {
        localStorage.setItem(layoutKey, largeRequested() ? "exact" : "large");
    } catch (e) {
        // the choice lasts as long as the page then
    }
    applyLayout();
}

function start() {
    page = Module.page();
    applyTables();
    buildWindow();
    const toggle = byId("layoutToggle");
    toggle.textContent = page.texts.larger;
    toggle.addEventListener("click", toggleLayout);
    narrow.addEventListener("change", applyLayout);
    applyLayout();
    byId("endedText").textContent = page.texts.ended;
    byId("newGame").textContent = page.texts.newGame;
    byId("newGame").addEventListener("click", startAgain);

    game = new Module.Game();
    const restored = restore();
    if (!restored)
        newGame();
    else if (byId("ended").hidden)
        announce(newestParagraph()); // where the game stands: a whole long story is no news
    byId("game").hidden = !byId("ended").hidden;
    if (byId("ended").hidden)
        byId("txtQuest").focus();
    performance.mark("brindlecove-ready");
    // Ready once its first words are in the live region.
    keepFocusInPage();
    announceLoaded(() => { document.documentElement.dataset.ready = "true"; });
}

var Module = {onRuntimeInitialized: start};
