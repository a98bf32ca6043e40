// The year as a picture, from the feasts' module: every day of the newest
// year a line answers, in the colour of its season, with the colour of its
// Mass, its Sundays and its feasts marked, all as the model gives them. The
// grid is one control: the arrow keys move between days, as in a date
// picker, and the day in focus or tapped is told.
const picture = document.getElementById("year-picture");
const months = document.getElementById("months");
const legend = document.getElementById("legend");
const colourLegend = document.getElementById("colour-legend");
const told = document.getElementById("day-told");
const pictureToggle = document.getElementById("picture-toggle");
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const MONTH_NAMES = ["January", "February", "March", "April", "May", "June", "July", "August",
                     "September", "October", "November", "December"];
const dateText = (month, day) => `${MONTHS[month - 1]} ${day}`;
const element = (name, className, text) => {
    const made = document.createElement(name);
    if (className) made.className = className;
    if (text !== undefined) made.textContent = text;
    return made;
};

// The model, through the library's face on the module (feasts_face.js),
// set once the module is compiled.
let model = null;
const chosenAscension = () => ({ ascension: ascension.value });

// The grid is made once, a row of a name and 31 days for each month; each
// answer only recolours it, which keeps an answer within its frame.
const cells = [];
const names = [];
let shownYear = null;
let focused = { month: 1, day: 1 };
let daysOfMonths = [];
function makeGrid() {
    const grid = [];
    for (let month = 1; month <= 12; ++month) {
        const row = element("div", "month");
        row.role = "row";
        // The month's name is the first cell of its row: the arrow keys reach
        // it as they reach the days, and in focus it tells the month's feasts.
        const name = element("span", "month-name", MONTHS[month - 1]);
        name.role = "rowheader";
        name.tabIndex = -1;
        name.dataset.month = month;
        name.dataset.day = 0;
        name.style.gridRow = month;
        name.addEventListener("click", () => focusDay(month, 0));
        names.push(name);
        row.append(name);
        cells.push([]);
        for (let day = 1; day <= 31; ++day) {
            const cell = element("span");
            cell.role = "gridcell";
            cell.tabIndex = -1;
            cell.style.gridArea = `${month} / ${day + 1}`;
            cell.addEventListener("click", () => focusDay(month, day));
            cells[month - 1].push(cell);
            row.append(cell);
        }
        grid.push(row);
    }
    months.replaceChildren(...grid);
    months.addEventListener("keydown", moveFocus);
    // A day that gets the focus (a tap, a click, a screen reader's move)
    // takes the grid's tab stop and its name with it.
    months.addEventListener("focusin", (event) => {
        const { month, day } = event.target.dataset;
        if (month !== undefined) focusDay(Number(month), Number(day), false);
    });
}

// The cell of `month`'s `day`, or its name for day 0.
const cellAt = (month, day) => (day === 0 ? names[month - 1] : cells[month - 1][day - 1]);

// Lists the feasts of `month`, as its name in focus or tapped asks.
function tellMonth(month) {
    const feasts = daysOfMonths[month - 1].flatMap(({ day, feasts }) =>
        feasts.map((name) => `${name}, ${dateText(month, day)}`));
    return `${MONTH_NAMES[month - 1]}: ` +
        (feasts.length === 0 ? "no feasts." : feasts.join("; ") + ".");
}

// The day (or month) is told below the grid, and its cell named by the same
// words once it has the focus (a name for all 366 would cost each answer
// dearly): the name is what a screen reader says, once, as the focus moves.
function tellDay(month, day) {
    const text = day === 0 ? tellMonth(month) : model.told(shownYear, month, day, chosenAscension());
    told.textContent = text;
    cellAt(month, day).ariaLabel = text.replaceAll("\n", ", ");
}

const isDay = (month, day) => month >= 1 && month <= 12 && day >= 0 && day <= 31 &&
                              !cellAt(month, day).hidden;

// Moves the grid's one tab stop to the day, and the focus with it.
function focusDay(month, day, focus = true) {
    const [before, after] = [cellAt(focused.month, focused.day), cellAt(month, day)];
    // One tab stop and one name, the day in focus's, told for the year drawn.
    before.tabIndex = -1;
    before.removeAttribute("aria-label");
    after.tabIndex = 0;
    focused = { month, day };
    if (focus) after.focus();
    tellDay(month, day);
}

// The last day of `month` up to `day`, for a move onto a shorter month.
function nearestDay(month, day) {
    while (day > 1 && !isDay(month, day)) --day;
    while (!isDay(month, day)) ++day; // October 1582's gap
    return day;
}
const firstDay = (month) => nearestDay(month, 1);

// Arrows move a day along a month (on into the next) or to the same day of
// the month above or below; Home and End to a month's first and last day.
function moveFocus(event) {
    let { month, day } = focused;
    const step = (by) => {
        do {
            day += by;
            if (day > 31) { ++month; day = 1; }
            if (day < 1) { --month; day = 31; }
        } while (month >= 1 && month <= 12 && !isDay(month, day));
    };
    const onName = day === 0;
    switch (event.key) {
    case "ArrowRight": if (onName) day = firstDay(month); else step(1); break;
    // Left from a month's first day is its name; from the name, the month
    // before's last day.
    case "ArrowLeft":
        if (onName && month > 1) { --month; day = nearestDay(month, 31); }
        else if (!onName && day === firstDay(month)) day = 0;
        else if (!onName) step(-1);
        break;
    case "ArrowDown": case "PageDown":
        month = Math.min(12, month + 1); day = onName ? 0 : nearestDay(month, day); break;
    case "ArrowUp": case "PageUp":
        month = Math.max(1, month - 1); day = onName ? 0 : nearestDay(month, day); break;
    case "Home": day = firstDay(month); break;
    case "End": day = nearestDay(month, 31); break;
    default: return;
    }
    event.preventDefault();
    if (month >= 1 && month <= 12) focusDay(month, day);
}

function drawYear(year) {
    if (cells.length === 0) makeGrid();
    shownYear = year;
    const days = model.daysOf(year, chosenAscension());
    const byDate = new Map(days.map((day) => [day.date.slice(-5), day]));
    const spans = Object.fromEntries(Object.keys(model.seasons).map((season) => [season, []]));
    daysOfMonths = [];
    let previous = null;
    for (let month = 1; month <= 12; ++month) {
        const ofMonth = [];
        for (let day = 1; day <= 31; ++day) {
            const cell = cells[month - 1][day - 1];
            const shown = byDate.get(`${String(month).padStart(2, "0")}-${String(day).padStart(2, "0")}`);
            if (shown === undefined) {
                // Not a day of this year: no cell at all, as far as anyone can tell.
                cell.hidden = true;
                cell.removeAttribute("class");
                for (const name of Object.keys(cell.dataset)) delete cell.dataset[name];
                cell.replaceChildren();
                continue;
            }
            ofMonth.push({ day, feasts: shown.feasts });
            const feasts = shown.feasts.join("; ");
            // The kept celebration's rank, which marks solemnities and feasts.
            const rank = shown.celebration === null ? "" : shown.celebration.rank;
            if ((cell.dataset.rank ?? "") !== rank) {
                if (rank === "") delete cell.dataset.rank;
                else cell.dataset.rank = rank;
            }
            const className = `day ${shown.season}` + (shown.sunday !== null ? " sunday" : "");
            if (cell.className !== className) cell.className = className;
            if (cell.dataset.color !== String(shown.color) || cell.dataset.feasts !== feasts ||
                cell.hidden) {
                cell.hidden = false;
                Object.assign(cell.dataset, { month, day, season: shown.season,
                                              color: String(shown.color), feasts });
                cell.replaceChildren(...(feasts ? [element("span", "mark")] : []));
            }
            if (cell.dataset.season !== shown.season) cell.dataset.season = shown.season;
            const span = spans[shown.season];
            if (previous === shown.season) span[span.length - 1][1] = [month, day];
            else span.push([[month, day], [month, day]]);
            previous = shown.season;
        }
        daysOfMonths.push(ofMonth);
    }
    legend.replaceChildren(...Object.entries(model.seasons).map(([season, name]) => {
        const item = element("li", "", `${name}: ` + spans[season].map(([first, last]) =>
            `${dateText(...first)} to ${dateText(...last)}`).join(" and "));
        item.prepend(element("span", season));
        return item;
    }));
    if (colourLegend.childElementCount === 0) {
        colourLegend.replaceChildren(...model.colours.map((colour) => {
            const item = element("li", "", colour);
            item.prepend(element("span", `colour-${colour}`));
            return item;
        }));
    }
    document.getElementById("picture-caption").textContent =
        `${String(year).padStart(4, "0")} at a glance`;
    // Why these days have no celebrations or no Sunday bars, as the model says.
    const note = document.getElementById("picture-note");
    note.textContent = model.yearNotes(year).replace(/\s+/g, " ");
    note.hidden = note.textContent === "";
    told.textContent = "";
    if (!isDay(focused.month, focused.day)) {
        // The day in focus is not one of this year's (29 February): the tab
        // stop and the name leave it before the focus goes to 1 January.
        const gone = cellAt(focused.month, focused.day);
        gone.tabIndex = -1;
        gone.removeAttribute("aria-label");
        focused = { month: 1, day: 1 };
    }
    focusDay(focused.month, focused.day, false);
    told.textContent = "";
    picture.classList.add("drawn");
    pictureToggle.hidden = false;
    showPicture(pictureShown);
}

// The years the transcript's reports are of, as the dialogue answered them.
const answeredYears = new Set();
// The years of a line that have a report, kept for the calendar file, and
// the newest drawn once the answer is on screen: the picture follows the
// answer by a frame and never delays it. While it waits, the picture says
// so (data-drawing), for whoever reads it as a program.
let drawing = 0;
// Lines answered before the model is ready, taken up once it is.
const unanswered = [];
function modelReady(ready) {
    model = ready;
    for (const line of unanswered.splice(0)) answered(line);
}
function answered(line) {
    if (model === null) {
        unanswered.push(line);
        picture.dataset.drawing = "true";
        return;
    }
    const years = model.answers(line).filter((year) => year >= model.firstYear && year <= model.lastYear);
    for (const year of years) answeredYears.add(year);
    if (years.length === 0) {
        if (drawing === 0) delete picture.dataset.drawing;
        return;
    }
    const which = ++drawing;
    picture.dataset.drawing = "true";
    requestAnimationFrame(() => setTimeout(() => {
        if (which !== drawing) return; // a later answer draws its own year
        drawYear(years[years.length - 1]);
        delete picture.dataset.drawing;
    }));
}
// Another Ascension redraws the year, and tells again the day being told.
ascension.addEventListener("change", () => {
    if (shownYear === null) return;
    const telling = told.textContent !== "";
    drawYear(shownYear);
    if (telling) tellDay(focused.month, focused.day);
});

// Whether the picture is shown is remembered from one visit to the next.
const PICTURE_KEY = "orvantide-picture";
let pictureShown = true;
try { pictureShown = localStorage.getItem(PICTURE_KEY) !== "hidden"; } catch { /* not kept */ }
function showPicture(shown) {
    pictureShown = shown;
    picture.hidden = !shown || !picture.classList.contains("drawn");
    pictureToggle.textContent = shown ? "Hide the picture" : "Show the picture";
    pictureToggle.ariaExpanded = String(shown);
}
pictureToggle.addEventListener("click", () => {
    showPicture(!pictureShown);
    try { localStorage.setItem(PICTURE_KEY, pictureShown ? "shown" : "hidden"); } catch { /* not kept */ }
});

