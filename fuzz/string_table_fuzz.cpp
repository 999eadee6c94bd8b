// Arbitrary bytes as the string table's sheet: rows are read or skipped,
// and every key the sheet holds translates into every language without a
// fault, the answer being the sheet's cell or the key itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/Log.h"
#include "localization/LocalizationDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (core::setLogQuiet(true), true);
    (void)quiet;
    core::LogCapture swallow;  // every bad row logs; keep the lines from piling up
    const std::string sheet(reinterpret_cast<const char*>(data), size);
    const LocalizationDatabase db = LocalizationDatabase::FromSheet(sheet);
    for (size_t i = 0; i < db.localizedStrings.size() && i < 64; ++i) {
        const std::string& id = db.localizedStrings[i].id;
        for (int l = 0; l < static_cast<int>(Localization_Language::Max); ++l)
            (void)db.Translate(id, static_cast<Localization_Language>(l));
    }
    // Text that is no key comes back as it is.
    if (db.Translate("plain text", Localization_Language::English) != "plain text") std::abort();
    return 0;
}
