/*
 * Forwards each report to the display and keeps the best time per benchmark on the way. Finalize
 * then divides these times to print the Ratio rows, after the display has finished its own output.
 */
#include "bench/ratio_reporter.h"

#include "bench/ratio.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace Bench {
namespace {

using Run = benchmark::BenchmarkReporter::Run;

/// The name with its arguments, but without the suffixes that describe how it was timed.
std::string NameOf(const Run& run) {
    const benchmark::BenchmarkName& name = run.run_name;
    // Arguments 10000 to "frame/bare" give "frame/bare/10000", the form a row must use.
    // Repetitions share this key.
    return name.args.empty() ? name.function_name : name.function_name + '/' + name.args;
}

/// Processor time, unless the benchmark asked for another clock.
double TotalSeconds(const Run& run) {
    return run.run_name.time_type.empty() ? run.cpu_accumulated_time : run.real_accumulated_time;
}

std::string Verdict(const Ratio& row, double ratio) {
    if (!row.target) {
        return "";
    }
    // Compares the unrounded ratio: 5.004 against a target of 5 prints as 5.00 x, yet is MISSED.
    return fmt::format("at most {:g} x: {}", *row.target, ratio <= *row.target ? "met" : "MISSED");
}

} // namespace

bool RatioReporter::ReportContext(const Context& context) {
    return display.ReportContext(context);
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    display.ReportRuns(runs);
    for (const Run& run : runs) {
        // Skips aggregates such as mean and median. Runs without time are left out too, so no
        // stored time is zero and the table can divide by any of them.
        if (run.run_type == Run::RT_Iteration && TotalSeconds(run) > 0.0) {
            const double time = TotalSeconds(run) / static_cast<double>(run.iterations);
            // The first run inserts its time; later ones get the stored value back and can only
            // lower it.
            double& best = seconds.try_emplace(NameOf(run), time).first->second;
            best = std::min(best, time);
        }
    }
}

void RatioReporter::Finalize() {
    display.Finalize();
    // Standard output stays parsable when JSON or CSV was asked for.
    const bool isForPeople = dynamic_cast<benchmark::ConsoleReporter*>(&display) != nullptr;
    PrintTable(isForPeople ? GetOutputStream() : GetErrorStream());
}

void RatioReporter::PrintTable(std::ostream& out) const {
    static constexpr auto Line = "{:<26} {:>9}  {:<26} {}\n";
    out << '\n' << fmt::format(Line, "Benchmark", "Ratio", "Yardstick", "Target");
    for (const Ratio& row : Ratio::Table()) {
        if (seconds.contains(row.name) && seconds.contains(row.yardstick)) {
            const double ratio = seconds.at(row.name) / seconds.at(row.yardstick);
            out << fmt::format(Line, row.name, fmt::format("{:.2f} x", ratio), row.yardstick,
                               Verdict(row, ratio));
        } else {
            // A command-line filter can leave either side out.
            out << fmt::format(Line, row.name, "-", row.yardstick, "not measured");
        }
    }
}

} // namespace Bench
