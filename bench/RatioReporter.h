#pragma once
// Keeps each benchmark's real time besides printing it, so that main can set the sides of a
// pair against each other once the run is over.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!run.error_occurred && run.iterations > 0)
                m_Times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    const std::map<std::string, double>& GetTimes() const { return m_Times; }

private:
    std::map<std::string, double> m_Times;
};
