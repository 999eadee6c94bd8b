/*
 * Answers questions about the clock, language and build kind from one process-wide state, where an
 * override, once set, is preferred to the platform's own answer. It also hands addresses and
 * screen-saver requests to SDL. Quitting only raises a flag here; the engine's loops read it
 * between frames, and because the state outlives an engine, a new one would stop at once unless
 * the flag is cleared.
 */
#include "core/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <map>

#include "core/Log.h"
#include "core/Time.h"

namespace core::device {
namespace {
struct DeviceState {
    std::optional<Clock::time_point> utcOverride;
    OverrideAdvance advance = OverrideAdvance::GameTime;
    Clock::time_point overrideSetAt{};
    double overrideSetAtGameTime = 0;
    std::string languageOverride;
    bool dev =
#ifdef NDEBUG
        false;
#else
        true;
#endif
    bool quit = false;
};
DeviceState& state() {
    static DeviceState s;
    return s;
}
}  // namespace

Clock::time_point utcNow() {
    auto& s = state();
    if (s.utcOverride) {
        // The override is a starting point; time since then is added so
        // countdowns shown on screens still move.
        if (s.advance == OverrideAdvance::WallTime) return *s.utcOverride + (Clock::now() - s.overrideSetAt);
        // Example: an override of 12:00:00 set at game time 5.0 reads 12:01:00 at game time 65.0.
        const double since = core::time().unscaledTime - s.overrideSetAtGameTime;
        return *s.utcOverride + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(since));
    }
    return Clock::now();
}

void setUtcNowOverride(std::optional<Clock::time_point> t, OverrideAdvance advance) {
    state().utcOverride = t;
    state().advance = advance;
    // Both starting marks are taken, so utcNow can measure from the right one whichever advance is
    // chosen.
    state().overrideSetAt = Clock::now();
    state().overrideSetAtGameTime = core::time().unscaledTime;
}

std::optional<Clock::time_point> parseUtc(const std::string& text) {
    if (text.size() != 20) return std::nullopt;  // exactly YYYY-MM-DDTHH:MM:SSZ
    int y, mo, d, h, mi, se;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &se, &z) != 7 || z != 'Z')
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 60 || y < 1970) return std::nullopt;
    using namespace std::chrono;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // The range check lets any day up to 31 through; ok() knows month lengths and leap years, so
    // 2023-02-30 is refused here.
    if (!ymd.ok()) return std::nullopt;
    // A seconds value of 60 is accepted and carries over: 23:59:60 becomes midnight of the next
    // day.
    return sys_days{ymd} + hours{h} + minutes{mi} + seconds{se};
}

namespace {
const std::map<std::string, std::string>& languageNames() {
    static const std::map<std::string, std::string> names = {
        {"en", "English"}, {"fr", "French"},  {"de", "German"},     {"es", "Spanish"},  {"ru", "Russian"},
        {"bg", "Bulgarian"}, {"da", "Danish"}, {"hu", "Hungarian"}, {"nl", "Dutch"},    {"pt", "Portuguese"},
        {"cs", "Czech"},   {"it", "Italian"}, {"ko", "Korean"},     {"ja", "Japanese"}, {"zh", "Chinese"},
        {"pl", "Polish"},  {"sv", "Swedish"}, {"fi", "Finnish"},    {"no", "Norwegian"}, {"tr", "Turkish"},
        {"el", "Greek"},   {"uk", "Ukrainian"}, {"ro", "Romanian"}, {"sk", "Slovak"},   {"ar", "Arabic"},
    };
    return names;
}

std::string lower(std::string s) {
    // tolower is undefined for negative values other than EOF, so bytes above 127 must arrive as
    // unsigned char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return std::tolower(ch); });
    return s;
}
}  // namespace

std::string canonicalLanguageName(const std::string& englishName) {
    for (const auto& [code, name] : languageNames())
        if (lower(name) == lower(englishName)) return name;
    return {};
}

std::string languageNameFromCode(const std::string& code) {
    const auto& names = languageNames();
    // Only the first two letters count, in either case: "PT-br" is looked up as "pt" and gives
    // Portuguese.
    auto it = names.find(lower(code.substr(0, 2)));
    return it == names.end() ? std::string() : it->second;
}

std::string systemLanguage() {
    if (!state().languageOverride.empty()) return state().languageOverride;
    std::string name;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) name = languageNameFromCode(locales[0].language);
        SDL_free(locales);
    }
    return name;
}

// The name is stored unchecked; an empty one gives the choice back to the platform.
void setSystemLanguageOverride(const std::string& englishName) { state().languageOverride = englishName; }

bool isDevelopmentBuild() { return state().dev; }
void setDevelopmentBuild(bool dev) { state().dev = dev; }
std::string appIdentifier() { return "com.brightleaf.bingoquest"; }

bool openUrl(const std::string& url) {
    const bool allowed = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 ||
                         url.rfind("market://", 0) == 0;
    if (!allowed) {
        logError("refused to open address " + url);
        return false;
    }
    logDebug("open url " + url);
    // Under SDL's dummy video driver no browser is started and success is reported.
    if (std::getenv("SDL_VIDEODRIVER") && std::string(std::getenv("SDL_VIDEODRIVER")) == "dummy") return true;
    return SDL_OpenURL(url.c_str()) == 0;
}

void keepScreenAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void quit() { state().quit = true; }
bool quitRequested() { return state().quit; }
void clearQuitRequest() { state().quit = false; }

}  // namespace core::device
