#pragma once
// Sets the two sides of a benchmark against each other round by round: each round runs side A
// and right after it side B, so that a change of the machine's load falls on both alike. The
// rounds are then summed up by their medians, the ratio by the median of the rounds' ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

struct PairResult {
    double a = 0;      // median seconds of side A
    double b = 0;      // median seconds of side B
    double ratio = 0;  // median of the rounds' A / B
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
        const double first = Time(a);
        between();
        const double second = Time(b);
        state.SetIterationTime(first + second);
        m_A.push_back(first);
        m_B.push_back(second);
        m_Ratios.push_back(first / second);
    }

    bool Empty() const { return m_Ratios.empty(); }
    PairResult Result() const { return {Median(m_A), Median(m_B), Median(m_Ratios)}; }

private:
    template <class F>
    static double Time(F& side) {
        const auto start = std::chrono::steady_clock::now();
        side();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

    std::vector<double> m_A, m_B, m_Ratios;
};
