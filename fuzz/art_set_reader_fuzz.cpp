// Arbitrary bytes into the art set's definition reader. It either reads or
// fails with its parsing message; what it reads has lower-case keys and
// trimmed values, and written back out one "key: value" line each it reads
// again to the very same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "content/ArtSetDefinitionFile.h"

namespace {
bool Trimmed(const std::string& s) {
    constexpr std::string_view ws = " \t\r\n\v\f";
    return s.empty() || (ws.find(s.front()) == std::string_view::npos && ws.find(s.back()) == std::string_view::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ArtSetDefinitionFile file;
    try {
        file = ArtSetDefinitionFile::Parse(text);
    } catch (const ArtSetDefinitionFile::ParsingException& e) {
        if (std::string_view(e.what()).rfind("Error parsing on line ", 0) != 0 || e.line() < 1) std::abort();
        return 0;
    }
    std::string written;
    for (const auto& [key, value] : file.Entries()) {
        for (char c : key)
            if (c >= 'A' && c <= 'Z') std::abort();
        if (!Trimmed(value) || file.GetValue(key) != value) std::abort();
        written += key + ": " + value + "\n";
    }
    if (ArtSetDefinitionFile::Parse(written).Entries() != file.Entries()) std::abort();
    return 0;
}
