#pragma once
// SKUHelper: the questions that differ between store variants of the game.
// This build is the mobile, final, ad-carrying store build; the iOS answer
// exists for the cross-promotion button and is only switched on by a
// development switch.
class SKUHelper {
public:
    static inline bool debugTest_GooglePlay = false;
    static inline bool debugTest_iOS = false;
    static inline bool debugTest_HasAds = false;

    static bool IsMobile() { return true; }
    static bool IsPC() { return false; }
    static bool IsFinal() { return true; }
    static bool IsTouchscreen() { return true; }
    static bool IsGooglePlay() { return true; }
    static bool HasAds() { return true; }
    static bool IsIOS();
    static bool ShouldDestroyMoreGamesButton() { return IsIOS(); }
};
