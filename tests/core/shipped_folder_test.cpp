// Where the game looks for its shipped folders: an installed copy under any
// prefix, a copy beside the binary, and the source tree only for a binary
// that still sits in its build tree.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/Files.h"

namespace fs = std::filesystem;
using core::files::chooseShippedFolder;
using core::files::FolderSearch;

namespace {

// Builds a small folder tree under the temporary directory for each test and asks for the choice
// made there. The process id in the root's name keeps test processes running side by side out of
// each other's files.
class ShippedFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("bingo_shipped_" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, since a stray folder
        // would change the choice.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path dir(const std::string& rel) {
        fs::create_directories(root_ / rel);
        return root_ / rel;
    }
    // Puts a regular file at the path, creating only its parents, for the case where a folder is
    // expected.
    void file(const std::string& rel) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << "x";
    }
    FolderSearch search(const std::string& exe) const {
        // The executable is only a path here and is never created. The build folder lies inside
        // the source folder, as in a developer checkout.
        return {root_ / exe, "bingo-quest", (root_ / "src").string(), (root_ / "src/build").string()};
    }
    // Normalises the text of the path without touching the disk, so it can be compared as a
    // string.
    std::string at(const std::string& rel) const { return (root_ / rel).lexically_normal().string(); }

    fs::path root_;
};

TEST_F(ShippedFolder, InstalledGameReadsItsShareFolderUnderAnyPrefix) {
    dir("opt/games/share/bingo-quest/assets");
    dir("src/assets");
    // The prefix is the folder above bin, here opt/games. The source folder exists too, so this
    // also shows that the share folder wins.
    EXPECT_EQ(chooseShippedFolder(search("opt/games/bin/bingo-quest"), "assets").path,
              at("opt/games/share/bingo-quest/assets"));
}

TEST_F(ShippedFolder, InstalledGameNeverFallsBackToTheSourceTree) {
    dir("src/assets");  // a developer checkout on the same machine
    auto choice = chooseShippedFolder(search("usr/bin/bingo-quest"), "assets");
    EXPECT_EQ(choice.path, "");
}

TEST_F(ShippedFolder, DeveloperBuildReadsTheSourceTree) {
    dir("src/assets");
    EXPECT_EQ(chooseShippedFolder(search("src/build/bingo"), "assets").path, at("src/assets"));
    // A binary deeper inside the build folder counts as a developer build as well.
    EXPECT_EQ(chooseShippedFolder(search("src/build/tests/test_core"), "assets").path, at("src/assets"));
}

TEST_F(ShippedFolder, FolderBesideTheBinaryComesBeforeTheSourceTree) {
    dir("src/assets");
    dir("src/build/assets");
    EXPECT_EQ(chooseShippedFolder(search("src/build/bingo"), "assets").path, at("src/build/assets"));
}

TEST_F(ShippedFolder, AFileInPlaceOfTheFolderIsRefusedAndNamed) {
    file("usr/share/bingo-quest/assets");
    dir("usr/bin/assets");
    auto choice = chooseShippedFolder(search("usr/bin/bingo-quest"), "assets");
    // The search goes on past the refused path to the folder beside the binary, and the refusal is
    // kept with its path and reason.
    EXPECT_EQ(choice.path, at("usr/bin/assets"));
    ASSERT_EQ(choice.refused.size(), 1u);
    EXPECT_NE(choice.refused[0].find("is not a folder"), std::string::npos);
    EXPECT_NE(choice.refused[0].find(at("usr/share/bingo-quest/assets")), std::string::npos);
}

}  // namespace
