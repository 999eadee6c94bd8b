// The gallery: which pictures open, what the quest buttons and thumbnails
// change, effects and their filters, the viewed marks and the save on close;
// and the filter passes themselves on small pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ImageLoader.h"
#include "content/PictureFilter.h"
#include "core/EngineSetup.h"
#include "core/Files.h"
#include "core/ui/Button.h"
#include "core/ui/RawImage.h"
#include "core/ui/Text.h"
#include "progress/GameVars.h"
#include "progress/SaveData.h"
#include "screens/UI_Gallery.h"
#include "screens/UI_GalleryFilter.h"
#include "screens/UI_Gallery_Selection.h"
#include "support/FreshGameState.h"
#include "ui/SceneNames.h"

namespace {
// Drives the gallery on a headless engine: reveal counts go into the record for four slots, the
// scene is loaded, and the tests press quest, thumbnail or effect buttons and read the screen once
// loading is over. Open has to come before the other helpers that read the screen, since they go
// through the gallery pointer it sets. The filter test at the end needs no engine and runs the
// passes on a plain byte buffer.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine = core::createEngine(core::EngineConfig{.headless = true});
        engine->scenes().registerScene(SceneNames::kGallery, UI_Gallery::Build);
    }
    void TearDown() override { engine.reset(); }
    // Reveals `counts[s]` pictures on slot s, then opens the gallery.
    void Open(std::vector<int> counts) {
        // Slot s stands for set s / 2 and path s % 2, so slot 2 is set 1, path 0. Slots beyond the
        // end of counts are written as 0, which also clears what an earlier Open in the same test
        // revealed.
        for (int s = 0; s < 4; ++s)
            GameVars::bingo.SetImageBeingRevealed(s / 2, s % 2, s < static_cast<int>(counts.size()) ? counts[static_cast<size_t>(s)] : 0);
        engine->scenes().loadScene(SceneNames::kGallery);
        frames(2);
        gallery = engine->scenes().findComponent<UI_Gallery>();
        ASSERT_NE(gallery, nullptr);
        gallery->InitScreen();
        Settle();
    }
    void frames(int n = 1) { engine->runFrames(n); }
    // Runs frames until neither the thumbnails nor the large picture are loading. The limit of 600
    // frames keeps a load that never ends from hanging the run; the checks after it then fail
    // instead.
    void Settle() {
        for (int i = 0; i < 600 && (gallery->thumbnailsLoading() || gallery->pictureLoading()); ++i) frames();
    }
    UI_Gallery_Selection* Thumb(int i) { return gallery->Thumbnail(i); }
    core::GameObject* Quest(int i) { return &gallery->imageGroupGroup.GetItem(i)->gameObject(); }
    core::GameObject* Effect(int i) { return &gallery->effectGroup.GetItem(i)->gameObject(); }
    int Locked() {
        int n = 0;
        for (int i = 0; i < UI_Gallery::kNumPictures; ++i) n += Thumb(i)->GetLockActive() ? 1 : 0;
        return n;
    }
    bool EffectsButtonShown() const { return gallery->effectsButton->gameObject().activeSelf(); }
    core::Texture Shown() const { return gallery->mainImage->texture; }

    // Declared before the engine, so it is set up before the engine is created and destroyed after
    // it.
    FreshGameState state{"bingo_gallery"};
    std::unique_ptr<core::Engine> engine;
    UI_Gallery* gallery = nullptr;
};
}  // namespace

TEST_F(GalleryTest, OpensOnTheHighestRevealedPictureOfTheFirstSlot) {
    struct Case {
        const char* name;
        int revealed;
        int shown;
        int locked;
        bool message;
    };
    // Pictures count from 0, so three revealed ones open on index 2 and leave 20 - 3 = 17 locked.
    // With none revealed the index is -1, and the message box takes the place of the picture and
    // the effects button.
    for (const Case c : {Case{"none revealed", 0, -1, 20, true}, Case{"three revealed", 3, 2, 17, false},
                         Case{"all revealed", 20, 19, 0, false}}) {
        SCOPED_TRACE(c.name);
        Open({c.revealed});
        EXPECT_EQ(gallery->currentImage, c.shown);
        EXPECT_EQ(Locked(), c.locked);
        EXPECT_EQ(gallery->noPicturesBoxGO->activeSelf(), c.message);
        EXPECT_EQ(EffectsButtonShown(), !c.message);
        EXPECT_EQ(static_cast<bool>(Shown()), !c.message);
        EXPECT_EQ(Thumb(0)->text->text, "1");
        EXPECT_EQ(Thumb(19)->text->text, "20");
    }
}

TEST_F(GalleryTest, TapsOnLockedThumbnailsAndEffectsWithoutAPictureDoNothing) {
    Open({0});
    gallery->ImageGroupPressed(&Thumb(0)->gameObject());
    // Without a picture the press must not even change the chosen effect, so the index stays at 0,
    // the unfiltered entry.
    gallery->EffectGroupPressed(Effect(2));
    frames(3);
    EXPECT_EQ(gallery->currentImage, -1);
    EXPECT_EQ(gallery->currentEffectIndex, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(GameVars::bingo.HasImageBeenViewed(0, 0, 0));
}

TEST_F(GalleryTest, AQuestChangeListsItsSlotWhileTheLargePictureStays) {
    Open({3, 0, 5});
    const core::Texture before = Shown();
    // Quest button 2 is set 1, path 0, where Open revealed five pictures, hence the 15 locks
    // below.
    gallery->ImageGroupGroupPressed(Quest(2));
    Settle();
    EXPECT_EQ(gallery->currentSet, 1);
    EXPECT_EQ(gallery->currentPath, 0);
    EXPECT_EQ(Locked(), 15);
    EXPECT_EQ(Shown(), before);
    // Index 2 still refers to the large picture from the first slot; the list and the large
    // picture are independent until a thumbnail is pressed.
    EXPECT_EQ(gallery->currentImage, 2);
    ASSERT_TRUE(Thumb(4)->rawImage->texture);
    // A thumbnail of the new slot shows its own picture and marks it viewed there.
    gallery->ImageGroupPressed(&Thumb(4)->gameObject());
    Settle();
    EXPECT_EQ(gallery->currentImage, 4);
    EXPECT_NE(Shown(), before);
    EXPECT_TRUE(GameVars::bingo.HasImageBeenViewed(1, 0, 4));
    EXPECT_FALSE(GameVars::bingo.HasImageBeenViewed(0, 0, 4));
    // Nobody pressed a thumbnail in the first slot: its picture 2 got the mark when the gallery
    // opened on it.
    EXPECT_TRUE(GameVars::bingo.HasImageBeenViewed(0, 0, 2));
}

TEST_F(GalleryTest, OnlyAQuestChangeRestartsTheThumbnailLoading) {
    Open({3});
    // Read after Open has settled, so the loading done at opening isn't counted.
    const int rounds = gallery->thumbnailRounds();
    gallery->ImageGroupGroupPressed(Quest(1));
    EXPECT_TRUE(gallery->thumbnailsLoading());
    EXPECT_EQ(gallery->thumbnailRounds(), rounds + 1);
    // Pressed without settling first, so this change arrives while the list of the previous slot
    // may still be loading.
    gallery->ImageGroupGroupPressed(Quest(0));
    // Back on the first slot these three pictures are open, so the presses really change the
    // picture. Only the two quest changes may add to the count.
    for (int i = 0; i < 3; ++i) gallery->ImageGroupPressed(&Thumb(i)->gameObject());
    EXPECT_EQ(gallery->thumbnailRounds(), rounds + 2);
    Settle();
    // Locked thumbnails need a texture too: only three of the pictures are revealed here.
    for (int i = 0; i < UI_Gallery::kNumPictures; ++i) EXPECT_TRUE(Thumb(i)->rawImage->texture) << i;
}

TEST_F(GalleryTest, AnEffectFiltersTheShownPictureAndTheOriginalComesBack) {
    Open({2});
    const core::Texture original = Shown();
    ASSERT_TRUE(original);
    // Effect button 0 is the unfiltered picture, so button k belongs to the component at k - 1.
    for (int k = 1; k <= PictureFilter::kCount; ++k) {
        SCOPED_TRACE(k);
        gallery->EffectGroupPressed(Effect(k));
        Settle();
        EXPECT_EQ(gallery->currentEffectIndex, k);
        int enabled = 0;
        // Counting over all components shows that the previous effect was switched off and not
        // stacked under the new one.
        for (auto* f : gallery->effectComponents) enabled += f->enabled() ? 1 : 0;
        EXPECT_EQ(enabled, 1);
        EXPECT_TRUE(gallery->effectComponents[static_cast<size_t>(k - 1)]->applied());
        EXPECT_NE(Shown(), original);
        EXPECT_EQ(Shown().width(), original.width());
    }
    gallery->EffectGroupPressed(Effect(0));
    Settle();
    // The very texture from before the effects is expected back, not a filtered copy of it.
    EXPECT_EQ(Shown(), original);
    // The effect stays chosen for the next picture.
    gallery->EffectGroupPressed(Effect(1));
    // Two revealed pictures open on index 1, so thumbnail 0 is a real change of picture.
    gallery->ImageGroupPressed(&Thumb(0)->gameObject());
    Settle();
    EXPECT_TRUE(gallery->effectComponents[0]->applied());
}

TEST_F(GalleryTest, TheShowHideToggleHidesTheBarsAndClosingSaves) {
    Open({1});
    EXPECT_TRUE(gallery->buttonShowHideWhenUp->gameObject().activeSelf());
    gallery->ShowHidePressed(nullptr);
    EXPECT_FALSE(gallery->barsGO->activeSelf());
    EXPECT_TRUE(gallery->buttonShowHideWhenDown->gameObject().activeSelf());
    EXPECT_FALSE(gallery->buttonShowHideWhenUp->gameObject().activeSelf());
    gallery->ShowHidePressed(nullptr);
    EXPECT_TRUE(gallery->barsGO->activeSelf());
    engine->scenes().loadScene("Empty");
    engine.reset();
    const auto text = core::files::readText(SaveData::GetLoadFullName(GameVars_Bingo::chunkName, GameVars_Bingo::loadFileVersion));
    ASSERT_TRUE(text);
    // A separate record is filled from the file after the engine is gone, so the mark can't come
    // from the one in memory. Picture 0 was marked by opening the gallery on it.
    GameVars_Bingo onDisk;
    ASSERT_TRUE(onDisk.saveState.FromJson(*text));
    EXPECT_TRUE(onDisk.HasImageBeenViewed(0, 0, 0));
}

TEST_F(GalleryTest, SwitchingSlotsAHundredTimesLoadsEachPictureOnce) {
    Open({20, 20, 20, 20});
    // Visits each slot once and waits, which fills the cache with 4 * 20 = 80 pictures. The read
    // count taken afterwards must not grow any more.
    for (int q = 0; q < 4; ++q) {
        gallery->ImageGroupGroupPressed(Quest(q));
        Settle();
    }
    ImageLoader* loader = ImageLoader::Inst();
    const size_t cached = loader->textureDictionary.size();
    const int reads = loader->readsStarted();
    for (int i = 0; i < 100; ++i) {
        gallery->ImageGroupGroupPressed(Quest(i % 4));
        // Every seventh switch waits for the loading to end; the others get two frames, so a
        // switch can also meet a list that is still being filled.
        if (i % 7 == 0) Settle();
        else frames(2);
    }
    Settle();
    EXPECT_EQ(cached, 80u);
    EXPECT_EQ(loader->textureDictionary.size(), cached);
    EXPECT_EQ(loader->readsStarted(), reads);
}

TEST(PictureFilterTest, EachPassChangesColourKeepsAlphaAndRefusesShortBuffers) {
    constexpr int w = 64, h = 48;
    std::vector<uint8_t> src(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each channel varies over the picture and stays within a byte: red reaches 63 * 4 =
            // 252, green 47 * 5 = 235, blue runs from 200 down to 137, and alpha stays between 100
            // and 199. The varying alpha would expose a pass that writes a constant there.
            uint8_t* p = &src[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(200 - x);
            p[3] = static_cast<uint8_t>(100 + (x + y) % 100);
        }
    for (const auto& info : PictureFilter::All()) {
        SCOPED_TRACE(info.nameKey);
        // Apply works in place, so each pass gets its own copy of the source.
        auto px = src;
        ASSERT_TRUE(PictureFilter::Apply(info.kind, px, w, h));
        EXPECT_NE(px, src);
        // Starts at byte 3 and steps by 4, which visits the alpha bytes alone.
        for (size_t i = 3; i < px.size(); i += 4) ASSERT_EQ(px[i], src[i]);
        // One byte less than 64 * 48 * 4 = 12288 must already be refused.
        std::vector<uint8_t> shortBuf(static_cast<size_t>(w) * h * 4 - 1);
        EXPECT_FALSE(PictureFilter::Apply(info.kind, shortBuf, w, h));
    }
    auto grey = src;
    PictureFilter::Apply(PictureFilter::Kind::Greyscale, grey, w, h);
    for (size_t i = 0; i < grey.size(); i += 4) {
        ASSERT_EQ(grey[i], grey[i + 1]);
        ASSERT_EQ(grey[i], grey[i + 2]);
    }
}
