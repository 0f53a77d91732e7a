/*
 * Checks directory lookup, file opening, attributes, path resolution and volume queries against
 * real entries, then DOS date packing without any files. The Files tests create and query entries
 * by relative path, so they depend on Scratch being the current directory for as long as the
 * fixture lives. FullPath is compared with Scratch.Path() for the same reason.
 */
#include "platform/DateTime.h"
#include "platform/Directory.h"
#include "platform/File.h"
#include "platform/Volumes.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace support;

class Files : public testing::Test {
protected:
    TScratchDirectory Scratch;
};

TEST_F(Files, NamesAreFoundWithoutRegardToCaseExactSpellingFirst)
{
    // The single byte E8 in "Caff\xE8" is not valid UTF-8, yet the UTF-8 query "CAFFÈ" has to find
    // it.
    MakeDirectories({"cd1", "CD2", "cd2", "perché", "Caff\xE8", "a*[b]\\c:", "cd3/inner"});
    WriteFile("CD3");
    fs::create_directory_symlink("cd1", "link");

    // An empty result means no match. Wildcards count as plain characters, so "cd?" finds nothing
    // while "A*[B]\C:" finds its namesake. The last name needs the s suffix: without it the string
    // would end at the null and match cd1.
    const std::pair<std::string, std::optional<fs::path>> cases[] = {
        {"CD1", "./cd1"},
        {"CD2", "./CD2"},
        {"cd2", "./cd2"},
        {"CD3", "./cd3"}, // the file of that exact name is not a directory
        {"PERCHÉ", "./perché"},
        {"CAFFÈ", "./Caff\xE8"},
        {"LINK", "./link"},
        {"A*[B]\\C:", "./a*[b]\\c:"},
        {"cd?", {}},
        {"*", {}},
        {"", {}},
        {".", {}},
        {"..", {}},
        {"cd3/inner", {}},
        {"/tmp", {}},
        {"cd1\0x"s, {}},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(FindDirectory(".", name), found) << name;
}

TEST_F(Files, OnlyARegularFileIsOpened)
{
    // A plain open of a FIFO for reading waits for a writer, so a careless reader would hang here
    // instead of failing.
    ASSERT_EQ(mkfifo("x.mp3", 0600), 0);
    EXPECT_FALSE(FindFile(".", "x.mp3"));
    for (const char* path : {"x.mp3", ".", "/dev/zero", "missing"})
        EXPECT_THROW(TInputFile{path}, std::system_error) << path;
}

TEST_F(Files, AttributesComeFromKindNameAndWriteBits)
{
    MakeDirectories({"plain", ".hidden", "locked"});
    WriteFile("group-writable");
    fs::permissions("locked", fs::perms(0555));
    // Mode 0464 denies writing to the owner but grants it to the group; that is enough to avoid
    // the 1 that mode 0555 adds to the 16 of "locked".
    fs::permissions("group-writable", fs::perms(0464));

    EXPECT_EQ(FileAttributes("plain"), 16);
    EXPECT_EQ(FileAttributes("./.hidden"), 18);
    EXPECT_EQ(FileAttributes("locked"), 17);
    EXPECT_EQ(FileAttributes("group-writable"), 0);
    EXPECT_EQ(FileAttributes("missing"), std::nullopt);
}

TEST_F(Files, FullPathNamesTheSameFileAcrossLinks)
{
    MakeDirectories({"a/b"});
    fs::create_directory_symlink("a/b", "link");
    EXPECT_EQ(FullPath("./link/./x"), Scratch.Path() / "link/x");
    // The link is followed before ".." applies: link leads to a/b, whose parent is a. Cancelling
    // "link/.." as text would give x in the scratch directory.
    EXPECT_EQ(FullPath("link/../x"), Scratch.Path() / "a/x");
}

TEST_F(Files, VolumesAreThoseOfAUser)
{
    const auto volumes = BrowsableVolumes();
    EXPECT_EQ(volumes.front(), "/");
    EXPECT_THAT(volumes,
                testing::Each(testing::Not(testing::AnyOf("/proc", "/sys", "/dev", "/dev/shm"))));
    EXPECT_GT(FreeSpace("."), 0U);
    EXPECT_EQ(FreeSpace("missing"), std::nullopt);
}

TEST(DosDateTime, IsLocalTimeClampedIntoItsRange)
{
    // QDateTime reads these fields as local time, so the expectations hold in any time zone.
    // Seconds are stored in steps of two, which turns 15 into 14, and seven bits of year end at
    // 1980 + 127 = 2107.
    const std::pair<std::time_t, const char*> cases[] = {
        {QDateTime({2000, 8, 4}, {13, 14, 15}).toSecsSinceEpoch(), "2000-08-04 13:14:14"},
        {0, "1980-01-01 00:00:00"},
        {std::numeric_limits<std::time_t>::min(), "1980-01-01 00:00:00"},
        {QDateTime({2200, 1, 1}, {0, 0}).toSecsSinceEpoch(), "2107-12-31 23:59:58"},
        {std::numeric_limits<std::time_t>::max(), "2107-12-31 23:59:58"},
    };
    for (const auto& [time, expected] : cases) {
        const QDateTime unpacked = ToCalendar(UnpackDosDateTime(PackDosDateTime(time)).value());
        EXPECT_EQ(unpacked.toString("yyyy-MM-dd HH:mm:ss").toStdString(), expected);
    }
    // The high word 0x0021 is year 0, month 1, day 1, and the low word 0x6000 is 12 << 11, hence
    // the half day.
    EXPECT_EQ(UnpackDosDateTime(0x00216000), 29221.5); // noon on 1 January 1980
    EXPECT_EQ(UnpackDosDateTime(0x005E0000), std::nullopt); // 30 February
}

} // namespace
} // namespace platform
