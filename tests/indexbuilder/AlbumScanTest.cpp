/*
 * Checks the table built from a compilation directory, with the title as first record and then the
 * albums with their counts of CDs, and the decision whether an index fits the free space. The scan
 * tests lay out real directories, links and permissions.
 */
#include "indexbuilder/AlbumScan.h"

#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace quillon {
namespace {

namespace fs = std::filesystem;
using namespace support;
using TTable = std::vector<albumindex::TAlbumRecord>;

class AlbumScan : public testing::Test {
protected:
    TScratchDirectory Scratch;
};

TEST_F(AlbumScan, AlbumsAreSortedOnTheirStoredBytes)
{
    MakeDirectories(
        {"beta_2", "Gamma", "BetaX", "alpha", "Beta", "Èra", "東京", "€uro", "Caff\xE8"});
    // Names are stored as single bytes where they can be, € as 0x80 and È as 0xC8; 東京 keeps its
    // UTF-8. Letters compare as upper case, so BetaX precedes beta_2: X is 0x58, _ is 0x5F.
    EXPECT_EQ(ScanCompilation(".", "zzz"),
              (TTable{{"zzz", 1},
                      {"alpha"},
                      {"Beta"},
                      {"BetaX"},
                      {"beta_2"},
                      {"Caff\xE8"},
                      {"Gamma"},
                      {"\x80uro"},
                      {"\xC8ra"},
                      {"東京"}}));
}

TEST_F(AlbumScan, OnlyPlainDirectoriesCountAsAlbumsAndCDs)
{
    MakeDirectories(
        {"a/cd1", "a/CD1", "a/Cd4", "a/CD2", "a/CD5", "a/CD01", "a/CD 3", ".hidden", "locked"});
    WriteFile("a/CD3");
    WriteFile("file");
    fs::permissions("a/CD2", fs::perms(0555));
    fs::permissions("locked", fs::perms(0555));
    fs::create_directory_symlink("a", "link");
    fs::create_symlink("nowhere", "dangling");
    // A name of 300 characters is over the usual limit of 255, so following this link fails with
    // another error than a missing target.
    fs::create_symlink(std::string(300, 'x'), "impossible");
    EXPECT_EQ(ScanCompilation(".", ""), (TTable{{"", 0}, {"a", 2}, {"link", 2}}));
}

TEST_F(AlbumScan, TableGrowsAsNeeded)
{
    for (int number = 1000; number < 1300; ++number)
        fs::create_directory(std::to_string(number));
    const TTable table = ScanCompilation(".", "");
    // 300 directories and the title.
    EXPECT_EQ(table.size(), 301U);
    EXPECT_EQ(table.back().Name, "1299");
}

TEST_F(AlbumScan, ExactlyEnoughSpaceFits)
{
    // Three records of 260 bytes need 780; without a known amount of free space the answer is no.
    EXPECT_TRUE(IndexFits(3, 780));
    EXPECT_FALSE(IndexFits(3, 779));
    EXPECT_FALSE(IndexFits(1, std::nullopt));
}

} // namespace
} // namespace quillon
