// Arbitrary bytes as the values of --utc-now and --language: the time is a
// valid instant or refused, and a language is one of the thirteen names or
// refused; a name that is accepted is accepted again as it was returned.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Device.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)core::device::parseUtc(text);
    const std::string name = core::device::canonicalLanguageName(text);
    if (!name.empty() && core::device::canonicalLanguageName(name) != name) std::abort();
    return 0;
}
