// A typed program of someone else's: tsc --strict --noEmit must accept it.
import { calendarFile, feastsOf, reportText, type CalendarOptions, type Feast, type FeastYear } from "orvantide";

const year: FeastYear = feastsOf(2008);
const easter: Feast | undefined = year.feasts.find((feast) => feast.name === "Easter Sunday");
const month: number = easter?.month ?? 0;
const weekday: number = year.christmasWeekday;
const begins: "A" | "B" | "C" | undefined = year.letters?.adventBegins;
const text: string = reportText(2008);
const options: CalendarOptions = { timestamp: 0, next: 10, ascension: "sunday" };
const file: string = calendarFile([2027, "2030-2035"], options);
console.log(month, weekday, begins, text.length, file.length);
