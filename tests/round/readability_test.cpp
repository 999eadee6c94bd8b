// The round as a player holds it: a headless frame of the real round scene,
// in both layouts, at the first calls (with the call-speed plate up), at a
// bingo and in the end phase. Every shown text is measured as drawn (the
// height of its glyphs at the size it is rendered and fitted to) and its
// colour compared with the pixels behind it, read from the same frame drawn
// with the texts hidden. Every tap target is measured in screen pixels.
//
// Figures (design pixels of the 1080 x 1920 screen, ~0.064 mm each on a
// 400 dpi phone): texts at >= 4.5:1, or >= 3:1 when drawn over 40 px (and a
// daubed number, dimmed under its mark on purpose); the current call's
// digits >= 60 px and its letter >= 28 px, the rail balls' digits >= 36 px,
// the board's digits >= 28 px, no text under 18 px; tap targets >= 120 px
// each way, a cell's target its whole pitch; nothing over a card's cells
// once balls are being called.
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Renderer.h"
#include "core/Scene.h"
#include "core/ui/Button.h"
#include "core/ui/CanvasGroup.h"
#include "core/ui/Clickable.h"
#include "core/ui/FontLibrary.h"
#include "core/ui/RectTransform.h"
#include "core/ui/Text.h"
#include "level_fixture.h"
#include "localization/Localization_Fonts.h"
#include "round/AllNumbersBox.h"
#include "round/BingoBall.h"
#include "round/BingoCard.h"
#include "round/BingoCardNumber.h"
#include "round/HUD_Bingo.h"
#include "round/HUDControllerScript.h"
#include "round/MultiCardScrollController.h"
#include "round/RoundLayout.h"

namespace leveltest {
namespace {

constexpr float kScreenW = 1080.f, kScreenH = 1920.f;

// A text as the player sees it.
struct ShownText {
    std::string what;      // object path and text, for the failure message
    std::string text;
    core::Rect box;        // on screen
    core::Color color;     // with its alpha
    float fontPx = 0;      // rendered size on screen, after fitting
    float inkHeight = 0;   // tallest glyph on screen
    bool dimmedOnPurpose = false;
    std::function<void(float)> setAlpha;  // hides and shows it for the background pass
    float alpha = 1;
};

std::string PathOf(const core::GameObject& go) {
    std::string path = go.name();
    for (const core::GameObject* p = go.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

// Height of the tallest glyph of `text` drawn at `px` with the face that draws each character.
float InkHeight(const std::string& text, int px, int style) {
    core::ui::FontLibrary& lib = core::ui::FontLibrary::instance();
    int tallest = 0;
    for (char32_t cp : core::ui::utf8Decode(text)) {
        if (cp == ' ' || cp == 0xA0) continue;
        TTF_Font* f = lib.font(lib.faceFor(cp), px, style);
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (f && TTF_GlyphMetrics32(f, cp, &minx, &maxx, &miny, &maxy, &adv) == 0) tallest = std::max(tallest, maxy - miny);
    }
    return static_cast<float>(tallest);
}

// No character of the text comes out as a missing-glyph box.
bool EveryCharacterHasAGlyph(const std::string& text) {
    core::ui::FontLibrary& lib = core::ui::FontLibrary::instance();
    for (char32_t cp : core::ui::utf8Decode(text)) {
        TTF_Font* f = lib.font(lib.faceFor(cp), 24, core::ui::StyleNormal);
        if (!f || !TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

float WorldScale(const core::GameObject& go) {
    const core::Affine m = go.worldMatrix();
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

bool OnScreen(const core::Rect& r) {
    return r.x + r.w > 0 && r.x < kScreenW && r.y + r.h > 0 && r.y < kScreenH;
}

class Readability : public LevelTest {
protected:
    std::vector<core::Scene*> Scenes() { return engine().scenes().loadedScenes(); }

    template <class T>
    std::vector<T*> Shown() {
        std::vector<T*> out;
        for (core::Scene* s : Scenes())
            for (const auto& root : s->roots())
                if (!root->isDestroyed())
                    for (T* c : root->getComponentsInChildren<T>(false))
                        if (c->isActiveAndEnabled()) out.push_back(c);
        return out;
    }

    std::vector<ShownText> Texts() {
        engine().system<core::Renderer>()->renderFrame();  // the labels render their runs
        std::vector<ShownText> out;
        std::vector<BingoCardNumber*> daubed;
        for (BingoCardNumber* cell : Shown<BingoCardNumber>())
            if (cell->isDaubed) daubed.push_back(cell);
        for (SpriteLabel* l : Shown<SpriteLabel>()) {
            if (l->text.empty() || l->color.a < 0.02f) continue;
            const float scale = WorldScale(l->gameObject());
            const core::Vec2 size = l->localSize() * scale;
            const core::Vec2 at = l->gameObject().worldPosition();
            ShownText t;
            t.box = {at.x - size.x * l->pivot.x, at.y - size.y * l->pivot.y, size.x, size.y};
            if (!OnScreen(t.box) || size.x <= 0) continue;
            t.what = PathOf(l->gameObject());
            t.text = l->text;
            t.color = l->color;
            const float fit = static_cast<float>(l->fontSize) > 0 ? size.y / (static_cast<float>(l->fontSize) * scale) : 1;
            const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(l->fontSize) * scale)));
            t.fontPx = static_cast<float>(px) * std::min(1.f, fit);
            t.inkHeight = InkHeight(l->text, px, l->bold ? core::ui::StyleBold : core::ui::StyleNormal) * std::min(1.f, fit);
            for (BingoCardNumber* cell : daubed)
                if (cell->numberText_SPR == l) t.dimmedOnPurpose = true;
            t.setAlpha = [l](float a) { l->color.a = a; };
            t.alpha = l->color.a;
            out.push_back(std::move(t));
        }
        for (core::ui::Text* label : Shown<core::ui::Text>()) {
            if (label->text.empty()) continue;
            auto* rect = label->gameObject().getComponent<core::ui::RectTransform>();
            if (!rect) continue;
            const core::ui::TextLayout& layout = label->layout();
            if (layout.pieces.empty()) continue;
            const core::Rect world = rect->worldRect();
            const float scale = rect->rect().w > 0 ? world.w / rect->rect().w : 1.f;
            ShownText t;
            // The laid-out lines, centred in the box as the round's labels are.
            const core::Vec2 size = layout.size * scale;
            t.box = {world.x + (world.w - size.x) / 2, world.y + (world.h - size.y) / 2, size.x, size.y};
            if (!OnScreen(t.box)) continue;
            t.what = PathOf(label->gameObject());
            t.text = label->text;
            t.color = label->color * label->tint;
            float groupAlpha = 1;
            for (const core::GameObject* g = &label->gameObject(); g; g = g->parent())
                if (auto* group = g->getComponent<core::ui::CanvasGroup>()) groupAlpha *= group->alpha;
            t.color.a *= groupAlpha;
            for (const core::ui::TextPiece& piece : layout.pieces) {
                t.fontPx = std::max(t.fontPx, static_cast<float>(piece.px) * scale);
                t.inkHeight = std::max(t.inkHeight, InkHeight(piece.text, piece.px, piece.style) * scale);
            }
            t.setAlpha = [label](float a) { label->color.a = a; };
            t.alpha = label->color.a;
            out.push_back(std::move(t));
        }
        return out;
    }

    // Mean colour of the frame inside `r` (its middle, where the glyphs are).
    static core::Color Behind(core::Renderer& renderer, const core::Rect& r) {
        const float insetX = r.w * 0.2f, insetY = r.h * 0.25f;
        double sum[3] = {0, 0, 0};
        int n = 0;
        for (float y = r.y + insetY; y <= r.y + r.h - insetY; y += 2.f)
            for (float x = r.x + insetX; x <= r.x + r.w - insetX; x += 2.f)
                if (auto p = renderer.pixelAt(static_cast<int>(x), static_cast<int>(y))) {
                    sum[0] += p->r, sum[1] += p->g, sum[2] += p->b;
                    ++n;
                }
        if (n == 0) return core::Color::white();
        return {static_cast<float>(sum[0] / n / 255.0), static_cast<float>(sum[1] / n / 255.0),
                static_cast<float>(sum[2] / n / 255.0), 1};
    }

    // Every shown text against the figures; `phase` names the moment.
    void CheckTexts(const std::string& phase) {
        std::vector<ShownText> texts = Texts();
        ASSERT_GT(texts.size(), 10u) << phase;
        core::Renderer& renderer = *engine().system<core::Renderer>();
        renderer.renderFrame();
        std::vector<core::Color> shown;
        for (const ShownText& t : texts) shown.push_back(Behind(renderer, t.box));
        for (ShownText& t : texts) t.setAlpha(0.f);
        renderer.renderFrame();
        std::vector<core::Color> behind;
        for (const ShownText& t : texts) behind.push_back(Behind(renderer, t.box));
        for (ShownText& t : texts) t.setAlpha(t.alpha);
        // Where two texts overlap, whether one is on show is told by hiding it alone.
        auto overlaps = [&texts](size_t i) {
            const core::Rect& a = texts[i].box;
            for (size_t k = 0; k < texts.size(); ++k) {
                const core::Rect& b = texts[k].box;
                if (k != i && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h) return true;
            }
            return false;
        };
        std::vector<core::Color> without = behind;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (!overlaps(i)) continue;
            texts[i].setAlpha(0.f);
            renderer.renderFrame();
            without[i] = Behind(renderer, texts[i].box);
            texts[i].setAlpha(texts[i].alpha);
        }
        renderer.renderFrame();
        int measured = 0;
        for (size_t i = 0; i < texts.size(); ++i) {
            const ShownText& t = texts[i];
            // A text under something drawn over it (the call-speed plate over
            // the tallies, a bingo banner over its card) is not on show.
            const float change = std::fabs(shown[i].r - without[i].r) + std::fabs(shown[i].g - without[i].g) +
                                 std::fabs(shown[i].b - without[i].b);
            if (change < 3.f / 255.f) continue;
            ++measured;
            const float contrast = RoundArt::ContrastRatio(RoundArt::Over(t.color, behind[i]), behind[i]);
            const float need = t.dimmedOnPurpose || t.fontPx > 40.f ? 3.f : 4.5f;
            EXPECT_GE(contrast, need) << phase << ": \"" << t.text << "\" at " << t.what << " (" << t.fontPx << " px) box "
                                      << t.box.x << "," << t.box.y << " " << t.box.w << "x" << t.box.h;
            EXPECT_GE(t.inkHeight, 18.f) << phase << ": \"" << t.text << "\" at " << t.what;
            EXPECT_TRUE(EveryCharacterHasAGlyph(t.text)) << phase << ": \"" << t.text << "\" at " << t.what;
        }
        EXPECT_GT(measured, 10) << phase << ": most texts are on show";
    }

    // The call: the newest ball's digits and letter, the rail's, the board's.
    void CheckCallSizes(LevelController_Bingo& round) {
        const std::vector<BingoBall*>& rack = round.ballsHolder->ballsInRack;
        ASSERT_GE(rack.size(), 6u);
        // Measured once the last call has popped in and the rail has moved along.
        FramesUntil([&] {
            return std::all_of(rack.begin(), rack.begin() + 6, [](const BingoBall* b) { return b->timer >= b->timerMax; });
        });
        engine().system<core::Renderer>()->renderFrame();
        auto ink = [](SpriteLabel* l) {
            const int px = static_cast<int>(std::lround(static_cast<float>(l->fontSize) * WorldScale(l->gameObject())));
            const float fit = std::min(1.f, l->localSize().y / static_cast<float>(l->fontSize));
            return InkHeight(l->text, px, StyleOf(l)) * fit;
        };
        EXPECT_GE(ink(rack[0]->numberText_SPR), 60.f) << "current call " << rack[0]->numberText_SPR->text;
        EXPECT_GE(ink(rack[0]->letterSPR), 28.f) << "current call's letter";
        for (size_t i = 1; i < 6; ++i) {
            EXPECT_GE(ink(rack[i]->numberText_SPR), 36.f) << "rail ball " << i;
            EXPECT_GE(ink(rack[i]->letterSPR), 18.f) << "rail ball " << i << "'s letter";
        }
        // The current call is the most prominent number on screen.
        const float current = ink(rack[0]->numberText_SPR);
        for (SpriteLabel* l : Shown<SpriteLabel>()) {
            if (l == rack[0]->numberText_SPR || l->text.empty() || !std::isdigit(static_cast<unsigned char>(l->text[0])))
                continue;
            EXPECT_LE(ink(l), current) << PathOf(l->gameObject()) << " \"" << l->text << "\"";
        }
        ASSERT_NE(round.allNumbersBox, nullptr);
        for (AllNumbersBoxItem* item : round.allNumbersBox->items)
            EXPECT_GE(ink(item->numberSpriteRenderer), 28.f) << "board number " << item->numberIndex + 1;
    }
    static int StyleOf(const SpriteLabel* l) { return l->bold ? core::ui::StyleBold : core::ui::StyleNormal; }

    // Every tap target, in screen pixels.
    void CheckTapTargets(LevelController_Bingo& round, const std::string& phase) {
        int cells = 0;
        for (core::ui::Clickable* c : Shown<core::ui::Clickable>()) {
            const core::Rect local = c->localBounds();
            const core::Affine m = c->gameObject().worldMatrix();
            const float w = local.w * std::hypot(m.a, m.b), h = local.h * std::hypot(m.c, m.d);
            EXPECT_GE(std::min(w, h), 120.f) << phase << ": " << PathOf(c->gameObject()) << " " << w << " x " << h;
            if (auto* cell = c->gameObject().getComponent<BingoCardNumber>(); cell && cell->holderCard) {
                const float pitch = cell->holderCard->spacingX * WorldScale(cell->holderCard->gameObject());
                EXPECT_GE(w, pitch - 0.5f) << phase << ": a tap anywhere in the pitch counts";
                EXPECT_GE(h, pitch - 0.5f) << phase;
                ++cells;
            }
        }
        EXPECT_EQ(cells, static_cast<int>(round.bingoCards.size()) * 25) << phase;
        for (core::ui::Button* b : Shown<core::ui::Button>()) {
            auto* rect = b->gameObject().getComponent<core::ui::RectTransform>();
            ASSERT_NE(rect, nullptr);
            const core::Rect r = rect->worldRect();
            EXPECT_GE(std::min(r.w, r.h), 120.f) << phase << ": " << PathOf(b->gameObject());
        }
    }

    // Once balls are called nothing lies over an on-screen card's cells.
    void CheckCardsClear(LevelController_Bingo& round, const std::string& phase) {
        ASSERT_EQ(round.state, BingoRoundBase::State::InPlay) << phase;
        EXPECT_FALSE(round.pregameCountdownGO->activeInHierarchy()) << phase;
        HUD_Bingo* hud = HUDControllerScript::Script() ? HUDControllerScript::Script()->hud_bingo : nullptr;
        ASSERT_NE(hud, nullptr);
        if (!hud->callSpeedGO->activeInHierarchy()) return;
        const core::Rect panel = hud->callSpeedGO->getComponent<core::ui::RectTransform>()->worldRect();
        for (BingoCard* card : round.bingoCards)
            for (BingoCardNumber* cell : card->GetAllNumbers()) {
                const core::Vec2 c = cell->gameObject().worldPosition();
                const float half = card->spacingX * WorldScale(card->gameObject()) / 2;
                const bool apart = c.x + half <= panel.x || c.x - half >= panel.x + panel.w || c.y + half <= panel.y ||
                                   c.y - half >= panel.y + panel.h;
                EXPECT_TRUE(apart) << phase << ": the call-speed plate covers cell " << cell->cardNumberIndex + 1;
            }
    }

    // Daubs every called number on the cards, as a quick player would.
    static void DaubCalled(LevelController_Bingo& round) {
        for (BingoCard* card : round.bingoCards)
            for (BingoCardNumber* cell : card->GetAllNumbers())
                if (!cell->isDaubed && round.ballsHolder->IsInRack(cell->cardNumberIndex)) cell->DoPress(false);
    }
};

TEST_F(Readability, EveryTextAndTapTargetOfTheRoundMeetsThePhoneFiguresInBothLayouts) {
    for (int questPath : {0, 1}) {
        const std::string layout = questPath == 0 ? "two cards" : "four cards";
        SCOPED_TRACE(layout);
        save().currentCallSpeedIndex = 3;  // the fastest calls: the same screens, sooner
        LevelController_Bingo& round = StartRound(questPath);
        Seconds(4.4);  // play has begun, the call-speed plate is fully in
        CheckCardsClear(round, layout + ", first calls");
        CheckTexts(layout + ", first calls");
        CheckTapTargets(round, layout + ", first calls");

        FramesUntil([&] {
            DaubCalled(round);
            return round.levelLines >= 1;
        });
        ASSERT_GE(round.levelLines, 1);
        Seconds(0.3);  // the bingo banner is up
        CheckCallSizes(round);
        CheckTexts(layout + ", a bingo");
        if (questPath == 1) {
            // The other pair of cards, slid in by the scroller.
            auto* scroller = engine().scenes().findComponent<MultiCardScrollController>();
            ASSERT_NE(scroller, nullptr);
            scroller->Toggle();
            Seconds(1.0);
            CheckTexts(layout + ", second pair");
            CheckTapTargets(round, layout + ", second pair");
        }

        FramesUntil([&] { return round.state == BingoRoundBase::State::EndOfLevel; });
        Frames(40);  // the last ball has rolled off the tray
        CheckTexts(layout + ", end phase");
        engine().scenes().unloadAll();
        Frames(1);
    }
}

// The same round in the languages with the longest and the non-Latin texts.
TEST_F(Readability, TheRoundsTextsMeetTheFiguresInGermanRussianAndKorean) {
    Localization_InstallFontChoice();  // Russian in its own face, as the game draws it
    for (Localization_Language language :
         {Localization_Language::German, Localization_Language::Russian, Localization_Language::Korean}) {
        SCOPED_TRACE(static_cast<int>(language));
        save().currentLanguage = language;
        save().currentCallSpeedIndex = 3;
        LevelController_Bingo& round = StartRound(0);
        Seconds(4.4);
        CheckTexts("first calls");
        FramesUntil([&] { return round.state == BingoRoundBase::State::EndOfLevel; });
        Frames(40);
        CheckTexts("end phase");
        engine().scenes().unloadAll();
        Frames(1);
    }
    core::ui::FontLibrary::instance().setFaceChooser({});
    core::ui::FontLibrary::instance().setFaces(core::ui::FontLibrary::defaultFaces());
}

}  // namespace
}  // namespace leveltest
