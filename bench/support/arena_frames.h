#pragma once

#include "allocation_counter.h"
#include "games/arena/arena_game.h"

#include <benchmark/benchmark.h>

namespace tavimora::bench {

// Times one arena frame per iteration, 16 ms apart. Every `framesPerFill`
// frames `refill` (untimed) sets the arena up again, so the number of things
// on screen stays what the benchmark names. Reports "allocs", the heap
// allocations per frame.
template <typename Refill>
void timeArenaFrames(benchmark::State &state, ArenaGame &game, double &t, int framesPerFill, Refill refill)
{
    int frames = 0;
    long long allocations = 0;
    for (auto _ : state) {
        if (frames == framesPerFill) {
            state.PauseTiming();
            refill();
            frames = 0;
            state.ResumeTiming();
        }
        t += 16;
        const long long before = allocationCount();
        game.advanceFrame(t);
        allocations += allocationCount() - before;
        ++frames;
    }
    state.counters["allocs"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace tavimora::bench
