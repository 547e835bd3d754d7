#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// Shows the best repetition of each benchmark, since noise only ever adds time, and ends with the
/// table of ratios and figures.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    std::optional<double> Result(const std::string& name, const std::string& unit) const;
    void PrintTable(std::ostream& out) const;

    BenchmarkReporter& display = *benchmark::CreateDefaultDisplayReporter();
    std::map<std::string, Run> bestRuns; // by benchmark
};

} // namespace Bench
