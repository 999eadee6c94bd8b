#pragma once
// The round scene's loading pieces:
//  - LevelLoader: the round's scene loader; adds "Hud" and
//    "RequiredLevelStuff" beside the round and uncovers the display.
//  - LevelRunner: before its first frame tells every IInitForLevel component
//    of the loaded scenes to set itself up.
//  - MobileOnPauseScript: keeps its object alive across screen changes.
//  - Pop_ZoneBackgroundLoader(InGame): adds the current zone's background
//    scene (or the mega-bingo one).
//
// Ownership: components of the round scene (MobileOnPauseScript's object
// moves to the persistent scene).
#include <string>

#include "core/Component.h"
#include "ui/SceneLoaderBase.h"
#include "ui/SceneNames.h"

class IInitForLevel {
public:
    virtual ~IInitForLevel() = default;
    virtual void InitForLevel() = 0;
};

class LevelLoader : public SceneLoaderBase {
public:
    void start() override;
};

class LevelRunner : public core::Component {
public:
    void start() override;
};

// Its object outlives screen changes. The scene that carries it comes back
// with every round, so a second copy of the same object (by name) removes
// itself rather than piling up one per round.
class MobileOnPauseScript : public core::Component {
public:
    void start() override;
};

class Pop_ZoneBackgroundLoader : public core::Component {
public:
    std::string zoneBaseName;
    std::string zoneName_MegaBingo = SceneNames::kZoneOverlayMegaBingo;

    // The scene to add for the current game variables.
    std::string ZoneSceneName() const;
    void start() override;
};

// The same loader, placed in the round scene.
class Pop_ZoneBackgroundLoaderInGame : public Pop_ZoneBackgroundLoader {};
