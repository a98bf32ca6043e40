// What a year of days costs through the npm package: daysOf over a century
// beside orvantide-day --json writing the same days to /dev/null, in one run,
// best of five; prints both, in microseconds a year.
//   node bench/npm_days.mjs PACKAGE_FOLDER ORVANTIDE_DAY
import { spawnSync } from "node:child_process";
import { openSync } from "node:fs";
import { join } from "node:path";
import { argv } from "node:process";
import { pathToFileURL } from "node:url";

const [folder, dayProgram] = argv.slice(2);
const { daysOf } = await import(pathToFileURL(join(folder, "index.js")).href);
const years = Array.from({ length: 100 }, (_, i) => 2000 + i);
const nowhere = openSync("/dev/null", "w");

function best(run) {
    let fastest = Infinity;
    for (let round = 0; round < 5; ++round) {
        const start = performance.now();
        run();
        fastest = Math.min(fastest, performance.now() - start);
    }
    return (fastest * 1000) / years.length;
}

const faced = best(() => years.forEach((year) => daysOf(year)));
const native = best(() => spawnSync(dayProgram, ["--json", ...years.map(String)],
                                    { stdio: ["ignore", nowhere, "inherit"] }));
console.log(faced.toFixed(0), native.toFixed(0));
