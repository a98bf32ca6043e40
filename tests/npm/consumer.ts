// A typed program of someone else's: tsc --strict --noEmit must accept it.
import { calendarFile, dayOf, daysOf, feastsOf, reportText, type CalendarOptions, type DayOptions,
         type Feast, type FeastYear, type LiturgicalDay } from "orvantide";

const year: FeastYear = feastsOf(2008);
const easter: Feast | undefined = year.feasts.find((feast) => feast.name === "Easter Sunday");
const month: number = easter?.month ?? 0;
const weekday: number = year.christmasWeekday;
const begins: "A" | "B" | "C" | undefined = year.letters?.adventBegins;
const text: string = reportText(2008);
const options: CalendarOptions = { timestamp: 0, next: 10, ascension: "sunday", sundays: true };
const file: string = calendarFile([2027, "2030-2035"], options);
const dayOptions: DayOptions = { ascension: "sunday" };
const day: LiturgicalDay = dayOf(2027, 3, 7, dayOptions);
const color: "violet" | "white" | "green" | "red" | "rose" | null = day.color;
const week: number | null = day.week;
const sundays: string[] = daysOf(2027).flatMap((each) => (each.sunday === null ? [] : [each.sunday]));
console.log(month, weekday, begins, text.length, file.length, color, week, sundays.length);
