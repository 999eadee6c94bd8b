// Button wiring (handler first, then the shared click), selection groups over
// tapped items, and the press feedback of the button animators under real
// taps through the event system.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineSetup.h"
#include "core/Input.h"
#include "core/ui/Button.h"
#include "core/ui/EventSystem.h"
#include "core/ui/Text.h"
#include "core/ui/UiBuild.h"
#include "framework_fixture.h"
#include "ui/ButtonAnimator.h"
#include "ui/ButtonAnimatorGame.h"
#include "ui/ButtonData.h"
#include "ui/UIHelper.h"
#include "ui/UI_SelectionGroup.h"
#include "ui/UI_Selectable_Base.h"

namespace {

using core::ui::Place;

// A headless engine with one empty scene holding a canvas to put buttons on.
class ButtonSceneTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so each one gets its own engine and nothing
    // placed in a scene carries over to the next.
    std::unique_ptr<core::Engine> engine = core::createEngine(core::EngineConfig{.headless = true});
    core::Scene* scene = nullptr;
    core::GameObject* canvas = nullptr;

    // The scene has to be registered before it can be loaded by that name. The registered builder
    // adds nothing, so the canvas is made here, and MakeButton() dereferences it.
    void SetUp() override {
        engine->scenes().registerScene("Buttons", [](core::Scene&) {});
        scene = engine->scenes().loadSceneAdditiveNow("Buttons");
        canvas = &core::ui::build::canvas(*scene, "Canvas");
    }
    // The click sound hook is static and outlives the fixture, while the tests install lambdas
    // that capture their own locals by reference. Clearing it keeps a later test from calling into
    // a finished one.
    void TearDown() override { UIHelper::buttonClickSound = nullptr; }

    // The button sits on the same object as its image, a 200 by 120 rectangle. Tests with several
    // buttons must pass different anchors, or the buttons would cover each other at the centre.
    core::ui::Button& MakeButton(const std::string& name, core::Vec2 anchor = {0.5f, 0.5f}) {
        core::ui::Image& img = core::ui::build::rect(*canvas, name, Place::at(anchor, {200, 120}), core::Color::white());
        return img.gameObject().addComponent<core::ui::Button>();
    }
    // Uses EXPECT rather than ASSERT because gtest's fatal checks can't be used in a function that
    // returns a value. On failure the test is marked failed and goes on with a default point.
    core::Vec2 CentreOf(const core::GameObject& obj) {
        auto c = core::ui::EventSystem::current()->screenCenterOf(obj);
        EXPECT_TRUE(c.has_value()) << obj.name();
        return c.value_or(core::Vec2{});
    }
    // Runs the frame that handles the tap, so callers can check the results as soon as this
    // returns.
    void Tap(const core::GameObject& obj) {
        core::input().injectTap(CentreOf(obj));
        engine->runFrames(1);
    }
    // Sends a single phase of a press, which lets a test hold the button down across frames. The
    // frame run here also advances animations: Pointer() followed by Frames(8) gives nine frames
    // in all.
    void Pointer(core::PointerEvent::Type type, const core::GameObject& obj) {
        core::input().injectPointer({type, CentreOf(obj), 0});
        engine->runFrames(1);
    }
    void Frames(int n) { engine->runFrames(n); }
};

// ---- UIHelper.AddButton -------------------------------------------------------

struct WiringCase {
    const char* name;
    // Receives the button and the logging handler, and registers the handler through the AddButton
    // overload that the case is about.
    std::function<void(core::ui::Button*, std::function<void(core::GameObject*)>)> wire;
    // When set, the handler switches interactable off in the middle of the click, before the sound
    // decides whether to play.
    bool handlerDisablesButton;
    // The full log after one tap, in order. An empty list means that neither handler nor sound
    // ran.
    std::vector<std::string> expected;
};
// ctest lists the case by its name rather than a dump of its bytes.
inline void PrintTo(const WiringCase& c, std::ostream* os) { *os << c.name; }

class AddButtonOrder : public ButtonSceneTest, public ::testing::WithParamInterface<WiringCase> {};

// Handler and sound write to the same log, so one comparison checks which of them ran, how often
// and in what order.
TEST_P(AddButtonOrder, HandlerRunsBeforeTheClickSound) {
    const WiringCase& c = GetParam();
    std::vector<std::string> log;
    UIHelper::buttonClickSound = [&log](core::ui::Button&) { log.push_back("click"); };
    core::ui::Button& b = MakeButton("Button");
    c.wire(&b, [&](core::GameObject* go) {
        // The object check goes into the log text, so a handler called with another object fails
        // the same comparison as a wrong order.
        log.push_back(go == &b.gameObject() ? "handler" : "handler with the wrong object");
        if (c.handlerDisablesButton) b.interactable = false;
    });
    Frames(1);
    Tap(b.gameObject());
    EXPECT_EQ(log, c.expected);
}

// Shared by two cases. It leaves out the sound argument, and the expected "click" in WithData pins
// down that the sound is on by default.
const auto kWithData = [](core::ui::Button* b, std::function<void(core::GameObject*)> h) { UIHelper::AddButton(b, h); };

// The NoData cases wrap the handler in a lambda without parameters that passes the button's object
// itself, so the same log check fits both kinds of overload. The last argument turns the case name
// into the test name.
INSTANTIATE_TEST_SUITE_P(
    Wiring, AddButtonOrder,
    ::testing::Values(
        WiringCase{"WithData", kWithData, false, {"handler", "click"}},
        WiringCase{"WithDataAndSound",
                   [](core::ui::Button* b, auto h) { UIHelper::AddButton(b, UIHelper::ButtonFunctionDelegate(h), true); },
                   false, {"handler", "click"}},
        WiringCase{"WithDataSilent",
                   [](core::ui::Button* b, auto h) { UIHelper::AddButton(b, UIHelper::ButtonFunctionDelegate(h), false); },
                   false, {"handler"}},
        WiringCase{"NoDataAndSound",
                   [](core::ui::Button* b, auto h) { UIHelper::AddButton(b, [b, h] { h(&b->gameObject()); }, true); },
                   false, {"handler", "click"}},
        WiringCase{"NoDataSilent",
                   [](core::ui::Button* b, auto h) { UIHelper::AddButton(b, [b, h] { h(&b->gameObject()); }, false); },
                   false, {"handler"}},
        // The sound asks whether the button is interactable after the handler ran.
        WiringCase{"HandlerDisablesItsButton", kWithData, true, {"handler"}},
        WiringCase{"RegisteredTwice",
                   [](core::ui::Button* b, auto h) {
                       // Registrations add up instead of replacing each other, and each brings its
                       // own sound. The log therefore alternates handler and click rather than
                       // showing both handlers first.
                       UIHelper::AddButton(b, h);
                       UIHelper::AddButton(b, h);
                   },
                   false, {"handler", "click", "handler", "click"}},
        // A control looked up on an object that has no button wires nothing
        // and the real button stays silent.
        WiringCase{"LookedUpWhereThereIsNoButton",
                   [](core::ui::Button* b, auto h) {
                       // The parent of the button is the canvas, which carries no button of its
                       // own.
                       core::GameObject* plain = b->gameObject().parent();
                       UIHelper::AddButton(UIHelper::GetButton(plain), h);
                       // Were this handler ever run, its null object would put "handler with the
                       // wrong object" in the log and fail the case.
                       UIHelper::AddButton(UIHelper::GetButton(nullptr), [h] { h(nullptr); }, true);
                   },
                   false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers both overloads, with and without the object argument. The frames give a call that was
// merely postponed the chance to show up.
TEST_F(ButtonSceneTest, AddButtonWithoutAButtonDoesNothing) {
    bool ran = false;
    UIHelper::AddButton(nullptr, [&](core::GameObject*) { ran = true; });
    UIHelper::AddButton(nullptr, [&] { ran = true; }, true);
    Frames(2);
    EXPECT_FALSE(ran);
}

// ---- UI_Selectable_Base and UI_SelectionGroup ---------------------------------

// An item that may be locked: a locked item reports presses to the
// cannot-click handler.
class LockableItem : public UI_Selectable_Base {
public:
    // Reads the lock at the time of the press, so an item locked after its handlers were wired is
    // still refused.
    bool CanClick() override { return !GetLockActive(); }
};

class SelectionGroupTest : public ButtonSceneTest {
protected:
    // Plain pointers to what MakeItems() created. The decorations are also reachable through the
    // item's fields; the list exists so that a test can loop over them.
    struct ItemParts {
        LockableItem* item;
        std::vector<core::GameObject*> decorations;
    };
    std::vector<ItemParts> items;
    UI_SelectionGroup group;

    // Three items side by side, every decoration present and showing.
    void MakeItems(int count = 3) {
        // Anchors run 0.2, 0.5, 0.8 across the canvas, so a tap on one centre misses the others. A
        // fourth item would land at 1.1, beyond the edge.
        for (int i = 0; i < count; ++i) {
            core::ui::Button& b = MakeButton("Item" + std::to_string(i), {0.2f + 0.3f * i, 0.5f});
            auto& item = b.gameObject().addComponent<LockableItem>();
            item.button = &b;
            ItemParts parts{&item, {}};
            // Addresses of the item's pointer fields, so that one loop can create a child for
            // each, store it in the field and record it. The children share a name and differ only
            // by pointer.
            core::GameObject** slots[] = {&item.selectedGO, &item.nameGO,  &item.priceGO,     &item.lockedGO,
                                          &item.ownedGO,    &item.completedGO, &item.newGO,   &item.infoGO,
                                          &item.playButtonGO, &item.notEnoughCashGO};
            for (core::GameObject** slot : slots) {
                *slot = &b.gameObject().addChild("decoration");
                parts.decorations.push_back(*slot);
            }
            // Must follow the loop above, which fills priceGO and nameGO.
            item.priceText = &item.priceGO->addComponent<core::ui::Text>();
            item.nameText = &item.nameGO->addComponent<core::ui::Text>();
            items.push_back(parts);
            // Items join in creation order. Init() is left to the test, which may rearrange the
            // list or set options first.
            group.AddItem(&item);
        }
    }
    // Lists the selection frames in creation order, which differs from the group's order once a
    // test rearranges its list. Each item needs its selectedGO, as MakeItems() provides.
    std::vector<bool> SelectedShown() const {
        std::vector<bool> shown;
        for (auto& p : items) shown.push_back(p.item->selectedGO->activeSelf());
        return shown;
    }
};

TEST_F(SelectionGroupTest, InitNumbersItemsAndHidesEveryDecoration) {
    MakeItems();
    // Makes list order and creation order disagree: the item created first now stands last and
    // should get index 2.
    std::reverse(group.selectableItems.begin(), group.selectableItems.end());
    group.Init();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(group.GetItem(i)->index, i);
    EXPECT_EQ(items[0].item->index, 2);  // numbered in list order, not creation order
    for (auto& p : items)
        for (core::GameObject* d : p.decorations) EXPECT_FALSE(d->activeSelf());
    // The two indices just outside the list, -1 and 3 for three items, must give null.
    EXPECT_EQ(group.GetItem(-1), nullptr);
    EXPECT_EQ(group.GetItem(3), nullptr);
    group.ClearItemList();
    EXPECT_TRUE(group.GetItems().empty());
    EXPECT_EQ(group.GetItem(0), nullptr);
}

TEST_F(SelectionGroupTest, SelectionShowsOneFrameOnlyWhenTheGroupShowsIt) {
    MakeItems();
    group.Init();
    // showSelected has not been turned on, so the index is stored while the frames stay hidden.
    group.SetSelection(2);
    EXPECT_EQ(group.selectedIndex, 2);
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, false, false}));

    group.showSelected = true;
    group.SetSelection(1);
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, true, false}));
    // Moving on from item 1 must also hide the frame that the previous call showed.
    group.SetSelection(2);
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, false, true}));
    group.SetSelection(3);  // outside the list: nothing selected shows
    // The index is kept as given, neither clamped nor reset, although no item matches it.
    EXPECT_EQ(group.selectedIndex, 3);
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, false, false}));
}

// Goes the whole way from an injected tap through the item's handlers to the group, which moves
// only because the click handler calls SetSelection().
TEST_F(SelectionGroupTest, TappedItemsMoveTheSelectionAndLockedOnesReportInstead) {
    MakeItems();
    group.showSelected = true;
    group.Init();
    group.SetSelection(0);
    std::vector<int> selectedByTap, refused;
    std::vector<std::string> clicks;
    UIHelper::buttonClickSound = [&](core::ui::Button& b) { clicks.push_back(b.gameObject().name()); };
    for (auto& p : items) {
        LockableItem* item = p.item;
        // The item pointer is captured by value because it is a local of the loop body. The logs
        // and the group are captured by reference and outlive the taps.
        item->AddButton(
            [&, item](core::GameObject*) {
                selectedByTap.push_back(item->index);
                group.SetSelection(item->index);
            },
            [&, item](core::GameObject*) { refused.push_back(item->index); });
    }
    // Has to come after Init(), which hides each decoration including lockedGO, and a hidden lock
    // counts as unlocked.
    items[1].item->SetLockedActive(true);
    Frames(1);

    Tap(items[2].item->gameObject());
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, false, true}));
    Tap(items[1].item->gameObject());  // locked: selection stays
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{false, false, true}));
    Tap(items[0].item->gameObject());
    EXPECT_EQ(SelectedShown(), (std::vector<bool>{true, false, false}));

    EXPECT_EQ(selectedByTap, (std::vector<int>{2, 0}));
    // The locked item went to the second handler and never reached the first, so the two lists
    // share no index.
    EXPECT_EQ(refused, (std::vector<int>{1}));
    EXPECT_EQ(group.selectedIndex, 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Item2", "Item1", "Item0"}));  // every press clicks
}

TEST_F(SelectionGroupTest, AnItemWithoutAButtonIgnoresWiringAndAbsentPartsAreSkipped) {
    core::GameObject& obj = canvas->addChild("Bare");
    // None of its fields are set, so the calls below meet a missing button and missing decorations
    // and texts.
    auto& bare = obj.addComponent<UI_Selectable_Base>();
    bare.AddButton([](core::GameObject*) {}, nullptr);
    // Without a button the handler isn't even stored.
    EXPECT_FALSE(bare.buttonCallback);
    UI_SelectionGroup g;
    g.AddItem(&bare);
    // Turned on so that SetSelection() has a reason to reach for the missing selection frame.
    g.showSelected = true;
    g.Init();
    g.SetSelection(0);
    bare.SetNameActive(true, "Gallery");
    bare.SetPriceActive(true, 5);
    // An item with no lock object counts as unlocked.
    EXPECT_FALSE(bare.GetLockActive());
    // Pressed without a cannot-click handler while it may not be clicked: nothing.
    LockableItem& locked = canvas->addChild("Locked").addComponent<LockableItem>();
    // A newly added child is active, which is enough to lock the item without calling
    // SetLockedActive().
    locked.lockedGO = &locked.gameObject().addChild("lock");
    int pressed = 0;
    locked.buttonCallback = [&](core::GameObject*) { ++pressed; };
    // Called directly, since there is no button to tap. The callback must stay uncalled because
    // CanClick() is false.
    locked.ButtonPressed(&locked.gameObject());
    EXPECT_EQ(pressed, 0);
}

TEST_F(SelectionGroupTest, PriceIsPlainDigitsAndTheLockReadsItsOwnFlag) {
    MakeItems(1);
    LockableItem& item = *items[0].item;
    item.SetPriceActive(true, 1500);
    // No thousands separator and no currency sign.
    EXPECT_EQ(item.priceText->text, "1500");
    EXPECT_TRUE(item.priceGO->activeSelf());
    item.SetNameActive(false, "Level 12");
    // The text is written even when the call hides the label.
    EXPECT_EQ(item.nameText->text, "Level 12");
    EXPECT_FALSE(item.nameGO->activeSelf());

    item.SetLockedActive(true);
    item.gameObject().setActive(false);  // a hidden parent does not unlock it
    EXPECT_TRUE(item.GetLockActive());
    item.SetLockedActive(false);
    EXPECT_FALSE(item.GetLockActive());
}

// The object pointer is copied as it is, so both copies refer to the same object; the object
// itself is not duplicated.
TEST(ButtonDataTest, CloneCopiesEveryValue) {
    core::GameObject go("g");
    ButtonData d(7);
    d.go = &go;
    d.strValue = "x";
    d.iValue = 3;
    d.fValue = 0.5f;
    ButtonData c = d.Clone();
    EXPECT_EQ(c.go, &go);
    EXPECT_EQ(c.index, 7);
    EXPECT_EQ(c.strValue, "x");
    EXPECT_EQ(c.iValue, 3);
    EXPECT_EQ(c.fValue, 0.5f);
}

// ---- ButtonAnimator -------------------------------------------------------------

class ButtonAnimatorTest : public ButtonSceneTest {
protected:
    core::ui::Button* button = nullptr;
    core::GameObject* face = nullptr;
    ButtonAnimator* anim = nullptr;

    // A button whose face (a child at scale 2) is what moves.
    void MakeAnimatedButton(ButtonAnimator::HighlightMode mode = ButtonAnimator::HighlightMode::None) {
        // The link, the mode and the face's scale are all set before the first frame, because the
        // animator picks its target and rest scale when it starts. A rest scale of 2 tells targets
        // relative to it from absolute ones.
        button = &MakeButton("Button");
        face = &button->gameObject().addChild("Face");
        face->setLocalScale(2.f);
        anim = &button->gameObject().addComponent<ButtonAnimator>();
        anim->optionalLinkedTransform = face;
        anim->highlightMode = mode;
        Frames(1);
    }
    float FaceScale() const { return face->localScale().x; }
};

TEST_F(ButtonAnimatorTest, PressAndReleaseReachTheirTargetsOnTheLinkedObject) {
    MakeAnimatedButton();
    EXPECT_EQ(anim->t, face);
    EXPECT_FLOAT_EQ(anim->originalScale, 2.f);

    Pointer(core::PointerEvent::Type::Down, button->gameObject());
    Frames(8);
    // A held button swells to 1.05 of its rest size: 2 x 1.05 = 2.1.
    EXPECT_NEAR(FaceScale(), 2.1f, 1e-4f);
    EXPECT_NEAR(face->localScale().y, 2.1f, 1e-4f);
    EXPECT_FLOAT_EQ(button->gameObject().localScale().x, 1.f);  // the button itself stays put

    // Drag off before letting go: a release without a click.
    core::input().injectPointer({core::PointerEvent::Type::Move, CentreOf(button->gameObject()) + core::Vec2{0, 400}, 0});
    // Lets the move take effect first, so the release happens off the button.
    Frames(1);
    core::input().injectPointer({core::PointerEvent::Type::Up, CentreOf(button->gameObject()) + core::Vec2{0, 400}, 0});
    Frames(8);
    EXPECT_NEAR(FaceScale(), 2.f, 1e-4f);
}

TEST_F(ButtonAnimatorTest, ClickSquashesAndSettlesBack) {
    MakeAnimatedButton();
    Tap(button->gameObject());
    // The end state alone would not show the squash, so the size is sampled after each frame and
    // the smallest kept.
    float smallest = FaceScale();
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        smallest = std::min(smallest, FaceScale());
    }
    // The loose tolerance is there because the turn may fall between two frames.
    EXPECT_NEAR(smallest, 1.6f, 0.05f);  // 0.8 of its rest size at the turn
    EXPECT_NEAR(FaceScale(), 2.f, 1e-4f);
    // Back at rest size, the tween must also have ended, not just be passing through that value.
    EXPECT_FALSE(anim->PressFeedback().isActive());
}

TEST_F(ButtonAnimatorTest, RepeatedTapsEndAtRestAndAHoldAfterThemStaysSwollen) {
    MakeAnimatedButton();
    for (int i = 0; i < 6; ++i) {
        // Each round lasts three frames, so a tap arrives while the previous squash is still
        // running. If a tap took the current size as its rest size, the face would drift away from
        // 2.
        Tap(button->gameObject());
        Frames(2);  // faster than one click animation
    }
    Frames(20);
    EXPECT_NEAR(FaceScale(), 2.f, 1e-4f);

    // A press straight after a click: the click's squash must not finish
    // after the press and shrink the held button.
    Tap(button->gameObject());
    Frames(2);
    Pointer(core::PointerEvent::Type::Down, button->gameObject());
    for (int i = 0; i < 20; ++i) Frames(1);
    EXPECT_NEAR(FaceScale(), 2.1f, 1e-4f);
    // This release is over the button and so counts as a click too, which is why it gets twenty
    // frames to settle.
    Pointer(core::PointerEvent::Type::Up, button->gameObject());
    Frames(20);
    EXPECT_NEAR(FaceScale(), 2.f, 1e-4f);
}

TEST_F(ButtonAnimatorTest, WithoutALinkedObjectTheButtonItselfAnimates) {
    button = &MakeButton("Plain");
    button->gameObject().setLocalScale(1.5f);
    anim = &button->gameObject().addComponent<ButtonAnimator>();
    Frames(1);
    EXPECT_EQ(anim->t, &button->gameObject());
    Pointer(core::PointerEvent::Type::Down, button->gameObject());
    Frames(8);
    // 1.5 x 1.05 = 1.575, so the rest size comes from the button's own scale when nothing is
    // linked.
    EXPECT_NEAR(button->gameObject().localScale().x, 1.575f, 1e-4f);
}

struct HighlightCase {
    ButtonAnimator::HighlightMode mode;
    // Rotation in engine degrees (clockwise) after 0.3, 0.6, 1, 2 and 2.3 s.
    std::vector<float> rotations;
    // Horizontal scale at the same five moments, so both lists need the same length.
    std::vector<float> scales;
};

class HighlightTest : public ButtonAnimatorTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(HighlightTest, EndlessHighlightRestartsFromItsBeginning) {
    const HighlightCase& c = GetParam();
    button = &MakeButton("Button");
    face = &button->gameObject().addChild("Face");
    // The tilt separates the modes: None straightens it to 0, ScaleSlow leaves it at 4, and the
    // wiggles replace it with their own angles.
    face->setLocalRotation(4.f);  // a leftover tilt
    anim = &button->gameObject().addComponent<ButtonAnimator>();
    anim->optionalLinkedTransform = face;
    anim->highlightMode = c.mode;
    Frames(1);  // start() and the first tween step, one frame in
    // Seconds times 60, for example 0.3 s is frame 18 and 2.3 s is frame 138.
    const int at[] = {18, 36, 60, 120, 138};  // frames of 1/60 s since start
    int done = 1;
    for (size_t i = 0; i < c.rotations.size(); ++i) {
        // Runs only the frames still to go: 17, 18, 24, 60 and 18, the first being 18 less the one
        // already run.
        Frames(at[i] - done);
        done = at[i];
        // WiggleSlow as an example: from 4 it turns 10 degrees a second to 1, -2 and -6 at 0.3,
        // 0.6 and 1 s, is back at 4 after 2 s, and reads 1 again at 2.3 s.
        EXPECT_NEAR(face->localRotation(), c.rotations[i], 0.05f) << "sample " << i;
        EXPECT_NEAR(face->localScale().x, c.scales[i], 0.01f) << "sample " << i;
    }
}

// A positive turn is counter-clockwise on screen (negative engine degrees).
INSTANTIATE_TEST_SUITE_P(
    Modes, HighlightTest,
    ::testing::Values(HighlightCase{ButtonAnimator::HighlightMode::None, {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}},
                      HighlightCase{ButtonAnimator::HighlightMode::WiggleFast, {-6, 4, -2.667f, -2.667f, 0.667f}, {1, 1, 1, 1, 1}},
                      HighlightCase{ButtonAnimator::HighlightMode::WiggleSlow, {1, -2, -6, 4, 1}, {1, 1, 1, 1, 1}},
                      HighlightCase{ButtonAnimator::HighlightMode::ScaleSlow, {4, 4, 4, 4, 4}, {1.03f, 1.04f, 1, 1, 1.03f}}));

TEST_F(ButtonAnimatorTest, SwitchingTheHighlightOffStopsItAndStraightens) {
    MakeAnimatedButton(ButtonAnimator::HighlightMode::WiggleFast);
    Frames(10);
    EXPECT_NE(face->localRotation(), 0.f);
    anim->highlightMode = ButtonAnimator::HighlightMode::None;
    // Setting the field alone does not touch the running tween; this call applies the new mode.
    anim->SetHighlightMode();
    EXPECT_FALSE(anim->s1);
    // A tween that had survived would tilt the face again during these frames. The angle is
    // compared exactly because it is set to 0, not eased towards it.
    Frames(10);
    EXPECT_EQ(face->localRotation(), 0.f);
}

// ---- ButtonAnimatorGame --------------------------------------------------------

TEST_F(ButtonSceneTest, GameButtonFaceSinksOnPressAndRisesOnRelease) {
    core::ui::Button& b = MakeButton("Daub");
    core::GameObject& face = b.gameObject().addChild("Face");
    // The starting height of 30 matches neither target, so reaching 5 and -5 shows that the
    // heights are absolute and not offsets from where the face began.
    face.setLocalPosition({12, 30});
    auto& anim = b.gameObject().addComponent<ButtonAnimatorGame>();
    anim.optionalLinkedTransform = &face;
    Frames(1);
    EXPECT_EQ(anim.t, &face);
    for (int round = 0; round < 3; ++round) {  // fixed heights: no drift over presses
        Pointer(core::PointerEvent::Type::Down, b.gameObject());
        Frames(8);
        EXPECT_NEAR(face.localPosition().y, 5.f, 1e-4f);
        Pointer(core::PointerEvent::Type::Up, b.gameObject());
        Frames(8);
        EXPECT_NEAR(face.localPosition().y, -5.f, 1e-4f);
        // Only the height is animated; the sideways position must survive each round.
        EXPECT_FLOAT_EQ(face.localPosition().x, 12.f);
    }
}

}  // namespace
