#pragma once
// Sets the two sides of a benchmark against each other round by round: each round runs side A
// and right after it side B, so that a change of the machine's load falls on both alike. The
// rounds are then summed up by their medians, the ratio by the median of the rounds' ratios.
//
// A limit is checked on the ratio of the process's CPU time, the wall clock's shown beside it.
// On a busy machine (a load of 10 to 50 on 8 cores, others building and testing) a process
// waits for a core after every sleep: each commit's or file's sync, each thread joined. The side
// that blocks more often then loses more wall time to the machine's queue than the other, and
// the wall clock's ratio measures the queue and the disk of everyone else, not the product: the
// customs export's year of twelve runs, which syncs two dozen times, waited some 160 ms for its
// 37 ms of CPU. The CPU time counts all the process's own work, the kernel's writes included,
// whoever else runs.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct PairResult {
    double a = 0;      // median seconds of side A
    double b = 0;      // median seconds of side B
    double ratio = 0;  // median of the rounds' A / B
    // The same in the process's CPU time, which leaves out the waits on the disk.
    double aCpu = 0, bCpu = 0, cpuRatio = 0;
    // Of the larger size measured by SizedRounds: the median of the rounds' growth of side A's
    // time per unit from the smaller size, on the wall clock and in CPU; 0 when not measured so.
    double growth = 0;
    double cpuGrowth = 0;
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
        Add(first, second);
    }
    // The same without setting the iteration's time, for a round of several pairs.
    void Add(Times first, Times second) {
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

    static double Median(std::vector<double> values) {
        if (values.empty()) return 0;
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }

private:
    std::vector<double> m_A, m_B, m_Ratios, m_ACpu, m_BCpu, m_CpuRatios;
};

// Both sizes of a benchmark in every round, each side of the smaller size run `large / small`
// times over, so that all four are measured over the same work and a change of the machine's
// load between them falls on all alike: the smaller size alone lasts a few tens of
// milliseconds, where a busy machine's pause weighs as much as the work. Its times are per
// run; the growth of side A's time per unit is taken round by round.
class SizedRounds {
public:
    SizedRounds(int small, int large) : m_nSmall(small), m_nLarge(large) {}
    int Repeats(int size) const {
        return size == m_nSmall && m_nSmall < m_nLarge ? m_nLarge / m_nSmall : 1;
    }
    // One round: at each size, `side(size, true)` against `side(size, false)`, alternating,
    // each answering its Times; the round's time is the benchmark's iteration time.
    template <class Side>
    void Round(benchmark::State& state, Side&& side) {
        double roundTime = 0;
        std::map<int, AlternatingPair::Times> perUnit;
        for (const int size : {m_nSmall, m_nLarge}) {
            AlternatingPair::Times a, b;
            const int repeats = Repeats(size);
            for (int i = 0; i < repeats; ++i) {
                const AlternatingPair::Times first = side(size, true);
                const AlternatingPair::Times second = side(size, false);
                a = {a.real + first.real, a.cpu + first.cpu};
                b = {b.real + second.real, b.cpu + second.cpu};
            }
            roundTime += a.real + b.real;
            m_Pairs[size].Add({a.real / repeats, a.cpu / repeats},
                              {b.real / repeats, b.cpu / repeats});
            perUnit[size] = {a.real / repeats / size, a.cpu / repeats / size};
        }
        state.SetIterationTime(roundTime);
        m_Growths.push_back(perUnit[m_nLarge].real / perUnit[m_nSmall].real);
        m_CpuGrowths.push_back(perUnit[m_nLarge].cpu / perUnit[m_nSmall].cpu);
    }
    // Each size's summed-up rounds, the larger's with the rounds' growth.
    std::map<int, PairResult> Results() const {
        std::map<int, PairResult> results;
        for (const auto& [size, pair] : m_Pairs) results[size] = pair.Result();
        if (results.count(m_nLarge)) {
            results[m_nLarge].growth = AlternatingPair::Median(m_Growths);
            results[m_nLarge].cpuGrowth = AlternatingPair::Median(m_CpuGrowths);
        }
        return results;
    }

private:
    int m_nSmall;
    int m_nLarge;
    std::map<int, AlternatingPair> m_Pairs;
    std::vector<double> m_Growths, m_CpuGrowths;
};

// Registers a benchmark whose iterations are AlternatingPair rounds, timed by the rounds.
template <class F>
benchmark::internal::Benchmark* RegisterRounds(const std::string& name, F&& run, int rounds) {
    return benchmark::RegisterBenchmark(name.c_str(), std::forward<F>(run))
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(rounds);
}

// The console's report that also remembers whether a benchmark ended with an error, so that a
// side that failed fails the program instead of reporting a ratio of nothing.
class ErrorNotingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) m_bError = m_bError || run.error_occurred;
        benchmark::ConsoleReporter::ReportRuns(runs);
    }
    bool ErrorOccurred() const { return m_bError; }

private:
    bool m_bError = false;
};

// Runs the registered benchmarks with the command line's options; false when the command line
// has an option that is not Google Benchmark's or a benchmark ended with an error.
// What the process keeps of the heap it frees: more than any side's documents need.
constexpr int kKeptHeap = 64 << 20;
constexpr int kLargestHeapBlock = 32 << 20;

inline bool RunRegisteredRounds(int& argc, char** argv) {
    // Each side frees what it made when it ends, and glibc hands the top of the heap back to
    // the system: the side that needs more memory than the other then faults its pages in
    // again every round (some 20 us a page on a virtual machine), while the other finds its
    // pages still mapped. The process keeps some of what it freed, so that every round after
    // the first runs both sides on warm memory. Setting the pad stops glibc's sliding mapping
    // threshold, which would otherwise have left every block above 128 KB mapped and unmapped
    // anew each time: blocks up to where it slides to come from the heap.
    mallopt(M_TOP_PAD, kKeptHeap);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    ErrorNotingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return !reporter.ErrorOccurred();
}

// Prints side A's ratio to side B at each size measured, and the growth of A's time per unit
// from the smaller size to the larger, each on the wall clock and in CPU; true when a CPU ratio
// passes its size's limit (one not above 0 shows the ratios alone) or the CPU growth passes
// `growthLimit`. Sizes filtered out of the run are left out.
inline bool ReportSizes(const std::map<int, PairResult>& results, int small, int large,
                        const char* sizeText, const char* ratioText, const char* unitText,
                        double smallLimit, double largeLimit, double growthLimit) {
    bool over = false;
    std::map<int, AlternatingPair::Times> perUnit;
    for (const int size : {small, large}) {
        const auto found = results.find(size);
        if (found == results.end()) continue;
        const PairResult& pair = found->second;
        const double limit = size == small ? smallLimit : largeLimit;
        std::printf("%s %d %s: %.1f / %.1f ms, CPU %.1f / %.1f ms; %.2fx, CPU %.2fx", sizeText,
                    size, ratioText, pair.a * 1000, pair.b * 1000, pair.aCpu * 1000,
                    pair.bCpu * 1000, pair.ratio, pair.cpuRatio);
        if (limit > 0) std::printf(" (limit %.1fx in CPU)", limit);
        std::printf("\n");
        over = over || (limit > 0 && pair.cpuRatio > limit);
        perUnit[size] = {pair.a / size, pair.aCpu / size};
    }
    if (perUnit.size() == 2) {
        const PairResult& measured = results.at(large);
        const double growth =
            measured.growth > 0 ? measured.growth : perUnit[large].real / perUnit[small].real;
        const double cpuGrowth =
            measured.cpuGrowth > 0 ? measured.cpuGrowth : perUnit[large].cpu / perUnit[small].cpu;
        std::printf("Time per %s, %d / %d: %.2fx, CPU %.2fx (limit %.1fx in CPU)\n", unitText,
                    large, small, growth, cpuGrowth, growthLimit);
        over = over || cpuGrowth > growthLimit;
    }
    std::fflush(stdout);
    return over;
}

inline bool ReportSizes(const std::map<int, PairResult>& results, int small, int large,
                        const char* sizeText, const char* ratioText, const char* unitText,
                        double limit, double growthLimit) {
    return ReportSizes(results, small, large, sizeText, ratioText, unitText, limit, limit,
                       growthLimit);
}

// The iterations of a benchmark whose two sides time themselves (`side(true)` for side A,
// `side(false)` for side B, each answering its Times): a side that throws ends the benchmark
// with its error. Leaves the summed-up rounds in `result` and as the counters "<aName>_ms",
// "plain_ms" and "ratio".
template <class Side>
void RunSelfTimedRounds(benchmark::State& state, Side&& side, PairResult& result,
                        const std::string& aName) {
    AlternatingPair rounds;
    for (auto _ : state) {
        try {
            const AlternatingPair::Times first = side(true);
            rounds.Record(state, first, side(false));
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    result = rounds.Result();
    state.counters[aName + "_ms"] = result.a * 1000;
    state.counters["plain_ms"] = result.b * 1000;
    state.counters["ratio"] = result.ratio;
}

// Registers `name` over two sizes, each round running `side(size, true)` against
// `side(size, false)` at both sizes as SizedRounds does; each size's summed-up rounds land in
// `results`, which must outlive the run, and are shown as counters named after the size.
template <class Side>
void RegisterSizedRounds(const std::string& name, int rounds, int small, int large, Side side,
                         std::map<int, PairResult>& results) {
    RegisterRounds(
        name,
        [side, small, large, &results](benchmark::State& state) {
            SizedRounds sized(small, large);
            for (auto _ : state) {
                try {
                    sized.Round(state, side);
                } catch (const std::exception& error) {
                    state.SkipWithError(error.what());
                    return;
                }
            }
            results = sized.Results();
            for (const auto& [size, result] : results) {
                const std::string at = std::to_string(size);
                state.counters["hooks_ms_" + at] = result.a * 1000;
                state.counters["plain_ms_" + at] = result.b * 1000;
                state.counters["ratio_" + at] = result.ratio;
            }
        },
        rounds);
}

// Prints side A's ratio to side B, on the wall clock and in CPU, against `limit`; the program's
// exit code: 1 when the CPU ratio passes the limit, 0 otherwise or when the benchmark was
// filtered out of the run.
inline int ReportRatio(const PairResult& result, const char* ratioText, double limit) {
    if (result.ratio == 0) return 0;
    std::printf("%s: %.1f / %.1f ms, CPU %.1f / %.1f ms; %.2fx, CPU %.2fx (limit %.1fx in CPU)\n",
                ratioText, result.a * 1000, result.b * 1000, result.aCpu * 1000, result.bCpu * 1000,
                result.ratio, result.cpuRatio, limit);
    std::fflush(stdout);
    return result.cpuRatio <= limit ? 0 : 1;
}
