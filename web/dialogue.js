// The console program itself, compiled to a WASI command module. The page
// plays the terminal: it hands the dialogue one line per read, as a terminal
// does, and shows what the dialogue writes, with each line echoed after the
// prompt it answers.
//
// The dialogue keeps nothing from one year to the next but the unread input,
// and it writes out everything it has to say before it reads. Each line ends
// in a line end, so whenever the dialogue waits for input it waits in the
// same state: a prompt shown, no token begun. A fresh run on the next line
// alone therefore answers it exactly as the running dialogue would, once the
// greeting and prompt that every run writes before its first read are left
// out. So each answer costs the same, however long the session has been.
const MODULE = "@ORVANTIDE_WASM_BASE64@";
// The feasts' model itself, the npm package's module: the picture reads
// each day from it, and the years a line answers; it runs orvantide-ics for
// the calendar file the page offers.
const FEASTS_MODULE = "@ORVANTIDE_FEASTS_WASM_BASE64@";

const transcript = document.getElementById("transcript");
const form = document.getElementById("line");
const field = document.getElementById("input");
const restart = document.getElementById("restart");
const hint = document.getElementById("hint");
const save = document.getElementById("save");
const copy = document.getElementById("copy");
const saveText = document.getElementById("save-text");
const announcer = document.getElementById("announcer");
const statusLine = document.getElementById("status");
const ascension = document.getElementById("ascension");
const send = document.getElementById("send");
const note = document.getElementById("note");

// Appends text to the transcript without touching what is already there.
// Whole lines go into blocks of their own, an answer's reports in one that
// starts at the first one's heading; only the last, unfinished line (a
// prompt, say) stays open for what follows it. Once drawn, a block is laid
// out only while it is on screen, so an answer costs the same however long
// the transcript has grown.
const HEADING = "Movable Feasts for ";
const REPORT_START = new RegExp(`^${HEADING}`, "m");
let openLine = transcript.appendChild(document.createElement("div"));

// Where `block` starts in the transcript's scrolled content.
const offsetOf = (block) => block.getBoundingClientRect().top - transcript.getBoundingClientRect().top -
                            transcript.clientTop + transcript.scrollTop;

function show(text) {
    if (text === "") return;
    const lastLineEnd = text.lastIndexOf("\n");
    if (lastLineEnd < 0) {
        openLine.textContent += text;
        transcript.scrollTop = transcript.scrollHeight;
        return;
    }
    ++keeping;
    holding = false;
    // Two blocks at most, the second from the first report's heading: the
    // fewer the blocks, the less each answer's layout has to pass over.
    const lines = openLine.textContent + text.slice(0, lastLineEnd + 1);
    const at = lines.search(REPORT_START);
    const added = (at > 0 ? [lines.slice(0, at), lines.slice(at)] : [lines]).map((part) => {
        const block = transcript.insertBefore(document.createElement("div"), openLine);
        block.textContent = part;
        return block;
    });
    openLine.textContent = text.slice(lastLineEnd + 1);
    // What fits stays in view to its newest line, as in a terminal; a longer
    // answer opens at the heading of its first report, to be read from there.
    // One layout answers every question: all is read before anything is set.
    const heading = added.find((block) => block.textContent.startsWith(HEADING));
    const end = transcript.scrollHeight;
    following = !heading || end - offsetOf(added[0]) <= transcript.clientHeight;
    const top = following ? end : offsetOf(heading) - parseFloat(getComputedStyle(transcript).paddingTop);
    const heights = added.map((block) => block.getBoundingClientRect().height);
    transcript.scrollTop = top;
    // Off screen, each block keeps the height it was drawn at, so that
    // nothing in view moves when the browser stops laying it out.
    added.forEach((block, i) => {
        block.style.containIntrinsicSize = `auto 1px auto ${heights[i]}px`;
        block.className = "done";
    });
}

// While the newest line is in view, it stays there when the transcript's box
// changes size (a phone turned, a window resized), as in a terminal.
let following = true;
// A scroll while the end is kept, or one that came of a change of the box,
// is the browser's, and says nothing of where the reader is.
let holding = false;
let box = "";
const boxNow = () => `${transcript.clientWidth}x${transcript.clientHeight}`;
transcript.addEventListener("scroll", () => {
    if (boxNow() !== box) box = boxNow();
    else if (!holding) following = transcript.scrollTop + transcript.clientHeight >= transcript.scrollHeight - 2;
});
// The lines near the end may wrap anew a frame or two later, once the
// browser lays them out again: the end is kept for a few frames.
let keeping = 0; // the latest keepEnd: an answer cancels the others
function keepEnd(frames, which = ++keeping) {
    if (!following || which !== keeping) return;
    transcript.scrollTop = transcript.scrollHeight;
    holding = frames > 0;
    if (holding) requestAnimationFrame(() => keepEnd(frames - 1, which));
}
new ResizeObserver(() => {
    box = boxNow();
    keepEnd(5);
}).observe(transcript);

// The live region gets each answer as one addition, and lets it go once a
// screen reader has taken it: the transcript, read in order, holds it once.
const HEARD_AFTER_MS = 3000;
let unheard = 0;
function announce(text) {
    if (text === "") return;
    const said = document.createElement("div");
    said.textContent = text;
    announcer.replaceChildren(said);
    clearTimeout(unheard);
    unheard = setTimeout(() => announcer.replaceChildren(), HEARD_AFTER_MS);
}

let module = null;

// A fresh dialogue, below any earlier one.
function start() {
    field.value = "";
    field.disabled = false;
    send.disabled = false;
    restart.hidden = true;
    hint.hidden = true;
    // The greeting and first prompt, written before the first read.
    const greeting = runDialogue(module, new Uint8Array(0), true).text;
    show(greeting);
    announce(greeting);
    field.focus();
}

function end() {
    field.disabled = true;
    send.disabled = true;
    restart.hidden = false;
    hint.hidden = false;
    keepEnd(0); // the box shrinks for the hint, and still shows the newest line
    restart.focus();
}

form.addEventListener("submit", (event) => {
    event.preventDefault();
    if (field.disabled || module === null) return;
    const line = field.value;
    field.value = "";
    statusLine.textContent = "";
    note.textContent = "";
    const answer = runDialogue(module, encoder.encode(line + "\n"), false);
    show(line + "\n" + answer.text);
    announce(answer.text);
    answered(line);
    if (answer.ended) end();
    else field.focus(); // a phone's keyboard stays open for the next year
});
// Send does not take the focus from the field, which would close a phone's
// keyboard.
send.addEventListener("mousedown", (event) => event.preventDefault());

// A line holds what a terminal's does, 4,095 characters. A paste or a drop
// that would make it longer is cut at its last blank before the limit, so
// that no year is cut short into another, and a note says so; line breaks
// in it become blanks. Typing stops at the limit, as in a terminal.
const LONGEST_LINE = field.maxLength;
const BLANK = /[ \t\v\f]/;
function insertLong(event, text) {
    if (field.disabled || text === undefined) return;
    event.preventDefault();
    const { value, selectionStart: from, selectionEnd: to } = field;
    const typed = text.replace(/\r\n?|\n/g, " ");
    let line = value.slice(0, from) + typed + value.slice(to);
    if (line.length > LONGEST_LINE) {
        let cut = LONGEST_LINE;
        if (!BLANK.test(line[cut])) {
            while (cut > 0 && !BLANK.test(line[cut - 1])) --cut;
            cut = cut > 0 ? cut - 1 : LONGEST_LINE;
        }
        line = line.slice(0, cut);
        const last = line.trimEnd().split(BLANK).pop();
        note.textContent = `The line was longer than ${LONGEST_LINE.toLocaleString("en-US")} ` +
            `characters, so it was cut after character ${cut.toLocaleString("en-US")}` +
            (last ? `: it now ends in "${last.length > 20 ? "…" + last.slice(-20) : last}".` : ".");
    }
    field.value = line;
    const caret = Math.min(from + typed.length, line.length);
    field.setSelectionRange(caret, caret);
}
// Text that comes by no paste or drop (an input method's, dictation's) is
// cut the same way when it would make the line too long; so is what the
// field's own limit would otherwise cut in the middle of a year.
field.addEventListener("beforeinput", (event) => {
    if (!event.inputType.startsWith("insert") || event.inputType === "insertFromPaste" ||
        event.inputType === "insertFromDrop") return;
    const text = event.data ?? event.dataTransfer?.getData("text/plain");
    const chosen = field.selectionEnd - field.selectionStart;
    if (text && field.value.length - chosen + text.length > LONGEST_LINE) insertLong(event, text);
});
field.addEventListener("paste", (event) => insertLong(event, event.clipboardData?.getData("text/plain")));
field.addEventListener("drop", (event) => insertLong(event, event.dataTransfer?.getData("text/plain")));

restart.addEventListener("click", start);

// The modules travel gzipped, in base64.
const unpacked = (base64) => new Response(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))])
    .stream().pipeThrough(new DecompressionStream("gzip"))).arrayBuffer();
if (typeof WebAssembly !== "object" || typeof DecompressionStream !== "function") {
    document.getElementById("needs").hidden = false;
    field.disabled = true;
    send.disabled = true;
} else {
    // The dialogue starts as soon as its own module is ready; the feasts'
    // module, which imports nothing (a reactor, initialised once), follows,
    // and takes up any line answered before it (modelReady, in picture.js).
    unpacked(MODULE).then((bytes) => WebAssembly.compile(bytes)).then((compiled) => {
        module = compiled;
        start();
    });
    unpacked(FEASTS_MODULE).then((bytes) => WebAssembly.instantiate(bytes, {})).then(({ instance }) => {
        instance.exports._initialize();
        modelReady(orvantideFace(instance.exports));
    });
}
