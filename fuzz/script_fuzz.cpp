// Arbitrary bytes as an automation script: it parses into commands or into
// one error line naming where, never both, never a fault (repeat blocks
// nest and unroll here, so their counts are where the danger lies).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto commands = core::ScriptRunner::parse(text, error);
    if (commands.has_value() == !error.empty()) std::abort();
    return 0;
}
