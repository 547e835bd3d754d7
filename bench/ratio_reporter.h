#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace Bench {

/// Passes the results on to the usual display, and ends with the table of Ratio rows.
class RatioReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    void PrintTable(std::ostream& out) const;

    BenchmarkReporter& display = *benchmark::CreateDefaultDisplayReporter();

    /// Per iteration, by benchmark. The best repetition counts, since noise only ever adds time.
    std::map<std::string, double> seconds;
};

} // namespace Bench
