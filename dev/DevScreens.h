#pragma once
// Developer screens: two small screens and one overlay that go through the
// real navigator, loaders and cover, for automation runs and tests.
//
//   "UI_DevScreenA"  buttonNext -> "UI_DevScreenB" (pushed), buttonOverlay
//                    opens "UI_DevOverlay"; shows the last closed overlay.
//   "UI_DevScreenB"  buttonBack goes back (also the device back key).
//   "UI_DevOverlay"  fades in; buttonClose (and the back key) closes it.
//
// Ownership: components of their scenes.
#include <string>
#include <vector>

#include "core/ui/Text.h"
#include "ui/UI_Overlay_Base.h"
#include "ui/UI_Screen_Base.h"

namespace core {
class Scene;
}

class UI_DevScreen : public UI_Screen_Base {
public:
    static void BuildA(core::Scene& scene);
    static void BuildB(core::Scene& scene);

    std::string reportName;
    std::string nextScreen;                  // buttonNext's screen, if any
    core::ui::Text* statusText = nullptr;    // "Closed: <overlay>"
    int initScreenCalls = 0;
    std::vector<std::string> poppedOverlays;

    void InitScreen() override;
    void OverlayPopped(const std::string& overlayName) override;
};

class UI_DevOverlay : public UI_Overlay_Base {
public:
    static void Build(core::Scene& scene);

    int setupRuns = 0;
    int initOverlayCalls = 0;

    void InitScreen() override { Setup(); }
    void InitOverlay() override;

private:
    void Setup();
};
