// Which object a tap reaches: the topmost UI element, through groups that let
// taps pass, never inactive ones; world objects only where no UI is.
#include "core/Renderer.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Clickable.h"
#include "core/ui/EventSystem.h"
#include "ui_fixture.h"

namespace uitest {
namespace {

// Two panels that overlap: Back covers 100 to 500 and Front 300 to 700 on both axes. The point
// (400, 400) lies in both, so the answer there shows which rule won, and Back is what a tap finds
// once Front lets it through.
class UiRaycast : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        back = &image(*canvasObj, "Back", {100, 100, 400, 400}).gameObject();
        front = &image(*canvasObj, "Front", {300, 300, 400, 400}).gameObject();
        frames();
    }
    // Asks which object would be reached without sending an event, so it triggers no click.
    GameObject* hit(Vec2 p) { return EventSystem::current()->raycast(p); }
    GameObject* back = nullptr;
    GameObject* front = nullptr;
};

TEST_F(UiRaycast, LaterSiblingCoversEarlierOne) {
    EXPECT_EQ(hit({200, 200}), back);
    EXPECT_EQ(hit({400, 400}), front);
    EXPECT_EQ(hit({50, 50}), nullptr);
    // The new order counts at once; no frame is needed before the next query.
    back->setAsLastSibling();
    EXPECT_EQ(hit({400, 400}), back);
}

TEST_F(UiRaycast, ChildIsAboveItsParent) {
    GameObject& icon = image(*back, "Icon", {0, 0, 50, 50}).gameObject();
    frames();
    // The icon is placed from Back's corner, so it covers 100 to 150 on screen. The next point is
    // outside it and falls to the parent.
    EXPECT_EQ(hit({120, 120}), &icon);
    EXPECT_EQ(hit({250, 250}), back);
}

TEST_F(UiRaycast, GroupsAndActiveFlagsDecideWhatIsHit) {
    struct Case {
        const char* name;
        bool frontActive;
        bool groupBlocks;
        bool raycastTarget;
        bool frontHit;
    };
    // The last three cases each turn off one switch of the first, so a failure points to that
    // switch.
    const Case cases[] = {
        {"covering panel takes the tap", true, true, true, true},
        {"group not blocking lets it through", true, false, true, false},
        {"no raycast target lets it through", true, true, false, false},
        {"inactive panel hides", false, true, true, false},
    };
    auto& group = front->addComponent<CanvasGroup>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three switches are set on each pass, so a case does not depend on what the one
        // before it left behind.
        front->setActive(c.frontActive);
        group.blocksRaycasts = c.groupBlocks;
        front->getComponent<Image>()->raycastTarget = c.raycastTarget;
        EXPECT_EQ(hit({400, 400}), c.frontHit ? front : back);
    }
}

TEST_F(UiRaycast, InactiveParentHidesItsChildren) {
    // With no graphic, the popup cannot be hit itself, although it spans the screen; what it
    // contributes is its active flag.
    GameObject& popup = element(*canvasObj, "Popup", {0, 0, 1080, 1920});  // no graphic of its own
    GameObject& button = image(popup, "Ok", {350, 350, 100, 100}).gameObject();
    frames();
    EXPECT_EQ(hit({400, 400}), &button);
    popup.setActive(false);
    // The button's own flag was not touched. Its parent being inactive is enough to take it out.
    EXPECT_EQ(hit({400, 400}), front);
}

TEST_F(UiRaycast, NestedGroupsAndIgnoreParentGroups) {
    auto& outer = front->addComponent<CanvasGroup>();
    outer.blocksRaycasts = false;
    GameObject& inner = image(*front, "Inner", {0, 0, 100, 100}).gameObject();
    frames();
    // The point lies in Inner, Front and Back. A group that does not block covers its own object
    // and the children too, so both are skipped.
    EXPECT_EQ(hit({320, 320}), back);  // the outer group lets everything below through
    // Inner now answers to its own group alone, whose default is to block taps.
    inner.addComponent<CanvasGroup>().ignoreParentGroups = true;
    EXPECT_EQ(hit({320, 320}), &inner);
}

TEST_F(UiRaycast, MaskClipsTapsOutsideIt) {
    GameObject& view = element(*canvasObj, "View", {600, 600, 200, 200});
    // The mask covers 600 to 800, while the content reaches down to 1600. At (650, 900) the
    // content would be hit if the mask cut just the drawing and not the taps.
    view.addComponent<RectMask>();
    GameObject& content = image(view, "Content", {0, 0, 200, 1000}).gameObject();
    frames();
    EXPECT_EQ(hit({650, 650}), &content);
    EXPECT_EQ(hit({650, 900}), nullptr);  // content continues below the mask, hidden
}

TEST_F(UiRaycast, HigherSortingCanvasIsOnTop) {
    GameObject& overlay = scene->createRoot("Overlay");
    overlay.addComponent<Canvas>().sortingOrder = 5;
    GameObject& dim = image(overlay, "Dim", {0, 0, 1080, 1920}).gameObject();
    // Order 5 beats 1 here and loses to 10 below; the number decides, not which canvas was created
    // last.
    canvas->sortingOrder = 1;
    frames();
    EXPECT_EQ(hit({400, 400}), &dim);
    canvas->sortingOrder = 10;
    EXPECT_EQ(hit({400, 400}), front);
}

TEST_F(UiRaycast, WorldObjectsAreHitWhereNoUiIs) {
    GameObject& camObj = scene->createRoot("Main Camera");
    camObj.addComponent<Camera>();
    camObj.setLocalPosition({540, 960});  // world = design pixels
    GameObject& cell = scene->createRoot("Cell");
    auto& sprite = cell.addComponent<SpriteRenderer>();
    sprite.size = {100, 100};
    cell.addComponent<Clickable>();
    GameObject& unclickable = scene->createRoot("Decoration");
    // Same sprite as the cell but no Clickable, so a tap on it finds nothing.
    unclickable.addComponent<SpriteRenderer>().size = {100, 100};
    unclickable.setLocalPosition({900, 1500});
    int clicks = 0;
    cell.getComponent<Clickable>()->onClick.addListener([&] { ++clicks; });

    cell.setLocalPosition({900, 1000});
    EXPECT_EQ(hit({900, 1000}), &cell);
    EXPECT_EQ(hit({900, 1500}), nullptr);
    // Off the centre by 20 px, still inside the sprite, which reaches 50 px each way.
    tap({920, 1020});
    EXPECT_EQ(clicks, 1);
    auto centre = EventSystem::current()->screenCenterOf(cell);
    // The centre comes as an optional; stopping here keeps the lines below from reading an empty
    // one.
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->x, 900, 0.01f);
    EXPECT_NEAR(centre->y, 1000, 0.01f);

    // The camera moves: the same screen point now shows another part of the world.
    camObj.setLocalPosition({540, 1460});
    // The camera went down by 500, so the cell at world y = 1000 shows at 1000 - 500 = 500.
    EXPECT_EQ(hit({900, 500}), &cell);

    // UI covering the cell wins.
    camObj.setLocalPosition({540, 960});
    // Puts the cell beneath both panels; the click count must stay at 1.
    cell.setLocalPosition({400, 400});
    EXPECT_EQ(hit({400, 400}), front);
    tap({400, 400});
    EXPECT_EQ(clicks, 1);
}

// Front's centre is 300 + 400 / 2 = 500 on both axes. Back's is (300, 300), exactly Front's
// top-left corner, so that check also needs the edge to count as inside.
TEST_F(UiRaycast, ScreenCentreOfElementsAndHiddenOnes) {
    auto* es = EventSystem::current();
    auto c = es->screenCenterOf(*front);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->x, 500, 0.01f);
    EXPECT_NEAR(c->y, 500, 0.01f);
    // The automation taps the centre and checks nothing else covers it.
    EXPECT_EQ(es->raycast(*c), front);
    // The back panel's centre lies under the front one: a tap there would miss it.
    EXPECT_EQ(es->raycast(*es->screenCenterOf(*back)), front);
    // A hidden element has no centre to tap, and neither has an object without a rectangle or
    // sprite.
    front->setActive(false);
    EXPECT_FALSE(es->screenCenterOf(*front));
    GameObject& plain = scene->createRoot("Plain");
    EXPECT_FALSE(es->screenCenterOf(plain));
}

}  // namespace
}  // namespace uitest
