// The years in a list, runs of consecutive years as ranges:
// "1999-2001, 2008 and 2024".
function yearList(years) {
    const runs = [];
    for (const year of years) {
        const last = runs[runs.length - 1];
        if (last && last[1] === year - 1) last[1] = year;
        else runs.push([year, year]);
    }
    const words = runs.map(([first, last]) => (first === last ? `${first}` : `${first}-${last}`));
    return words.length > 1 ? `${words.slice(0, -1).join(", ")} and ${words[words.length - 1]}`
                            : words[0];
}

const FILE_NAME = "movable-feasts.ics";
const TRANSCRIPT_NAME = "orvantide-transcript.txt";
// The years a calendar file can hold, as the command's own constants say,
// and the note that names them.
const rangeNote = () => `a calendar file holds only the years ${model.calendarYears.first} to ` +
                        `${model.calendarYears.last}`;

// Saves the years whose reports the transcript shows, as the dialogue
// answered them, in a calendar file that orvantide-ics writes, with the
// Ascension on the day chosen, and the Sundays and other celebrations when
// asked for.
const withSundays = document.getElementById("sundays");
const withCelebrations = document.getElementById("celebrations");
save.addEventListener("click", () => {
    if (model === null) return;
    const all = [...answeredYears].sort((a, b) => a - b);
    const { first, last } = model.calendarYears;
    const kept = all.filter((year) => year >= first && year <= last);
    const left = all.filter((year) => year < first || year > last);
    if (all.length === 0) {
        statusLine.textContent = "No feasts are shown yet: enter a year first.";
        return;
    }
    if (kept.length === 0) {
        statusLine.textContent = `Nothing saved: ${rangeNote()}, and the dialogue shows only ` +
                            `${yearList(left)}.`;
        return;
    }
    let file;
    try {
        file = model.calendarFile(kept, { ascension: ascension.value, sundays: withSundays.checked,
                                          celebrations: withCelebrations.value || undefined });
    } catch (error) {
        statusLine.textContent = `Nothing saved: ${error.message}.`;
        return;
    }
    download([file], "text/calendar", FILE_NAME);
    statusLine.textContent = `Saved ${FILE_NAME} with ${yearList(kept)}` +
                        (left.length > 0 ? `; left out ${yearList(left)}: ${rangeNote()}.` : ".");
});

// Offers `parts` (text or bytes) as a file to download.
function download(parts, type, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob(parts, { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

copy.addEventListener("click", async () => {
    try {
        await navigator.clipboard.writeText(transcript.textContent);
        statusLine.textContent = "Copied the whole transcript.";
    } catch {
        statusLine.textContent = "This browser did not let the page copy: use Save as text.";
    }
});

saveText.addEventListener("click", () => {
    download([transcript.textContent], "text/plain", TRANSCRIPT_NAME);
    statusLine.textContent = `Saved ${TRANSCRIPT_NAME} with the whole transcript.`;
});

