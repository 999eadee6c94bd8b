#pragma once
// OtherGamesAsset: the catalogue of the studio's other games that the
// more-games button cycles through, read once from the built-in resource
// "OtherGamesAsset" (JSON). Each row names a game, its groups, its caption
// and pictures, and its id on each store; a game's store page is the
// store's link prefix followed by that id.
//
// Store ids become part of an address the game opens, so a row whose id for
// a store holds anything but letters, digits, '.', '_' or '-' (a package
// name or a numeric App Store id) is refused when read, with a log line:
// content can never add parameters or another address to a store link.
//
// Also the authoring commands the catalogue is kept with (import from a
// pasted spreadsheet, copy the test rows, set every row active or inactive,
// strip the studio's package prefix), as plain data operations.
//
// Ownership: GetAsset() owns the process-wide catalogue (none when the
// resource is missing or unreadable); rows are plain values.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class OtherGamesAsset {
public:
    static constexpr const char* kResourceName = "OtherGamesAsset";
    static constexpr const char* kPackagePrefix = "com.quarvex.";

    enum GroupMask : uint32_t {
        None = 0,
        Arcade = 1,
        Puzzle = 2,
        Strategy = 4,
        Racing = 8,
        Zombies = 16,
        Biblical = 32,
        Wordsearch = 64,
    };
    // "Puzzle" -> Puzzle; 0 for a name that is none of them.
    static uint32_t GroupByName(const std::string& name);

    struct OtherGamesButtonLink {
        std::string id;
        uint32_t groups = None;
        bool active = true;
        std::string displayText;
        std::string image, imageOverlay;  // sprite paths in the content folder
        std::string id_googlePlay, id_amazon, id_ios, id_pc, id_firetv;
        std::string ToString() const;
    };

    int version = 0;
    std::vector<OtherGamesButtonLink> buttonLinks;
    std::vector<OtherGamesButtonLink> testButtonLinks;
    std::string link_googlePlay, link_amazon, link_ios, link_pc, link_firetv;

    // Authoring: the pasted sheet and how to read it.
    std::string importStringFromSheets;
    std::vector<std::string> import_SplitStrings;
    int import_numRows = 0;
    int fieldIndex_type = 0, fieldIndex_name = 1, fieldIndex_googleplay = 2, fieldIndex_underground = 3,
        fieldIndex_firetv = 4;
    std::string orig_type, orig_name, orig_googleplay, orig_underground, orig_firetv, orig_id;

    // The catalogue, loaded on first use; nullptr when absent or unreadable.
    static const OtherGamesAsset* GetAsset();
    // Replaces the process-wide catalogue (tests, tools); nullopt: none.
    static void SetAsset(std::optional<OtherGamesAsset> asset);
    // Reads the JSON text; nullopt (logged) when it is not a catalogue.
    static std::optional<OtherGamesAsset> FromJson(const std::string& text);

    // Active rows that have an id for the running store (Google Play, or the
    // App Store on iOS).
    std::vector<OtherGamesButtonLink> GetPlatformList() const;
    std::vector<OtherGamesButtonLink> GetPlatformList(bool iOS) const;
    const OtherGamesButtonLink* GetOtherGamesLinkByID(const std::string& id) const;

    // ---- authoring commands -------------------------------------------------
    // Splits importStringFromSheets (CR LF pairs in either order, and lone
    // line breaks, become tabs; cells split on tabs, five a row) into rows of
    // buttonLinks: id = lower-case type + "_" + lower-case name.
    void ImportFromSheets();
    void CopyTestLinks();
    void SetAllActive(bool active);
    void StripPackagePrefix();

    // A store id that may go into a link.
    static bool IsSafeStoreId(const std::string& id);
};
