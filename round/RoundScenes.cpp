/*
 * Pairs the name "RoundPiecesTest" with the function that builds that scene.
 */
#include "round/RoundScenes.h"

#include "round/RoundPiecesTest.h"

void RegisterRoundScenes(core::SceneManager& scenes) {
    scenes.registerScene("RoundPiecesTest", BuildRoundPiecesTestScene);
}
