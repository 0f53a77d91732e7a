/*
 * Checks the index file both byte for byte and as records read back. A record takes 260 bytes: one
 * for the name's length, 255 for the name and four for the count.
 */
#include "albumindex/AlbumIndex.h"

#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

namespace albumindex {
namespace {

using namespace std::string_literals;
using namespace support;

class AlbumIndex : public testing::Test {
protected:
    static void Write(const std::vector<TAlbumRecord>& records) { WriteIndex("index", records); }

    // The test framework builds a new fixture for each test, so none sees another's index.
    TScratchDirectory Scratch;
};

TEST_F(AlbumIndex, RecordIsLengthNameZerosAndLittleEndianCount)
{
    // The three records cover a title, a name cut from 300 to 255 bytes, and a negative count.
    Write({MakeTitleRecord(" Rock"), {std::string(300, 'x'), 0x01020304}, {"a", -2}});
    EXPECT_EQ(ReadFile("index"),
              "\x05 Rock" + std::string(250, '\0') + "\x01\0\0\0"s //
                  + "\xFF" + std::string(255, 'x') + "\x04\x03\x02\x01" //
                  + "\x01"
                    "a"
                  + std::string(254, '\0') + "\xFE\xFF\xFF\xFF");
}

TEST_F(AlbumIndex, BytesAfterANameAreIgnored)
{
    // The filler completes the 255 bytes of the name field; the length of 2 must keep it out of
    // the name.
    WriteFile("index", "\x02Hi" + std::string(253, '?') + "\x02\0\0\0"s);
    EXPECT_THAT(ReadIndex("index").Records, testing::ElementsAre(TAlbumRecord{"Hi", 2}));
}

TEST_F(AlbumIndex, WholeRecordsAreKeptWhenTheFileEndsInsideOne)
{
    std::vector<TAlbumRecord> records;
    // The remainder takes the names through every length from 0 to 255.
    for (int number = 0; number < 300; ++number)
        records.push_back({std::string(number % 256, 'n'), number});
    Write(records);

    // The sizes only go down, because a record cut off the file cannot come back. 128 * 260 + 1
    // leaves 128 whole records and one stray byte.
    for (const std::size_t size : {300 * 260, 128 * 260 + 1, 128 * 260, 3 * 260 + 100, 259, 0}) {
        std::filesystem::resize_file("index", size);
        records.resize(size / 260);
        const TIndexContents contents = ReadIndex("index");
        EXPECT_EQ(contents.Records, records) << size;
        // An empty file counts as a failure although it ends on a record's boundary.
        EXPECT_EQ(contents.Failure != nullptr, size == 0 || size % 260 != 0) << size;
    }
}

TEST_F(AlbumIndex, OnlyTheFlagOneMakesATitle)
{
    // A title of blanks is stored with the flag 0, and so as no title. A record that does carry
    // the 1 is a title even if its name is empty.
    EXPECT_EQ(MakeTitleRecord(" \t "), (TAlbumRecord{"", 0}));
    EXPECT_EQ(TitleOf({"", 1}), "");
    EXPECT_EQ(TitleOf({"Rock", 0}), std::nullopt);
    EXPECT_EQ(TitleOf({"Rock", 2}), std::nullopt);
}

} // namespace
} // namespace albumindex
