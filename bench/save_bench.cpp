// One whole save as the game does it: JSON text, write to a temporary file,
// flush to disk, rename over the old save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "core/Files.h"
#include "core/Log.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"

namespace {

// A well-played record: every slot with long lists, full statistics.
void fillLatePlayRecord(SaveState_GameVars& s) {
    for (int i = 0; i < 80; ++i) {
        // The slots differ in pattern: alternating, all true, every third true (27 of 80) and all
        // false.
        s.slots[0].levelBonusesHaveBeenTaken.Set(i, i % 2 == 0);
        s.slots[1].levelBonusesHaveBeenTaken.Set(i, true);
        s.slots[2].levelBonusesHaveBeenTaken.Set(i, i % 3 == 0);
        s.slots[3].levelBonusesHaveBeenTaken.Set(i, false);
    }
    for (int i = 0; i < 20; ++i) s.slots[0].imageHasBeenViewed.Set(i, true);
    // Runs backwards, from 35 at index 0 down to 0 at index 35, so no value equals its index.
    for (int i = 0; i < 36; ++i) s.slots[0].currentImageRevealedItems.Set(i, 35 - i);
    for (int i = 0; i < 24; ++i) s.statsLevels.Set(i, i * 1234);
    s.cash = 987654;
    s.slots[0].levelSelectMapPosition = 0.637f;
}

void BM_LocalSaveAll(benchmark::State& st) {
    core::setLogQuiet(true);
    const auto dir = std::filesystem::temp_directory_path() / ("bingo_save_bench_" + std::to_string(getpid()));
    core::files::setPersistentDataPath(dir.string());
    GameVars::DoReset();
    // Filled after DoReset, so the reset cannot undo it, and in the global state because
    // LocalSaveAll takes no record as an argument.
    fillLatePlayRecord(GameVars::bingo.saveState);
    for (auto _ : st) {
        if (!SaveData::LocalSaveAll()) st.SkipWithError("save failed");
    }
    // ToJson runs once more here, after the loop, so finding the size adds nothing to the measured
    // time.
    st.counters["bytes"] = static_cast<double>(GameVars::bingo.saveState.ToJson().size());
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LocalSaveAll)->Unit(benchmark::kMillisecond);

void BM_ToJsonOnly(benchmark::State& st) {
    SaveState_GameVars s;
    fillLatePlayRecord(s);
    // DoNotOptimize counts as a use of the text, so the compiler cannot drop the call.
    for (auto _ : st) benchmark::DoNotOptimize(s.ToJson());
}
BENCHMARK(BM_ToJsonOnly)->Unit(benchmark::kMicrosecond);

void BM_FromJsonOnly(benchmark::State& st) {
    SaveState_GameVars s;
    fillLatePlayRecord(s);
    const std::string text = s.ToJson();
    for (auto _ : st) {
        // A new record per pass keeps a parse from starting on the previous one's lists; building
        // and destroying it is part of the measured time.
        SaveState_GameVars r;
        benchmark::DoNotOptimize(r.FromJson(text));
    }
}
BENCHMARK(BM_FromJsonOnly)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
