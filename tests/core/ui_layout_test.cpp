// Rectangle layout: anchors, pivots and sizes inside the canvas and nested
// elements, and the object's own transform on top.
#include "ui_fixture.h"

namespace uitest {
namespace {

// Compares each side on its own, so a failure names the side that is off. The tolerance of 0.01 px
// absorbs float rounding.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.w, want.w, 0.01f);
    EXPECT_NEAR(got.h, want.h, 0.01f);
}

struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, pos, sizeDelta;
    Rect expected;  // design pixels
};

class UiLayout : public UiTest {};

TEST_F(UiLayout, RootCanvasCoversTheDesignScreen) {
    frames();
    // The fixture added just a Canvas to this object, and the RectTransform came with it.
    expectRect(canvasObj->getComponent<RectTransform>()->worldRect(), {0, 0, 1080, 1920});
}

// Size is the anchor span times the parent size plus sizeDelta; the pivot sits at the anchor point
// plus pos. For "bottom-right" that point is (1080 - 10, 1920 - 20) = (1070, 1900), and a pivot of
// (1, 1) puts the corner at (970, 1850). For "stretched with margins" the width is 1080 - 100 =
// 980.
TEST_F(UiLayout, AnchorsPivotAndSizePlaceTheRectangle) {
    const LayoutCase cases[] = {
        {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {"top-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850, 100, 50}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100, 980, 1720}},
        {"top bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-40, 120}, {20, 30, 1040, 120}},
        {"pivot off centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {440, 960, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Elements of earlier cases stay on the canvas. They do no harm, as each is placed against
        // the parent and not against its siblings.
        auto& rt = canvasObj->addChild(c.name).addComponent<RectTransform>();
        rt.setAnchors(c.anchorMin, c.anchorMax);
        rt.setPivot(c.pivot);
        rt.setAnchoredPosition(c.pos);
        rt.setSizeDelta(c.sizeDelta);
        frames();
        expectRect(rt.worldRect(), c.expected);
    }
}

TEST_F(UiLayout, ChildrenFollowTheirParentRectangle) {
    GameObject& panel = element(*canvasObj, "Panel", {100, 200, 400, 400});
    auto& child = panel.addChild("Badge").addComponent<RectTransform>();
    // Anchored to the middle of the panel's bottom edge, (300, 600), and raised by 10: the badge
    // ends at y = 590 and so starts at 540.
    child.setAnchors({0.5f, 1}, {0.5f, 1});
    child.setPivot({0.5f, 1});
    child.setAnchoredPosition({0, -10});
    child.setSizeDelta({50, 50});
    auto& fill = panel.addChild("Fill").addComponent<RectTransform>();
    // Margins in the order left, top, right, bottom: width 400 - 10 - 30 = 360, height 400 - 20 -
    // 40 = 340.
    fill.stretchToParent(10, 20, 30, 40);
    frames();
    expectRect(child.worldRect(), {275, 540, 50, 50});
    expectRect(fill.worldRect(), {110, 220, 360, 340});

    // Growing the parent moves and stretches the children on the next layout.
    panel.getComponent<RectTransform>()->setSizeDelta({600, 400});
    frames();
    // The panel's middle moved from x = 300 to 400, so the badge shifts by 100, while the fill
    // gains the full 200 in width.
    expectRect(child.worldRect(), {375, 540, 50, 50});
    expectRect(fill.worldRect(), {110, 220, 560, 340});
}

// Anchors and pivot are left at their defaults, the centre. The card therefore grows evenly around
// (540, 960), and a quarter turn swaps its width and height around the same point.
TEST_F(UiLayout, ScaleAndRotationTurnAroundThePivot) {
    auto& rt = canvasObj->addChild("Card").addComponent<RectTransform>();
    rt.setSizeDelta({200, 100});
    rt.gameObject().setLocalScale(2.f);
    frames();
    expectRect(rt.worldRect(), {340, 860, 400, 200});
    rt.gameObject().setLocalScale(1.f);
    rt.gameObject().setLocalRotation(90);
    frames();
    expectRect(rt.worldRect(), {490, 860, 100, 200});
}

TEST_F(UiLayout, MovingTheObjectDirectlyShiftsItsAnchoredPosition) {
    GameObject& go = element(*canvasObj, "Mover", {100, 100, 50, 50});
    frames();
    go.setLocalPosition(go.localPosition() + Vec2{0, -25});  // a tween moving it up
    // Several frames, because the move must be taken over once: adding it again in each layout
    // would give 25, and dropping it would give 100.
    frames(3);
    EXPECT_NEAR(go.getComponent<RectTransform>()->anchoredPosition().y, 75, 0.01f);
    expectRect(go.getComponent<RectTransform>()->worldRect(), {100, 75, 50, 50});
}

TEST_F(UiLayout, SafeAreaDefaultsToTheScreenAndCanBeSet) {
    expectRect(safeArea(), {0, 0, 1080, 1920});
    setSafeArea(Rect{0, 80, 1080, 1800});
    expectRect(safeArea(), {0, 80, 1080, 1800});
    // Passing nullopt removes the override, which brings back the full screen and not an empty
    // rectangle.
    setSafeArea(std::nullopt);
    expectRect(safeArea(), {0, 0, 1080, 1920});
}

}  // namespace
}  // namespace uitest
