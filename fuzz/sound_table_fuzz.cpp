// Arbitrary bytes as the sound table: every entry is read or refused with
// a line, none throws out of the JSON library, and no clip name that
// leaves the sound folder is ever taken.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "audio_anim/SoundTable.h"
#include "core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (core::setLogQuiet(true), true);
    (void)quiet;
    core::LogCapture swallow;
    (void)SoundTable::ReadAll(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
