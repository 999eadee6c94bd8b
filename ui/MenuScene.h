#pragma once
// MenuScene: the frame every menu screen and overlay scene shares, so a
// screen's builder holds only what is particular to it.
//
// A screen scene is
//   <rootName>            root, carries the screen component
//     Canvas              screen canvas (sorting order from the definition)
//       SafeArea          fitted to the device's safe area; content goes here
//   UILoader              the cover and uncover loader with its cover
//   LocalizationReplacer  translates every "loctxt_" key once content exists
//
// An overlay scene is
//   <rootName>            root, carries the overlay component
//     Canvas              overlay canvas, faded in by its UI_OverlayFader
//       dim               a translucent wash over the screen below
//       SafeArea          content goes here
//   LocalizationReplacer
//
// An in-scene overlay (built into its host screen's scene and shown by the
// host: the chests, the picture reveal) is the overlay's root, Canvas, dim
// and SafeArea without a fader or a replacer of its own: it opens by its own
// animation, and the host's texts pass translates it. Its dim takes the
// taps meant for the screen below.
//
// Use:
//   void UI_Gallery::Build(core::Scene& scene) {
//       MenuScene::Screen<UI_Gallery>(scene, {"UI_Gallery"}, [](UI_Gallery& g, const MenuScene::Frame& f) {
//           ... build into f.safeArea, keep pointers in g ...
//       });
//   }
// The content callback runs before the replacer is made, so its labels are
// translated on the scene's first frame.
//
// Ownership: everything built belongs to the scene; the returned references
// live as long as the scene.
#include <string>
#include <utility>

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/ui/UiBuild.h"

class UI_Screen_Base;

namespace MenuScene {

struct Def {
    // Name of the root object: the screen's component name ("UI_LevelSelect").
    const char* rootName = "";
    int sortingOrder = 0;
    // Screens: whether the loader adds the menu background scene.
    bool loadBackgroundScene = true;
    // Overlays: opacity of the wash over the screen below (0: none).
    float dimAlpha = 0.55f;
};

struct Frame {
    core::GameObject& root;
    core::GameObject& canvas;
    core::GameObject& safeArea;
};

// The non-template halves of Screen / Overlay.
Frame BeginScreen(core::Scene& scene, const Def& def);
Frame BeginOverlay(core::Scene& scene, const Def& def);
Frame BeginInSceneOverlay(core::Scene& scene, const Def& def);
void FinishScreen(core::Scene& scene, const Def& def);
void FinishOverlay(core::Scene& scene);

template <class Component, class Content>
Component& Screen(core::Scene& scene, const Def& def, Content&& content) {
    Frame f = BeginScreen(scene, def);
    auto& component = f.root.addComponent<Component>();
    std::forward<Content>(content)(component, f);
    FinishScreen(scene, def);
    return component;
}

template <class Component, class Content>
Component& InSceneOverlay(core::Scene& scene, const Def& def, Content&& content) {
    Frame f = BeginInSceneOverlay(scene, def);
    auto& component = f.root.addComponent<Component>();
    std::forward<Content>(content)(component, f);
    return component;
}

template <class Component, class Content>
Component& Overlay(core::Scene& scene, const Def& def, Content&& content) {
    Frame f = BeginOverlay(scene, def);
    auto& component = f.root.addComponent<Component>();
    std::forward<Content>(content)(component, f);
    FinishOverlay(scene);
    return component;
}

// The standard visible back control of a screen: a round back arrow in the
// top-left corner that pops the screen, wired as the screen's device-back
// button. `place` overrides the corner.
core::ui::Button& BackButton(core::GameObject& parent, UI_Screen_Base& screen);
core::ui::Button& BackButton(core::GameObject& parent, UI_Screen_Base& screen, const core::ui::Place& place);
// A page built without the menu frame (a development page, or a part of a
// screen opened on its own) gets the standard back control over everything
// it draws: a root `rootName` with a plain screen component whose back arrow
// is the page's device-back button. Returns that component. The bottom-left
// corner suits pages whose own drawing fills the top-left one.
enum class Corner { TopLeft, BottomLeft };
UI_Screen_Base& BackLayer(core::Scene& scene, const char* rootName, Corner corner = Corner::TopLeft);
// The standard close control of an overlay: a round "x" that pops the newest
// overlay, wired as the overlay's device-back button.
core::ui::Button& CloseButton(core::GameObject& parent, UI_Screen_Base& overlay, const core::ui::Place& place);

}  // namespace MenuScene
