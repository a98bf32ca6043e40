// Google Benchmark of one year's report and of the Easter date, for tracking.
#include "feast_report/feast_report.hpp"
#include "orvantide/calendar/easter.hpp"
#include "orvantide/feasts/feasts.hpp"

#include <benchmark/benchmark.h>

namespace orvantide {
namespace {

struct nowhere {};

// Drops the bytes it is handed, so the measured time holds no file or pipe cost.
int discard(nowhere&, const char*, std::ptrdiff_t) noexcept {
    return 0;
}

int keep(nowhere&) noexcept {
    return 0;
}

void BM_FeastReport(benchmark::State& state) {
    static char buffer[64 * 1024];
    nowhere sink;
    io::text_output out = io::text_output_on(
        io::sink_of<nowhere, discard, keep>(sink, "nowhere", false), buffer, sizeof buffer);
    int year = 1;
    for (auto _ : state) {
        print_feast_report(feasts_of(year), out);
        benchmark::DoNotOptimize(out.used);
        // Steps through the years 1 to 99999 and wraps to 1, so successive iterations do not
        // repeat one year's work.
        year = year == 99999 ? 1 : year + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FeastReport);

void BM_EasterDate(benchmark::State& state) {
    int year = 1;
    for (auto _ : state) {
        // Makes the compiler treat the year as unknown, so it cannot work the date out beforehand;
        // the second call keeps the result from being dropped as unused.
        benchmark::DoNotOptimize(year);
        const month_day easter = easter_date(year);
        benchmark::DoNotOptimize(easter);
        year = year == 99999 ? 1 : year + 1;
    }
}
BENCHMARK(BM_EasterDate);

} // namespace
} // namespace orvantide

BENCHMARK_MAIN();
