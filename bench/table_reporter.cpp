/*
 * Stands between the benchmark library and its display. Each batch of repetitions is cut down to
 * its fastest run, which is passed on to the display and kept under the benchmark's name. Finalize
 * lets the display finish first, then looks the kept runs up by name to fill the table, so a
 * benchmark that did not run still gets its row.
 */
#include "bench/table_reporter.h"

#include "bench/table.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace Bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

constexpr auto Line = "{:<18} {:>9} {:<32} {}\n";

/// The name with its arguments, but without the suffixes that describe how it was timed.
std::string NameOf(const Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
}

/// Per iteration. Processor time, unless the benchmark asked for another clock.
double Milliseconds(const Run& run) {
    const double seconds =
        run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
    // The accumulated time covers all iterations: 0.5 s over 1000 of them gives 0.5 ms.
    return seconds * 1000.0 / static_cast<double>(run.iterations);
}

std::string Row(const std::string& name, std::optional<double> value, const std::string& unit,
                std::optional<double> target) {
    if (!value) {
        return fmt::format(Line, name, "-", unit, "not measured");
    }
    // The verdict compares the unrounded value, so 1.504 against a target of 1.5 prints as 1.50
    // and still reads MISSED.
    const std::string verdict =
        target ? fmt::format("at most {:g}: {}", *target, *value <= *target ? "met" : "MISSED")
               : "";
    return fmt::format(Line, name, fmt::format("{:.2f}", *value), unit, verdict);
}

} // namespace

bool TableReporter::ReportContext(const Context& context) {
    return display.ReportContext(context);
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    // Aggregates such as the mean come in a batch of their own, so the first run tells for all.
    // The check for an empty batch must stay ahead of min, which needs at least one element.
    if (runs.empty() || runs.front().run_type == Run::RT_Aggregate) {
        return;
    }
    const Run best = std::ranges::min(runs, {}, Milliseconds);
    bestRuns[NameOf(best)] = best;
    display.ReportRuns({best});
}

void TableReporter::Finalize() {
    display.Finalize();
    // Standard output stays parsable when JSON or CSV was asked for.
    const bool isForPeople = dynamic_cast<benchmark::ConsoleReporter*>(&display) != nullptr;
    PrintTable(isForPeople ? GetOutputStream() : GetErrorStream());
}

std::optional<double> TableReporter::Result(const std::string& name,
                                            const std::string& unit) const {
    const auto found = bestRuns.find(name);
    if (found == bestRuns.end()) {
        return std::nullopt;
    }
    const Run& run = found->second;
    // A unit other than Milliseconds must be the name of a counter that the benchmark set, as at()
    // throws for an unknown one.
    return unit == Figure::Milliseconds ? Milliseconds(run) : run.counters.at(unit).value;
}

void TableReporter::PrintTable(std::ostream& out) const {
    out << '\n' << fmt::format(Line, "Benchmark", "Result", "", "Target");
    for (const Ratio& ratio : Ratio::All()) {
        const std::optional<double> time = Result(ratio.name, Figure::Milliseconds);
        const std::optional<double> yardstick = Result(ratio.yardstick, Figure::Milliseconds);
        // Both times are needed: 6 ms against a yardstick of 4 ms gives 1.50, and with either one
        // missing the row says "not measured".
        const auto value = time && yardstick ? std::optional(*time / *yardstick) : std::nullopt;
        out << Row(ratio.name, value, "x " + ratio.yardstick, ratio.target);
    }
    for (const Figure& figure : Figure::All()) {
        out << Row(figure.name, Result(figure.name, figure.unit), figure.unit, figure.target);
    }
}

} // namespace Bench
