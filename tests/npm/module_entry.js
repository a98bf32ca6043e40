// The package imported as it is, by a page's <script type="module">.
import { calendarFile, feastsOf, reportText } from "./node_modules/orvantide/index.js";

const year = feastsOf(2008);
document.body.dataset.easter = JSON.stringify(year.feasts.find((f) => f.name === "Easter Sunday"));
document.body.dataset.report = reportText(2008);
document.body.dataset.calendar = calendarFile([2027], { timestamp: 0 });
