// Arbitrary bytes as the tuning database: it loads or is refused, names what
// it lacks, and the unlock series it defines gives every level a cost
// without overflow (UBSan watches the float-to-int steps).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/Log.h"
#include "progress/GameVars_Bingo.h"
#include "progress/GlobalDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (core::setLogQuiet(true), true);
    (void)quiet;
    core::LogCapture swallow;
    const auto db = GlobalDatabase::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!db) return 0;
    (void)db->MissingRequired();
    for (const GameplaySettings* s : {&db->bingoGlobalDatabase.settings_2cards, &db->bingoGlobalDatabase.settings_4cards}) {
        for (int32_t level = 0; level < 82; ++level) (void)GameVars_Bingo::BingosToUnlockLevel(*s, level);
        for (int32_t bingos : {0, 1, 50, 5000, 999999999}) (void)GameVars_Bingo::HighestUnlockedLevel(*s, bingos);
    }
    for (int32_t i = -1; i < 80; ++i) (void)db->bingoGlobalDatabase.GetBallTextSprite(i);
    return 0;
}
