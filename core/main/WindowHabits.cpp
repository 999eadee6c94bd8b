#include "core/main/WindowHabits.h"

#include "core/Engine.h"
#include "core/Log.h"
#include "core/Renderer.h"
#include "core/WindowPlacement.h"
#include "progress/SettingsFile.h"

namespace game {
namespace {
constexpr const char* kWindowKey = "Window";
// The deep purple of the menu background, so a wide window frames the
// portrait picture instead of showing black bars.
constexpr core::Color kLetterbox = core::Color::hex(0x2B1F5C);
}  // namespace

void RestoreWindow(core::Engine& engine) {
    core::Renderer* r = engine.system<core::Renderer>();
    if (!r || !r->window()) return;
    r->letterboxColor = kLetterbox;
    const auto text = SettingsFile::Read(kWindowKey);
    if (!text) return;
    if (auto p = core::parseWindowPlacement(*text)) r->applyWindowPlacement(*p);
    else core::logDebug("ignoring the stored window placement \"" + *text + "\"");
}

void StoreWindow(core::Engine& engine) {
    core::Renderer* r = engine.system<core::Renderer>();
    if (!r) return;
    if (auto p = r->windowPlacement()) SettingsFile::Write(kWindowKey, core::toText(*p));
}

}  // namespace game
