// Taps and drags on controls: button clicks against the drag threshold,
// sliders following the pointer, scroll views gliding and springing back.
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/EventSystem.h"
#include "core/ui/ScrollRect.h"
#include "core/ui/Slider.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Builds on the shared pointer helpers: a test injects events, lets frames run so that they are
// handled, then reads a click counter or the state of the control.
class UiInput : public UiTest {
protected:
    // The listener keeps the raw pointer, so the counter has to outlive the last click on this
    // button. The image beneath is the graphic that the pointer hits.
    Button& button(GameObject& parent, Rect r, int* clicks) {
        GameObject& go = image(parent, "Button", r).gameObject();
        auto& b = go.addComponent<Button>();
        b.onClick.addListener([clicks] { ++*clicks; });
        return b;
    }
    float threshold() const { return EventSystem::current()->dragThresholdDesign(); }
};

// Ten pixels at a density of 160, growing in proportion: 480 / 160 * 10 = 30. A density of 0 gives
// 0.
TEST(UiDragThreshold, ScalesWithPixelDensity) {
    EXPECT_EQ(EventSystem::defaultPixelDragThreshold(160), 10);
    EXPECT_EQ(EventSystem::defaultPixelDragThreshold(480), 30);
    EXPECT_EQ(EventSystem::defaultPixelDragThreshold(0), 0);
}

TEST_F(UiInput, HeadlessThresholdIsTheReferenceAndSettable) {
    EXPECT_FLOAT_EQ(threshold(), 10);
    // Set in screen pixels and read back in design pixels; the two agree here, so 32 stays 32.
    EventSystem::current()->setPixelDragThreshold(32);
    EXPECT_FLOAT_EQ(threshold(), 32);
}

TEST_F(UiInput, TapClicksAButtonOnce) {
    int clicks = 0;
    button(*canvasObj, {100, 100, 200, 100}, &clicks);
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
    tap({50, 50});  // beside it
    EXPECT_EQ(clicks, 1);
}

// Both drags start and end inside the button, which spans 100 to 500, so the distance alone
// decides. With a threshold of 10 the first covers 5 px and the second 20 px.
TEST_F(UiInput, MovingPastTheThresholdCancelsTheClick) {
    int clicks = 0;
    button(*canvasObj, {100, 100, 400, 400}, &clicks);
    const float t = threshold();
    drag({200, 200}, {200 + t * 0.5f, 200}, 2);
    EXPECT_EQ(clicks, 1) << "a small wobble is still a tap";
    drag({200, 200}, {200 + t * 2.f, 200}, 2);
    EXPECT_EQ(clicks, 1) << "a drag is not a tap, even ending on the button";
    // Releasing somewhere else never clicks.
    pointer(PointerEvent::Type::Down, {200, 200});
    // Down and Up wait together for the one frame below, with no Move between them. The release
    // point, outside the button, is what prevents the click.
    pointer(PointerEvent::Type::Up, {800, 800});
    frames();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, NonInteractableButtonsIgnoreTaps) {
    int clicks = 0;
    Button& b = button(*canvasObj, {100, 100, 200, 100}, &clicks);
    b.interactable = false;
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    // Switched back on so that the group on the canvas, an ancestor of the button, is the one
    // thing blocking the next tap.
    b.interactable = true;
    auto& group = canvasObj->addComponent<CanvasGroup>();
    group.interactable = false;
    tap({150, 150});
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInput, PressedButtonTintsItsGraphic) {
    int clicks = 0;
    Button& b = button(*canvasObj, {100, 100, 200, 100}, &clicks);
    // Without a fade the tint reaches its target within the single frame run after each event;
    // otherwise the comparison could see a colour halfway there.
    b.colors.fadeDuration = 0;
    frames();
    pointer(PointerEvent::Type::Down, {150, 150});
    frames();
    EXPECT_EQ(b.target()->tint, b.colors.pressedColor);
    pointer(PointerEvent::Type::Up, {150, 150});
    frames();
    EXPECT_EQ(b.target()->tint, b.colors.normalColor);
}

TEST_F(UiInput, SliderTakesItsValueFromThePointer) {
    GameObject& go = image(*canvasObj, "Slider", {100, 500, 800, 60}).gameObject();
    auto& s = go.addComponent<Slider>();
    GameObject& fillArea = element(go, "Fill Area", {0, 0, 800, 60});
    // The fill starts with no size of its own. The slider stretches it inside the fill area, which
    // is why its width can be checked below.
    s.fillRect = image(fillArea, "Fill", {0, 0, 0, 0}).rectTransform();
    s.minValue = 0;
    s.maxValue = 10;
    std::vector<float> seen;
    s.onValueChanged.addListener([&](float v) { seen.push_back(v); });
    frames();

    pointer(PointerEvent::Type::Down, {300, 530});  // a quarter along
    frames();
    // The track runs from x = 100 to 900, so 300 is (300 - 100) / 800 = 0.25 of the range 0 to 10.
    // The fill is the same share of 800 px, 200.
    EXPECT_NEAR(s.value(), 2.5f, 0.01f);
    EXPECT_NEAR(s.fillRect->worldRect().w, 200, 0.5f);
    // These stand for 5, 7.5 and a point beyond the right end at 900, which must stop at 10.
    for (float x : {500.f, 700.f, 1000.f}) {
        pointer(PointerEvent::Type::Move, {x, 560});
        frames();
    }
    pointer(PointerEvent::Type::Up, {1000, 560});
    frames();
    EXPECT_FLOAT_EQ(s.value(), 10) << "past the end clamps";
    // Fatal on purpose: the next check indexes into the vector. The press reported seen[0] = 2.5
    // and the first move seen[1] = 5.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_NEAR(seen[1], 5, 0.01f);

    s.wholeNumbers = true;
    s.direction = Slider::Direction::RightToLeft;
    // Seen from the right, x = 300 is 1 - 0.25 = 0.75 of the range.
    tap({300, 530});
    EXPECT_FLOAT_EQ(s.value(), 8) << "7.5 from the right, rounded";
    // The value changes silently, so the last one reported is still the 8 from the tap.
    s.setValueWithoutNotify(1);
    EXPECT_FLOAT_EQ(seen.back(), 8);
}

// A view 1000 px high, from y = 200 to 1200, over content 3000 px high. That leaves 2000 px to
// scroll: contentTop() is 0 at the top and -2000 at the bottom, while the normalized position runs
// the other way, from 1 to 0.
class UiScroll : public UiInput {
protected:
    void SetUp() override {
        UiInput::SetUp();
        GameObject& view = image(*canvasObj, "Scroll View", {0, 200, 1080, 1000}).gameObject();
        view.addComponent<RectMask>();
        scroll = &view.addComponent<ScrollRect>();
        scroll->horizontal = false;
        auto& content = image(view, "Content", {0, 0, 1080, 3000}).gameObject();
        scroll->content = content.getComponent<RectTransform>();
        // Its place in the content puts it at x 100 to 400 and y 300 to 600 on screen while the
        // list is at the top.
        levelButton = &button(content, {100, 100, 300, 300}, &clicks);
        frames();
    }
    float contentTop() { return scroll->contentBounds().y; }
    ScrollRect* scroll = nullptr;
    Button* levelButton = nullptr;
    int clicks = 0;
};

TEST_F(UiScroll, DraggingMovesContentAndCancelsTheButtonUnderIt) {
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);  // top shown
    // Moves 400 px in steps of 50, far past the threshold of 10, so the press turns into a scroll
    // of the view although it began on a child.
    drag({250, 550}, {250, 150}, 8);  // starts on the level button
    EXPECT_EQ(clicks, 0);
    EXPECT_LT(contentTop(), -390);  // moved up with the finger (and a bit more by inertia)
    tap({540, 1100});  // a tap stops nothing and clicks nothing here
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiScroll, InertiaDecaysAndStops) {
    drag({200, 1100}, {200, 700}, 4);  // a quick flick: 100 px per frame
    const float speed0 = std::fabs(scroll->velocity.y);
    EXPECT_GT(speed0, 1000);
    const float y0 = contentTop();
    frames(30);
    const float speed1 = std::fabs(scroll->velocity.y);
    EXPECT_LT(speed1, speed0);
    EXPECT_LT(contentTop(), y0) << "keeps gliding the same way";
    frames(600);
    // An exact comparison: the speed has to end at zero, not merely become tiny, or the list would
    // keep creeping in the check below.
    EXPECT_EQ(scroll->velocity.y, 0);
    const float rest = contentTop();
    frames(10);
    EXPECT_EQ(contentTop(), rest);
}

TEST_F(UiScroll, ElasticSpringsBackAndClampedNeverLeaves) {
    drag({200, 300}, {200, 800}, 5);  // pull down past the top
    EXPECT_GT(contentTop(), 0);
    EXPECT_LT(contentTop(), 500) << "pulling past the edge gives way less than the finger";
    // Time for the spring to pull the content back to its edge after the release.
    frames(120);
    EXPECT_NEAR(contentTop(), 0, 0.5f);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    drag({200, 300}, {200, 800}, 5);
    EXPECT_NEAR(contentTop(), 0, 0.01f);
    // The finger itself covers 900 of the 2000 px; the glide has to do the rest and halt at 1000 -
    // 3000 = -2000.
    drag({200, 1100}, {200, 200}, 2);  // a hard flick up runs into the bottom
    frames(300);
    EXPECT_NEAR(contentTop(), -2000, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-4f);
}

TEST_F(UiScroll, NormalizedPositionMovesTheContent) {
    // Half of the 2000 px range. The content moves at once, before another frame runs.
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(contentTop(), -1000, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
    frames(5);
    EXPECT_NEAR(contentTop(), -1000, 0.01f) << "a set position stays put";
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(contentTop(), -2000, 0.01f);
}

TEST_F(UiScroll, WheelScrollsTheViewUnderThePointerAndStopsAtTheEdges) {
    auto wheel = [&](Vec2 at, Vec2 notches) {
        // The last value is the wheel movement in notches; with the sensitivity of 100 set below,
        // three notches move the list 300 px.
        core::input().injectPointer({core::PointerEvent::Type::Scroll, at, 0, notches});
        frames(1);
    };
    scroll->scrollSensitivity = 100;
    wheel({540, 700}, {0, -3});  // towards the player: what is below comes up
    EXPECT_NEAR(contentTop(), -300, 0.01f);
    wheel({540, 700}, {0, 1});
    EXPECT_NEAR(contentTop(), -200, 0.01f);
    wheel({540, 700}, {-2, 0});  // a sideways swipe does not move an up-and-down list
    EXPECT_NEAR(contentTop(), -200, 0.01f);
    wheel({540, 100}, {0, -5});  // above the view: nothing under the pointer scrolls
    EXPECT_NEAR(contentTop(), -200, 0.01f);
    // Fifty notches would be 5000 px, more than the whole range, so both big turns test the
    // limits.
    wheel({540, 700}, {0, 50});
    EXPECT_NEAR(contentTop(), 0, 0.01f) << "never past the top, even when elastic";
    wheel({540, 700}, {0, -50});
    EXPECT_NEAR(contentTop(), -2000, 0.01f);
    EXPECT_EQ(scroll->velocity.y, 0) << "the wheel leaves no glide behind";
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiScroll, ButtonInsideScrollsStillTaps) {
    // The point lies on the level button and the pointer does not move, so the scroll view never
    // takes the press over.
    tap({250, 450});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace uitest
