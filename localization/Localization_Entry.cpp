/*
 * Finds an entry's text for a language through a table of member pointers, so the table's order
 * must follow the enumeration's numeric values.
 */
#include "localization/Localization_Entry.h"

#include <array>

namespace {

// Field of each language, indexed by the enumeration's value.
constexpr std::array<std::string Localization_Entry::*, static_cast<size_t>(Localization_Language::Max)> kFields = {
    &Localization_Entry::english,   &Localization_Entry::french,    &Localization_Entry::german,
    &Localization_Entry::spanish,   &Localization_Entry::russian,   &Localization_Entry::bulgarian,
    &Localization_Entry::danish,    &Localization_Entry::hungarian, &Localization_Entry::dutch,
    &Localization_Entry::portuguese, &Localization_Entry::czech,    &Localization_Entry::italian,
    &Localization_Entry::korean,
};

}  // namespace

const std::string& Localization_Entry::GetString(Localization_Language language) const {
    // Static because the caller receives a reference, which has to outlive the call.
    static const std::string notFound = "[NOT FOUND]";
    const auto i = static_cast<int32_t>(language);
    // The index stays signed up to here so that a negative value cast to the enumeration is caught
    // too.
    if (i < 0 || i >= static_cast<int32_t>(kFields.size())) return notFound;
    return this->*kFields[static_cast<size_t>(i)];
}

std::string Localization_Entry::ToString() const { return "[" + id + "]  " + english + "  "; }
