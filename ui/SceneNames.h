#pragma once
// SceneNames: the name of every scene the game loads. Code names a scene
// only through these constants; the strings are what the scene registry,
// the navigator's back stack, automation scripts and `--scene` see.
//
// The screen list (screens/ScreenList.cpp) is the one place that registers
// a builder under each name.
namespace SceneNames {

// Screens: each replaces every loaded scene.
inline constexpr const char* kSplash = "UI_SplashScreen";
inline constexpr const char* kTitle = "UI_TitleScreen";
inline constexpr const char* kLandSelection = "UI_LandSelection";
inline constexpr const char* kLevelSelect = "UI_BingoGameLevelSelect";
inline constexpr const char* kWheelOfFortune = "pop_scene_wheeloffortune";
inline constexpr const char* kPowerups = "UI_Powerups";
inline constexpr const char* kRound = "pop_scene_game_traditional";
inline constexpr const char* kRound4Cards = "pop_scene_game_traditional_4cards";  // developer quick start
inline constexpr const char* kLevelOver = "UI_LevelOver";
inline constexpr const char* kDaubers = "UI_Daubers";
inline constexpr const char* kGallery = "UI_Gallery";
inline constexpr const char* kArtSet = "UI_ArtSet";  // the art set's living pictures, from the gallery
inline constexpr const char* kArtLoadingTest = "ArtLoadingTest";  // the art set's live scene, moved by the pointer
inline constexpr const char* kLanguages = "UI_Languages";
inline constexpr const char* kOptions = "UI_Options";  // master volume, sensitivity, control method
inline constexpr const char* kRateApp = "UI_RateApp";
inline constexpr const char* kViewUnlocks = "UI_ViewUnlocks";  // development builds
// Overlays: added on top of the current screen, unloaded when closed.
inline constexpr const char* kControlsOverlay = "pop_scene_controls_overlay";
inline constexpr const char* kHelpOverlay = "UI_HelpOverlay";
inline constexpr const char* kTutorialOverlay = "UI_TutorialOverlay";
inline constexpr const char* kControlsSelectOverlay = "UI_ControlsSelectOverlay";
inline constexpr const char* kCreditsOverlay = "UI_CreditsOverlay";
inline constexpr const char* kNotificationOverlay = "UI_NotificationOverlay";
inline constexpr const char* kClearSaveGameOverlay = "UI_ClearSaveGameOverlay";
inline constexpr const char* kAwardsOverlay = "UI_AwardsOverlay";

// Added scenes: loaded beside a screen by its loader.
inline constexpr const char* kBackgroundScene = "UI_BackgroundScene";
inline constexpr const char* kRequiredObjects = "UI_RequiredObjects";
inline constexpr const char* kHud = "Hud";
inline constexpr const char* kRequiredLevelStuff = "RequiredLevelStuff";
// The round's zone background: the zone loader adds the base name followed
// by the zone number ("RoundZone1"), or the mega-bingo overlay instead.
inline constexpr const char* kRoundZoneBase = "RoundZone";
inline constexpr const char* kRoundZone1 = "RoundZone1";
inline constexpr const char* kZoneOverlayMegaBingo = "ZoneOverlay_MegaBingo";
inline constexpr const char* kZoneBaseName = "Zone";
inline constexpr const char* kZoneMegaBingo = "ZoneOverlay_MegaBingo";

// Development scenes (dev/DevScenes.cpp registers them in development builds).
inline constexpr const char* kDevLauncher = "UI_DevLauncher";
// Developer screens showing one overlay over the menu background, seeded.
inline constexpr const char* kDevTreasures = "UI_DevTreasures";
inline constexpr const char* kDevPicReveal = "UI_DevPicReveal";
inline constexpr const char* kDevGallery = "UI_DevGallery";  // seeds pictures on two slots
inline constexpr const char* kDevScreenA = "UI_DevScreenA";
inline constexpr const char* kDevScreenB = "UI_DevScreenB";
inline constexpr const char* kDevOverlay = "UI_DevOverlay";
inline constexpr const char* kAllTexts = "TestScene_AllText";
inline constexpr const char* kRoundPiecesTest = "RoundPiecesTest";
inline constexpr const char* kEngineDemo = "EngineDemo";

}  // namespace SceneNames
