// The things that one benchmark compares, timed in turns.
//
// A machine like the one the figures come from runs a while at one speed and then at another up to twice
// apart, from one second to the next, and its cores differ too. Two things timed at different times differ by
// that much, so those to be compared take short turns in one go, and each change of speed meets them alike.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// Does what it times `count` times, and returns the seconds that count.
using Timed = std::function<double(std::int64_t count)>;

struct Contender {
    // The benchmark's counter, which is the seconds that doing it once takes.
    std::string figure;
    Timed run;
};

// The seconds that `count` calls of `call` take.
template <class Call>
double Clocked(std::int64_t count, Call&& call)
{
    const auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < count; ++i)
        call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Calls `call` as often as it is asked to.
template <class Call>
Timed Calls(Call call)
{
    return [call](std::int64_t count) { return Clocked(count, call); };
}

// Each contender in turn does `perTurn` times what it times, for as long as the benchmark goes on. The first
// one's seconds are the benchmark's manual time, so that --benchmark_min_time is of that one.
inline void TimeInTurns(benchmark::State& state, std::int64_t perTurn, const std::vector<Contender>& contenders)
{
    std::vector<double> seconds(contenders.size());
    while (state.KeepRunningBatch(perTurn)) {
        for (std::size_t i = 0; i < contenders.size(); ++i) {
            const double spent = contenders[i].run(perTurn);
            seconds[i] += spent;
            if (i == 0)
                state.SetIterationTime(spent);
        }
    }
    for (std::size_t i = 0; i < contenders.size(); ++i)
        state.counters[contenders[i].figure] = benchmark::Counter(seconds[i], benchmark::Counter::kAvgIterations);
}
