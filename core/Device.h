#pragma once
// Device: facts about the phone or desktop the game runs on, and the clock.
//
// Every value can be overridden from the command line (--language,
// --utc-now) so runs and tests are repeatable; overrides live for the process.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace core::device {

using Clock = std::chrono::system_clock;

// Current UTC time, or the --utc-now override, which then advances so timers
// still run: with the game's unscaled time (headless runs simulate it, so a
// run gives the same clock however fast the machine is) or with wall time.
enum class OverrideAdvance { GameTime, WallTime };
Clock::time_point utcNow();
void setUtcNowOverride(std::optional<Clock::time_point> t, OverrideAdvance advance = OverrideAdvance::GameTime);
// Parses "YYYY-MM-DDTHH:MM:SSZ"; nullopt when malformed.
std::optional<Clock::time_point> parseUtc(const std::string& text);

// English name of the system language ("English", "Korean", ...), or the
// --language override. Empty when the platform does not say.
std::string systemLanguage();
void setSystemLanguageOverride(const std::string& englishName);
// Maps an ISO 639-1 code ("ko") to its English name ("Korean"); empty if unknown.
std::string languageNameFromCode(const std::string& code);
// A language's English name written any way ("korean") as the device reports
// it ("Korean"); empty when it is no language this table knows.
std::string canonicalLanguageName(const std::string& englishName);

bool isDevelopmentBuild();
void setDevelopmentBuild(bool dev);
std::string appIdentifier();

// Opens an address in the browser or store. Only http(s) and market
// addresses are passed on, so content can never launch something else.
bool openUrl(const std::string& url);

// Keeps the display on while the player watches without touching (a round
// in play); false lets the system's screen saver run again.
void keepScreenAwake(bool awake);

// Asks the app to quit at the end of the current frame.
void quit();
bool quitRequested();
// Takes a quit request back (tests that quit and go on with a new engine).
void clearQuitRequest();

}  // namespace core::device
