/*
 * Writes small MPEG files into a scratch directory and checks what TMPEGAudio makes of them: the
 * result code, the position of the header found, the fields of the record and IsValid. Most tests
 * go through Read, which writes the bytes, names the file with SetFileName and then calls
 * ReadFile. One Audio object often serves several reads in a row, so values left over from an
 * earlier read would show. A song gives 0, a file without one or a missing file gives -1, and a
 * failed open gives its own code.
 */
#include "audioinfo/Audiolex.h"
#include "sample/Tag.h"
#include "tests/support/Frames.h"
#include "tests/support/Limits.h"
#include "tests/support/Sandbox.h"

#include <QCoreApplication>
#include <QTimer>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

namespace audioinfo {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using namespace support;

std::string Junk(std::size_t size)
{
    return std::string(size, 'j');
}

std::string WithXing(std::string frames, std::size_t offset, std::uint32_t flags,
                     std::uint32_t count)
{
    // The 12 bytes are overwritten, not inserted, so the headers of the later frames stay where
    // they were.
    return frames.replace(offset, 12, "Xing" + BigEndian(flags) + BigEndian(count));
}

class Reader : public testing::Test {
protected:
    // With AutoLoad on, SetFileName would read the file by itself, ahead of the explicit ReadFile.
    Reader() { Audio.AutoLoad = false; }

    int ReadPath(const fs::path& path)
    {
        Audio.SetFileName(path);
        return Audio.ReadFile();
    }

    int Read(const std::string& bytes, const fs::path& path = "song.mp3")
    {
        WriteFile(path, bytes);
        return ReadPath(path);
    }

    TScratchDirectory Scratch;
    TMPEGAudio Audio;
    const TMPEGData& Data = Audio.Data;
};

TEST_F(Reader, TakesTheSecondHeaderTheTagAndTheFileData)
{
    // The comment ends in a zero and a track number, as in ID3v1.1, so the track is 7 and 28
    // characters of comment remain.
    const sample::TTag tag{" Perch\xE9  ", std::string(30, 'a'), "Album\0junk"s,
                           "19",           Junk(28) + "\0\7"s,   17};
    // The first frame has 128 kbit/s and the others 192, so the 192 in the result shows that the
    // second header counts. 62,700 bytes at 24,000 a second last 2.6 s, cut to 2.
    const std::string bytes = Frames(1) + Frames(100, 0xFFFBB2C8, 627) + tag.Bytes();
    WriteFile(".song.mp3", bytes);
    // 1970 lies before 1980, the first year that a packed DOS time can hold.
    const timespec year1970[2] = {};
    ASSERT_EQ(utimensat(AT_FDCWD, ".song.mp3", year1970, 0), 0);

    Audio.Template = "%BR% %G,T%";
    Audio.SetFileName("./.song.mp3");
    EXPECT_FALSE(Audio.IsValid());
    Audio.AutoLoad = true;
    Audio.SetFileName("./.song.mp3");

    EXPECT_TRUE(Audio.IsValid());
    EXPECT_EQ(Audio.TemplateResult, "192 Rock");
    EXPECT_EQ(std::tuple(Data.FrameLength, Data.Duration, Data.Track), std::tuple(627, 2, 7));
    EXPECT_THAT(
        (std::array{Audio.GetTitle(), Audio.GetArtist(), Data.Album, Data.Year, Data.Comment}),
        testing::ElementsAre(" Perch\xE9", tag.Artist, "Album", "19\0\0"s, Junk(28)));
    EXPECT_EQ(Audio.GetFileName(), Scratch.Path() / ".song.mp3");
    EXPECT_EQ(Data.FileLength, std::ssize(bytes));
    EXPECT_EQ(Data.FileAttr, platform::HiddenAttribute);
}

TEST_F(Reader, UntaggedSongInADeepDirectoryIsTitledByItsName)
{
    ASSERT_EQ(Read(Frames(2), fs::path(Junk(200)) / Junk(200) / (Junk(40) + ".mp3")), 0);
    EXPECT_EQ(Audio.GetTitle(), "Unknown Title");
    Audio.UnknownTitle.clear();
    EXPECT_EQ(Audio.GetTitle(), Junk(30));

    // 25 letters and two characters of 3 bytes make 31, one over the limit of 30, so the last
    // character goes as a whole.
    ASSERT_EQ(Read(Frames(2), Junk(25) + "音音.mp3"), 0);
    EXPECT_EQ(Audio.GetTitle(), Junk(25) + "音");
}

TEST_F(Reader, SearchFindsTheFirstTruePair)
{
    // Looks like a header, but no matching one follows a frame further on.
    const std::string falseSync = BigEndian(0xFFFFC000);
    const std::string oversizedTag = Id3v2Tag(Junk(90'000)).substr(0, 10);
    const std::string malformedTag = "ID3\3\0\0\0\0\x03\xFF"s;
    // The flag 0x10 announces a 10-byte footer, which here holds a false header; the song starts
    // after it, at byte 20.
    const std::string tagWithFooter
        = "ID3\4\0\x10\0\0\0\0"s + "3DI" + BigEndian(0xFFFB9064) + "end";
    // 16,382 bytes put the header across the 16 KB mark, and a lone FF in front makes FF FF,
    // itself a possible sync. A tag that announces more bytes than the file has, or has a size
    // byte above 7F, must not make the search jump over the song.
    for (const std::string& lead :
         {""s, Junk(1), Junk(16'382), Junk(16'300) + falseSync + Junk(1000), "\xFF"s, oversizedTag,
          malformedTag, tagWithFooter}) {
        EXPECT_EQ(Read(lead + Frames(3)), 0);
        EXPECT_EQ(Audio.HeaderPos, std::ssize(lead));
        EXPECT_EQ(Data.Layer, 3);
    }
}

TEST_F(Reader, Id3v2TagIsNeitherAudioNorPlayingTime)
{
    const std::string tag = Id3v2Tag(Frames(2, 0xFFFFC000, 416) + Junk(280'000));
    const std::string song = tag + Frames(6907);
    ASSERT_EQ(Read(song), 0);
    EXPECT_EQ(std::tuple(Data.Layer, Data.Duration), std::tuple(3, 180));
    EXPECT_EQ(Audio.HeaderPos, std::ssize(tag));
    EXPECT_EQ(Data.FileLength, std::ssize(song));
}

TEST_F(Reader, XingHeaderGivesTheDurationWhenItHasAFrameCount)
{
    // The Xing header lies 36, 21 or 13 bytes into the frame, depending on MPEG version and
    // channels. 10,000 frames of 1152 samples at 44100 Hz last 261 s. The frame length is the
    // file's size, tag included, over the count: 7328 / 100 = 73. Both values stop at 65535.
    // Without bit 0 in the flags, or with a count of 0, the bit rate gives the duration: 2.6 s,
    // cut to 2.
    const struct {
        std::string Bytes;
        int Duration;
        int FrameLength;
    } cases[] = {
        {WithXing(Frames(100), 36, 15, 10000), 261, 4},
        {WithXing(Frames(100, 0xFFFB90C4), 21, 1, 20), 1, 2091}, // 0.52 s
        {WithXing(Frames(100, 0xFFF38000, 208), 21, 1, 10000), 261, 2},
        {WithXing(Frames(100, 0xFFE318C0, 72), 13, 1, 100), 7, 73},
        {WithXing(Frames(100), 36, 1, 0xFFFFFFFF), 65535, 0},
        {WithXing(Frames(200), 36, 1, 1), 0, 65535},
        {WithXing(Frames(100), 36, 14, 10000), 2, 417},
        {WithXing(Frames(100), 36, 1, 0), 2, 417},
    };
    for (const auto& [bytes, duration, frameLength] : cases) {
        EXPECT_EQ(Read(bytes + sample::TTag{}.Bytes()), 0);
        EXPECT_EQ(std::tuple(Data.BitRate, Data.Duration, Data.FrameLength),
                  std::tuple(-1, duration, frameLength));
        EXPECT_TRUE(Audio.HasTag());
    }

    EXPECT_EQ(Read(WithXing(Frames(2, 0xFFE318C0, 72), 13, 1, 100).substr(0, 100)), 0);
    EXPECT_EQ(std::tuple(Data.BitRate, Data.FrameLength, Data.Title),
              std::tuple(-1, 72, "[notag]"));
}

TEST_F(Reader, FailedReadIsNeverValid)
{
    for (const std::string& bytes : {Frames(1), Frames(1) + "\xFF\xFB\x90", Frames(1) + Junk(500),
                                     std::string(5000, '\xFF'), Id3v2Tag(Frames(3))}) {
        // A good read comes first each time, so that a stale record would still look valid.
        ASSERT_EQ(Read(Frames(2)), 0);
        EXPECT_EQ(Read(bytes), -1);
        EXPECT_FALSE(Audio.IsValid());
        EXPECT_EQ(Data.FileLength, std::ssize(bytes));
    }
    EXPECT_EQ(Read(Frames(1)), -1);
    EXPECT_EQ(Audio.HeaderPos, 418);

    // Five bytes give 0 although the file is not valid, so the test with arbitrary bytes starts at
    // six.
    EXPECT_EQ(Read("12345"), 0);
    EXPECT_EQ(std::tuple(Audio.IsValid(), Data.Header, Data.FileDateTime),
              std::tuple(false, "BAD", 0));

    WriteFile("huge.mp3", Frames(3));
    // 2^31 bytes are one more than a signed 32-bit length can hold.
    fs::resize_file("huge.mp3", 1ULL << 31);
    EXPECT_EQ(ReadPath("huge.mp3"), -1);

    Audio.SearchLimit = 1000;
    EXPECT_EQ(Read(Junk(900) + Frames(3)), 0);
    EXPECT_EQ(Read(Junk(1100) + Frames(3)), -1);
}

TEST_F(Reader, WhatIsNoRegularFileIsNotFound)
{
    // Opening a pipe for reading waits for a writer, so taking it for a plain file would hang the
    // test.
    ASSERT_EQ(mkfifo("fifo.mp3", 0600), 0);
    MakeDirectories({"dir.mp3"});
    for (const std::string name : {"fifo.mp3", "dir.mp3", "Song.mp3", ""}) {
        EXPECT_EQ(ReadPath(name), -1);
        EXPECT_EQ(Data.Title, "[not found: " + name + "]");
    }
}

TEST_F(Reader, FailedOpenGivesItsCode)
{
    const auto read = [&] { return Audio.ReadFile(); };
    ASSERT_EQ(Read(Frames(2)), 0);
    fs::permissions("song.mp3", fs::perms::none);
    // Root may read a file whatever its permissions, so the privileges are dropped for this call.
    EXPECT_EQ(WithoutPrivileges(read), 5);
    EXPECT_FALSE(Audio.IsValid());
    EXPECT_EQ(WithLimit(RLIMIT_NOFILE, 0, read), 4);
}

TEST_F(Reader, AnyBytesGiveAResultThatAgreesWithIsValid)
{
    const std::string song = Id3v2Tag("x") + WithXing(Frames(3, 0xFFE218C0, 72), 13, 1, 3);
    // The fixed seed makes a failure come back in the next run.
    std::mt19937 random(1);
    for (std::size_t size = 6; size <= song.size(); ++size) {
        std::string damaged = song.substr(0, size);
        damaged[random() % size] = static_cast<char>(random());
        std::string noise(size * 100, '\0');
        // About one byte in three is FF, which makes the noise rich in sync patterns.
        std::ranges::generate(noise,
                              [&] { return static_cast<char>(random() % 3 ? random() : 0xFF); });
        for (const std::string& bytes : {song.substr(0, size), damaged, noise}) {
            const int result = Read(bytes);
            EXPECT_EQ(result, Audio.IsValid() ? 0 : -1);
        }
    }
}

TEST_F(Reader, SearchLetsMessagesThroughAndKeepsAQuit)
{
    bool quitDuringSearch = false;
    QTimer::singleShot(0, [&] {
        const auto quit = [&] {
            // IsValid is false until the read has succeeded, so the flag tells that the quit ran
            // in the midst of the search and not after it.
            quitDuringSearch = !Audio.IsValid();
            QCoreApplication::quit();
        };
        QMetaObject::invokeMethod(qApp, quit, Qt::QueuedConnection);
        // The queued quit gets its turn during this call if the search handles events. It must not
        // be lost: exec has to end by it once Read is back.
        EXPECT_EQ(Read(Junk(300) + Frames(2)), 0);
    });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quitDuringSearch);
}

} // namespace
} // namespace audioinfo
