// Bundled by a bundler with no configuration, then run in a browser: shows
// what the package answers, for the test to read.
import { calendarFile, feastsOf, reportText } from "orvantide";

const year = feastsOf(2008);
document.body.dataset.easter = JSON.stringify(year.feasts.find((f) => f.name === "Easter Sunday"));
document.body.dataset.report = reportText(2008);
document.body.dataset.calendar = calendarFile([2027], { timestamp: 0 });
