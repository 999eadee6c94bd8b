#!/usr/bin/python3
"""Writes assets/sounds/sounds.json: which clips each named sound player
holds, its mixer group and its default volume, pitch spread and whether a
new play may cut into the previous one.

The volumes are the mixing levels: the caller voice plays at full volume and
everything else sits below it (figures in assets/sounds/MIXING.md). Edit the
table here and run  /usr/bin/python3 tools/sound_table.py
"""
import json
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "assets", "sounds", "sounds.json")


def player(clips, mixer="SFX", volume=1.0, pitch=None, interrupt=True, loop=False, note=None):
    p = {"clips": [c if "/" in c else f"sfx/{c}.ogg" for c in clips],
         "mixer": mixer, "volume": volume, "canInterruptSelf": interrupt,
         "playType": "Loop" if loop else "OneShot"}
    if pitch:
        p["randomPitch"] = list(pitch)
    if note:
        p["note"] = note
    return p


def voice(note):
    return player([], mixer="VO", volume=1.0, note=note)


GROUPS = {
    "round": {
        "PlayGame": voice("clip list replaced by one get-ready clip of the voice"),
        "Caller": voice("clip list replaced by the voice's bingo shout"),
        "BallAppear_BingoLetter": voice("clip list replaced by the column letter clip"),
        "BallAppear_Number": voice("clip list replaced by the number clip"),
        "Do_Daub": player(["daub_pop_1", "daub_pop_2", "daub_pop_3"], volume=0.5,
                          pitch=(0.96, 1.05)),
        "LevelWon": player(["level_won"], volume=0.75, interrupt=False),
        "Accept_Powerup_Coins": player(["powerup_coins"], volume=0.6),
        "Accept_Powerup_FreeNumbers": player(["powerup_free_numbers"], volume=0.6),
        "Accept_Powerup_Gems": player(["powerup_key"], volume=0.65,
                                      note="the extra-key powerup plays this name"),
        "Accept_Powerup_XP": player(["powerup_extra_ball"], volume=0.55,
                                    note="the extra-ball powerup plays this name"),
    },
    "powerups": {f"Spin{i}": player([f"slot_spin_{i}"], volume=0.6, pitch=(0.98, 1.02))
                 for i in (1, 2, 3)},
    "wheel": {
        "SpinStart": player(["wheel_spin_start"], volume=0.7),
        "SpinTick": player(["wheel_tick_1", "wheel_tick_2"], volume=0.55, pitch=(0.97, 1.04)),
        "Win": player(["wheel_win"], volume=0.8, interrupt=False),
    },
    # Bingo Bob on the title: a bright pop as he hops, a friendly rise as he waves.
    "title": {
        "MascotHop": player(["daub_pop_2"], volume=0.55, pitch=(1.14, 1.24)),
        "MascotWave": player(["item_appear"], volume=0.5, pitch=(1.02, 1.08)),
    },
    # The studio's splash: a chime as the mark pops in.
    "splash": {
        "MarkPop": player(["coin_chime"], volume=0.5, pitch=(0.9, 0.92)),
    },
    "treasures": {
        # Three lids; the second row of chests creaks a little higher, so no
        # two neighbouring chests sound the same.
        **{f"OpenChest{i}": player([f"chest_open_{(i - 1) % 3 + 1}"], volume=0.75,
                                   pitch=(1.07, 1.09) if i > 3 else None)
           for i in range(1, 7)},
        "CollectTreasure": player(["treasure"], volume=0.75),
        "CollectJigsaw": player(["puzzle_sparkle"], volume=0.75),
        "CollectCoin": player(["coin_chime"], volume=0.75, pitch=(0.98, 1.03)),
    },
    "results": {
        "ItemAppear": player(["item_appear"], volume=0.6, pitch=(0.97, 1.04)),
        "RemovePiece": player(["remove_piece"], volume=0.7, pitch=(0.95, 1.05)),
        "RevealPicture": player(["reveal_picture"], volume=0.8, interrupt=False),
    },
    # What the settings' volume sliders play when let go, so the new level is
    # heard at once (the music slider needs none: the music plays throughout).
    "settings": {
        "PreviewSfx": player(["coin_chime"], volume=0.75),
        "PreviewVoice": voice("clip list replaced by a number call of the current voice"),
    },
}

# Players reached through a component field rather than a group name.
FIELDS = {
    "MusicController.ui_buttonPressPlayer": player(["button_click"], volume=0.6,
                                                   pitch=(0.98, 1.02)),
    "UI_TextCountupHolder.countupAudio": player(["countup_tick"], volume=0.6,
                                                pitch=(0.98, 1.02)),
    "UI_NewLevelUnlockedOverlay.unlockedSound": player(["level_unlocked"], volume=0.75),
    "UI_NewLandUnlockedOverlay.unlockedSound": player(["land_unlocked"], volume=0.8),
    "BingoCard popup (animation event)": player(["bingo_fanfare"], volume=0.45,
                                                note="optional: under the caller's shout"),
    "BingoBall appear (animation event)": player(
        ["ball_appear_1", "ball_appear_2", "ball_appear_3"], volume=0.5,
        note="optional: very soft knock as a ball enters the rack"),
    "locked item (cannot-click handler)": player(["denied"], volume=0.55,
                                                 note="optional"),
}

MUSIC = {
    "GlobalDatabase.uiMusicClip": {"clip": "music/menu_loop.ogg", "volume": 0.5,
                                   "note": "title and results screens play it at 0.5"},
    "round music": {"clip": "music/round_loop.ogg", "volume": 0.4,
                    "note": "suggested for the round scene; a little lower than the "
                            "menu so the caller stays clear"},
}


def main():
    data = {
        "about": "Named sound players per owner, with clips relative to assets/sounds/. "
                 "mixer is the mixer group: VO -> \"Volume_VO\", SFX -> \"Volume_SFX\", "
                 "Music -> \"Volume_Music\". volume is the player's base volume (0..1).",
        "groups": GROUPS,
        "fields": FIELDS,
        "music": MUSIC,
    }
    with open(OUT, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
