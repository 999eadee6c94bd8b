// Arbitrary bytes into the save loader. Besides not crashing, whatever was
// loaded must write out as a save that loads back to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/Log.h"
#include "progress/SaveState_GameVars.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (core::setLogQuiet(true), true);
    (void)quiet;
    SaveState_GameVars record;
    record.FromJson(std::string_view(reinterpret_cast<const char*>(data), size));

    const std::string written = record.ToJson();
    SaveState_GameVars again;
    if (!again.FromJson(written) || again.ToJson() != written) std::abort();
    return 0;
}
