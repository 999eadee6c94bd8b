/*
 * Turns a language into its sprite path, native name and object name, and builds flag objects that
 * wave. Flag does the building and gets its picture through SpritePath; FlagOnRoundButton works
 * out a size from the button and passes it on to Flag.
 */
#include "screens/FlagArt.h"

#include <array>
#include <cctype>

#include "localization/Localization_LanguageNames.h"

using namespace core::ui;

namespace FlagArt {
namespace {
// Indexed by the numeric value of Localization_Language, so the order here has to follow that
// enum.
constexpr std::array<std::string_view, 13> kNativeNames{
    "English", "Français", "Deutsch", "Español",  "Русский", "Български", "Dansk",
    "Magyar",  "Nederlands", "Português", "Čeština", "Italiano", "한국어",
};
}  // namespace

std::string SpritePath(Localization_Language language) {
    std::string name(Localization_LanguageName(language));
    if (name.empty()) return {};
    // tolower is undefined for negative values, so each char goes through unsigned char first.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "sprites/flags/flag_" + name + ".svg";
}

std::string_view NativeName(Localization_Language language) {
    const auto i = static_cast<size_t>(language);
    // A negative value becomes huge as size_t, so this one check covers both ends.
    return i < kNativeNames.size() ? kNativeNames[i] : std::string_view{};
}

std::string ObjectName(Localization_Language language) {
    return "Flag_" + std::string(Localization_LanguageName(language));
}

FlagImage& Flag(core::GameObject& parent, const std::string& name, Localization_Language language, const Place& place,
                bool withPicture) {
    auto& go = build::element(parent, name, place);
    auto& flag = go.addComponent<FlagImage>();
    if (withPicture) flag.sprite = build::sprite(SpritePath(language), place.size);
    // A gentle breeze: a few pixels of sway for a flag of this size.
    const float k = place.size.x / 300.f;
    flag.numVertsX = 8;
    flag.numVertsY = 5;
    // Sway grows with width: a flag 96 wide has k = 0.32 and sways by 2.24.
    flag.amplitudeX = 7 * k;
    flag.amplitudeY = 2.5f * k;
    flag.speedX = 4.2f;
    flag.speedY = 3.1f;
    flag.waveLengthX = 0.45f;
    flag.waveLengthY = 0.3f;
    return flag;
}

FlagImage& FlagOnRoundButton(core::GameObject& button, Localization_Language language) {
    // Without a RectTransform the button counts as 150 wide, which makes k = 1.
    const float side = button.getComponent<RectTransform>() ? button.getComponent<RectTransform>()->rect().w : 150.f;
    const float k = side / 150.f;
    auto& flag = Flag(button, "flag", language, Place::at({0.5f, 70.f / 150.f}, {96 * k, 64 * k}));
    flag.raycastTarget = false;
    return flag;
}

}  // namespace FlagArt
