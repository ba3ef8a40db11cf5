#pragma once
// Sets the two sides of a benchmark against each other round by round: each round runs side A
// and right after it side B, so that a change of the machine's load falls on both alike. The
// rounds are then summed up by their medians, the ratio by the median of the rounds' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

struct PairResult {
    double a = 0;      // median seconds of side A
    double b = 0;      // median seconds of side B
    double ratio = 0;  // median of the rounds' A / B
    // The same in the process's CPU time, which leaves out the waits on the disk.
    double aCpu = 0, bCpu = 0, cpuRatio = 0;
};

class AlternatingPair {
public:
    // One round: A, then B, each timed alone. The round's time is the benchmark's iteration
    // time, so register it with UseManualTime() and Iterations(rounds).
    template <class A, class B>
    void Round(benchmark::State& state, A&& a, B&& b) {
        Round(
            state, a, [] {}, b);
    }
    // The same with an untimed step between the sides, e.g. checking what A left behind
    // before B overwrites it.
    template <class A, class Between, class B>
    void Round(benchmark::State& state, A&& a, Between&& between, B&& b) {
        const Times first = Time(a);
        between();
        Record(state, first, Time(b));
    }

    struct Times {
        double real = 0;  // seconds on the wall clock
        double cpu = 0;   // seconds of the process's CPU
    };
    // A round whose sides timed themselves, for sides with untimed work inside.
    void Record(benchmark::State& state, Times first, Times second) {
        state.SetIterationTime(first.real + second.real);
        m_A.push_back(first.real);
        m_B.push_back(second.real);
        m_Ratios.push_back(first.real / second.real);
        m_ACpu.push_back(first.cpu);
        m_BCpu.push_back(second.cpu);
        m_CpuRatios.push_back(first.cpu / second.cpu);
    }

    // Times one call of `side`.
    template <class F>
    static Times Time(F&& side) {
        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        side();
        const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                cpu};
    }

    PairResult Result() const {
        return {Median(m_A),    Median(m_B),    Median(m_Ratios),
                Median(m_ACpu), Median(m_BCpu), Median(m_CpuRatios)};
    }

private:
    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_A, m_B, m_Ratios, m_ACpu, m_BCpu, m_CpuRatios;
};

// Registers a benchmark whose iterations are AlternatingPair rounds, timed by the rounds.
template <class F>
benchmark::internal::Benchmark* RegisterRounds(const std::string& name, F&& run, int rounds) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<F>(run))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(rounds);
}

// Runs the registered benchmarks with the command line's options; false when the command line
// has an option that is not Google Benchmark's.
inline bool RunRegisteredRounds(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}
