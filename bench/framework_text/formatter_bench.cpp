// Dates and composite formats through the formatter, beside fmt writing the same text
// from the same civil fields, with the allocations of each iteration. Compare medians of
// interleaved runs:
//   framework_text_bench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "framework/text/DateTime.h"
#include "framework/text/Formatter.h"

namespace {

using Vornek::Framework::CivilTime;
using Vornek::Framework::DateTime;
using Vornek::Framework::ToCivil;
using Vornek::Framework::Text::Formatter;

// The sum adds 13:05:09 to a UTC midnight; the one-digit minute and second make zero padding
// necessary in the output.
const DateTime kWhen = Vornek::Framework::DateTimeFromUnixSeconds(1767225600 + 13 * 3600 + 5 * 60 + 9);

void DateFmtBaseline(benchmark::State& state) {
  for (auto _ : state) {
    // The split into civil fields stays inside the loop, because the formatter also starts from
    // the bare DateTime and has to pay for it.
    const CivilTime t = ToCivil(kWhen);
    std::string text =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", t.year, t.month, t.day, t.hour, t.minute, t.second);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DateFmtBaseline);

void DateUniversal(benchmark::State& state) {
  for (auto _ : state) {
    // The one-letter format stands for a whole pattern, the one the baseline spells out: date,
    // time with seconds and a closing Z.
    std::string text = Formatter::ToString(kWhen, "u");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DateUniversal);

void DateCustomFmtBaseline(benchmark::State& state) {
  for (auto _ : state) {
    const CivilTime t = ToCivil(kWhen);
    std::string text = fmt::format("{:02}.{:02}.{:04} {:02}:{:02}", t.day, t.month, t.year, t.hour, t.minute);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DateCustomFmtBaseline);

void DateCustom(benchmark::State& state) {
  for (auto _ : state) {
    // Case matters in the pattern: MM is the month and mm the minute, matching t.month and
    // t.minute in the baseline, and the time part reads 13:05.
    std::string text = Formatter::ToString(kWhen, "dd.MM.yyyy HH:mm");
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(DateCustom);

// With this 25-character name the composite text is 57 characters long, too long for a string's
// inline buffer, so even the baseline has to allocate for its result.
const std::string kName = "a player with a long name";

void CompositeFmtBaseline(benchmark::State& state) {
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    std::string text = fmt::format("{} won {} tokens in round {} of {}", kName, 1250, 3, 5);
    benchmark::DoNotOptimize(text);
  }
  Bench::ReportAllocations(state, before);
}
BENCHMARK(CompositeFmtBaseline);

void Composite(benchmark::State& state) {
  const long before = Bench::AllocationCount();
  for (auto _ : state) {
    // The placeholders pick arguments by index, where the baseline's empty braces take them in
    // order; the same arguments therefore give the same text.
    std::string text = Formatter::Format("{0} won {1} tokens in round {2} of {3}", kName, 1250, 3, 5);
    benchmark::DoNotOptimize(text);
  }
  Bench::ReportAllocations(state, before);
}
BENCHMARK(Composite);

}  // namespace
