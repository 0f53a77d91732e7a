/*
 * Plays synthetic and damaged songs through the real decoder library and checks the length it
 * tells, the PCM file it writes and the errors it gives. Decoding calls the library's functions
 * directly: OpenSong, then PlayToFile, which waits for the end and returns the samples.
 * StreamEvents plays through TMPEGPlayer instead, whose handlers feed the library from a buffer.
 * The helpers at the top build tags, frames and damage, and expected sizes are mostly counted in
 * whole frames of PCM. Only one song can be open at a time, and Stop, Pause and Seek are refused
 * while it is not playing.
 */
#include "components/MPEGPlay.h"
#include "sample/Encoder.h"
#include "sample/Tag.h"
#include "tests/decoder/RealLibrary.h"
#include "tests/support/Frames.h"
#include "tests/support/PlayerErrors.h"
#include "tests/support/SoundServer.h"

#include <QBuffer>
#include <sys/stat.h>

#include <latch>
#include <random>

// What the library makes of a stream, as a rule with the PCM file as the output.
namespace mpegdll {
namespace {

using namespace support;
using components::TMPEGPlayer;

// 44100 samples of 2 channels with 2 bytes each: 176,400.
constexpr std::size_t BytesPerSecond = 44100 * 2 * 2;
// 1152 samples of 4 bytes in stereo: 4608.
constexpr std::size_t BytesPerFrame = 1152 * 2 * 2;

// Quiet 16-bit sound, as in a WAV file. It teems with bytes that pass for frame headers.
std::string Noise(std::size_t samples)
{
    std::mt19937 random(1);
    std::string bytes;
    while (samples-- > 0) {
        // The generator is unsigned, so for small numbers the subtraction wraps around; the two
        // low bytes still hold the right negative sample.
        const auto sample = random() % 4000 - 2000;
        bytes += {static_cast<char>(sample), static_cast<char>(sample >> 8)};
    }
    return bytes;
}

std::string LittleEndian(std::size_t value)
{
    // 2000, or 00 00 07 D0, becomes D0 07 00 00.
    const std::string bytes = BigEndian(static_cast<std::uint32_t>(value));
    return {bytes.rbegin(), bytes.rend()};
}

std::string ApeTag(const std::string& body)
{
    // A rim is 32 bytes long. Its size field counts the body and the footer but not the header, so
    // a body of 100 bytes gives 132. Bit 31 tells that the tag has a header, bit 29 that this rim
    // is the header.
    const auto rim = [&](std::uint32_t flags) {
        return "APETAGEX" + LittleEndian(2000) + LittleEndian(body.size() + 32) + LittleEndian(1)
            + LittleEndian(flags) + std::string(8, '\0');
    };
    return rim(0xA0000000) + body + rim(0x80000000);
}

// The frames of a song at 128 kbit/s and 44100 Hz.
std::vector<std::string> Split(std::string_view song)
{
    std::vector<std::string> frames;
    // Bit 1 of the third byte is the padding bit, which makes a frame 418 bytes long instead of
    // 417. The song must begin with a header, or the cuts fall in the wrong places.
    for (; !song.empty(); song.remove_prefix(frames.back().size()))
        frames.emplace_back(song.substr(0, song[2] & 2 ? 418 : 417));
    return frames;
}

// With that many bytes put in after every nth frame, or taken from its end.
std::string Slipped(const std::string& song, int nth, int bytes)
{
    std::string damaged;
    for (int count = 0; const std::string& frame : Split(song)) {
        damaged += frame;
        // With a negative number resize cuts the end off the frame just added; with a positive one
        // it appends j's.
        if (++count % nth == 0)
            damaged.resize(damaged.size() + bytes, 'j');
    }
    return damaged;
}

std::string WithCrLf(const std::string& song)
{
    // This is what a transfer in text mode does to a binary file: it grows by one byte for each
    // 0A.
    return QByteArray::fromStdString(song).replace("\n", "\r\n").toStdString();
}

constexpr int XingDelay = 576;
constexpr int XingPadding = 1000;

// The table of contents gives for each hundredth of the time a place, in 256ths of the bytes.
std::string WithXingHeader(const std::string& song, std::size_t frames,
                           const std::string& contents = {})
{
    // The Xing header gets a frame of its own, where it follows 4 bytes of frame header and 32 of
    // side information.
    std::string frame = Frames(1);
    // The flags tell what follows: 1 the frame count, 2 the byte count, 4 the contents. Delay and
    // padding take 12 bits each, together 0x2403E8; the zero top byte of that number is the last
    // of the 21 bytes that stand before them.
    const std::string header = "Xing" + BigEndian(contents.empty() ? 3 : 7)
        + BigEndian(static_cast<std::uint32_t>(frames))
        + BigEndian(static_cast<std::uint32_t>(frame.size() + song.size())) + contents + "Encoder"
        + std::string(13, '\0') + BigEndian(XingDelay << 12 | XingPadding);
    return frame.replace(36, header.size(), header) + song;
}

std::string Frames32(int count)
{
    return Frames(count, 0xFFFB1064, 104);
}

std::string Frames320(int count)
{
    return Frames(count, 0xFFFBE064, 1044);
}

int Peak(const std::string& pcm)
{
    int peak = 0;
    // Looks at the high byte of each sample alone, so the result is a multiple of 256: a sample of
    // 800 has the high byte 3 and counts as 768.
    for (std::size_t high = 1; high < pcm.size(); high += 2)
        peak = std::max(peak, std::abs(256 * static_cast<signed char>(pcm[high])));
    return peak;
}

class Decoding : public TRealLibraryTest {
protected:
    // Needs an open song and can play the same one again with other positions. The error is asked
    // for after the end, since Play returns before the song is through.
    std::string PlayToFile(int startPos = 0, int endPos = 0)
    {
        Library.SetOutputDevice(PcmFile, "out.pcm");
        EXPECT_EQ(Library.Play(startPos, endPos, &Ended), 0);
        EXPECT_TRUE(Ends());
        EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), NoError);
        return ReadFile("out.pcm");
    }

    std::string Decode(const std::string& song)
    {
        EXPECT_EQ(OpenSong(song), NoError);
        return PlayToFile();
    }

    const std::string Song = sample::Encode(sample::Tone(1000, 2));
};

TEST_F(Decoding, PcmFileHoldsTheSoundInItsOwnFormat)
{
    const std::string pcm = Decode(sample::Encode(sample::Tone(1000, 1, 16000), {16000, 1, 32}));
    EXPECT_EQ(std::tuple(Library.GetFrequency(), Library.GetBitrate(), Library.GetLayer()),
              std::tuple(16000, 32, 3));
    EXPECT_NEAR(Library.GetLength(), 1100, 50);
    EXPECT_NEAR(Library.GetCurrentPos(), Library.GetLength(), 1);
    // Mono at 16 kHz has 16 samples of 2 bytes for each millisecond.
    ASSERT_NEAR(static_cast<double>(pcm.size()), 2 * 16 * Library.GetLength(), 32);

    // Half a period on, a tone at half of full scale is its own opposite.
    const auto sampleAt = [&](int index) {
        return pcm[2 * index + 1] * 256 + static_cast<unsigned char>(pcm[2 * index]);
    };
    // A period is 16 samples, so four samples make a quarter of it and the two values are like
    // sine and cosine: their hypotenuse is the amplitude, half of 32768.
    EXPECT_NEAR(std::hypot(sampleAt(8000), sampleAt(8004)), 16384, 1500);
    EXPECT_NEAR(sampleAt(8000), -sampleAt(8008), 300);
}

TEST_F(Decoding, StartAndEndPositionsAreMilliseconds)
{
    const std::string whole = Decode(Song);
    const std::string part = PlayToFile(500, 1500);
    // 1500 - 500 = 1000 ms, exact to the sample.
    EXPECT_EQ(part.size(), BytesPerSecond);
    EXPECT_EQ(Library.GetCurrentPos(), 1500);
    EXPECT_EQ(PlayToFile(500).size(), whole.size() - BytesPerSecond / 2);
    EXPECT_EQ(PlayToFile(9000).size(), 0U);

    // Restart plays the whole song, not from the start position of the last Play.
    Library.Restart();
    ASSERT_TRUE(Ends());
    EXPECT_TRUE(ReadFile("out.pcm") == whole);
}

TEST_F(Decoding, JunkAndChangesOfFormatArePlayedThroughInSilence)
{
    const std::string mono = sample::Encode(sample::Tone(1000, 1, 22050), {22050, 1, 32});
    const std::size_t monoSize = Decode(mono).size();
    const std::size_t songSize = Decode(Song).size();
    // Must be asked here, while Song is the open one.
    const int songLength = Library.GetLength();
    // The leading tag contains a whole song, which must be neither heard nor counted.
    const std::string tagged = Id3v2Tag(Song) + Song + sample::TTag{}.Bytes();

    testing::internal::CaptureStderr();
    // A frame that is cut short is left out, but one that stray bytes follow or line ends have
    // swollen is played. Taking the last byte of every fourth frame thus costs a quarter of the
    // frames. In the last row a 2880-byte frame made almost wholly of line feeds grows to 5756
    // bytes and still counts as one.
    const std::pair<std::string, std::size_t> cases[] = {
        {Song + std::string(5000, '\0') + Song, 2 * songSize},
        {Song + Noise(100'000) + Song + Noise(100'000), 2 * songSize},
        {Frames(2) + sample::TTag{}.Bytes(), 2 * BytesPerFrame},
        {Song + mono + Song, 2 * songSize + monoSize},
        {Song + std::string(5000, 'j') + sample::TTag{}.Bytes(), songSize},
        {Song.substr(0, Song.size() - 100), songSize - BytesPerFrame},
        {tagged + tagged, 2 * songSize},
        {std::string(100, '\0') + tagged, songSize},
        {Song.substr(0, Song.size() - 400) + tagged, 2 * songSize - BytesPerFrame},
        {Song + ApeTag(Song), songSize},
        {Slipped(Song, 4, 1), songSize},
        {Slipped(Song, 3, 1), songSize},
        {Slipped(Song, 3, 300), songSize},
        {Slipped(Song, 4, -1), songSize - Split(Song).size() / 4 * BytesPerFrame},
        {WithCrLf(Song), songSize},
        {Frames(5, 0xFFE5E800, 2880) + WithCrLf(BigEndian(0xFFE5E800) + std::string(2876, '\n')),
         6 * BytesPerFrame},
    };
    for (int row = 0; const auto& [song, size] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(Decode(song).size(), size);
    }

    // The last lead is just the header of a tag, which announces 200,000 bytes where far fewer
    // follow.
    for (const std::string& lead :
         {std::string(200'000, '\0'), Noise(100'000), Id3v2Tag(Frames(700)),
          Id3v2Tag(Noise(100'000)).substr(0, 10)}) {
        EXPECT_EQ(Decode(lead + Song).size(), songSize);
        EXPECT_EQ(Library.GetLength(), songLength);
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(Decoding, DamageIsNeverHeardAsNoise)
{
    sample::TSound tone = sample::Tone(440, 4);
    // Half of full scale over 25 is about 655. Peak makes 512 or 768 of it, both within 900 ± 400,
    // while a burst of noise would go far beyond.
    for (float& sample : tone)
        sample /= 25;
    const std::string quiet = sample::Encode(tone);
    const std::string tagged = Id3v2Tag(Noise(1000) + Song) + quiet + sample::TTag{}.Bytes();
    std::string holed = quiet;
    // Blanks out 2048 bytes in every 8192, like sectors that could not be read.
    for (std::size_t sector = 4096; sector + 2048 < holed.size(); sector += 8192)
        holed.replace(sector, 2048, 2048, '\0');

    std::string overwritten; // from within the side information of every tenth frame
    // The 4 bytes of the header and 2 more stay, so the frame still passes for one. Starting the
    // noise at count gives each damaged frame other bytes.
    for (int count = 0; const std::string& frame : Split(quiet))
        overwritten += ++count % 10 == 0 ? frame.substr(0, 6) + Noise(900).substr(count) : frame;

    const std::string songs[] = {tagged + tagged, std::string(100, '\0') + tagged, holed,
                                 Slipped(quiet, 6, -100), overwritten};
    for (int row = 0; const std::string& song : songs) {
        SCOPED_TRACE(row++);
        EXPECT_NEAR(Peak(Decode(song)), 900, 400);
    }

    // In the next two cases no byte of the song is lost, so the sound must be the same to the last
    // sample.
    const std::string sound = Decode(quiet);
    EXPECT_TRUE(Decode(Slipped(quiet, 4, 1)) == sound);
    EXPECT_TRUE(Decode(WithCrLf(quiet)) == sound);

    // A byte put into one frame shifts the data of the next ones.
    for (std::size_t place = 4400; place < 30'000; place += 317) {
        // The step of 317 moves the extra byte to another place within the frame from one round to
        // the next.
        EXPECT_LT(Peak(Decode(quiet.substr(0, place) + 'x' + quiet.substr(place))), 2000) << place;
    }
    // Music that sets in loudly is not taken for such a burst, wherever the damage falls.
    for (const int silence : {30, 31, 32}) {
        // Three lengths of silence let the slip after every third frame meet the onset of the
        // music in each possible position.
        const std::string pcm = Decode(Slipped(Frames(silence, 0xFFFB9044) + Song, 3, 1));
        // Measures one frame, ten frames after the music sets in; the undamaged tone reaches about
        // 16,000.
        EXPECT_GT(Peak(pcm.substr((silence + 10) * BytesPerFrame, BytesPerFrame)), 10'000);
    }
}

TEST_F(Decoding, EveryKindOfFrameIsPlayedAndAVaryingStreamIsCounted)
{
    // Each row has 100 frames, of 384, 576 or 1152 samples depending on layer and version: 100 *
    // 384 / 44100 Hz is 871 ms. In the last row the first frame has 320 kbit/s; at that rate the
    // whole file would last 1058 ms, not 2612.
    const std::tuple<std::string, int, int> cases[] = {
        {Frames(100, 0xFFFFC000, 416), 1, 871},
        {Frames(100, 0xFFF7E800, 768), 1, 2400},
        {Frames(100, 0xFFFDA400, 576), 2, 2400},
        {Frames(100, 0xFFF5E400, 960), 2, 4800},
        {Frames(100, 0xFFE31800, 72), 3, 7200},
        {Frames(1, 0xFFFBE064, 1044) + Frames(99), 3, 2612},
    };
    for (const auto& [song, layer, length] : cases) {
        const std::size_t bytes = Decode(song).size();
        EXPECT_EQ(Library.GetLayer(), layer);
        EXPECT_NEAR(Library.GetLength(), length, 5);
        EXPECT_NEAR(static_cast<double>(bytes) / 4 * 1000 / Library.GetFrequency(), length, 1);
    }
}

TEST_F(Decoding, LengthIsThatOfTheSound)
{
    // 100 + 283 = 383 frames of 26.12 ms last 10 s, however many bytes they take.
    const std::string varying = WithXingHeader(Frames32(100) + Frames320(283), 383);
    const std::string cover(300'000, 'c');
    // Lengths must come from the sound, not the size: the 300,000 bytes of the cover alone would
    // be 18.75 s at 128 kbit/s. In the third row the Xing header still claims 383 frames, but 191
    // are cut off and the 192 left last 5 s.
    const std::pair<std::string, double> cases[] = {
        {Frames32(115) + Frames(651), 20'000},
        {varying + varying, 20'000},
        {varying.substr(0, varying.size() - Frames320(191).size()), 5'000},
        {Frames320(383) + Frames(383), 20'000},
        {Frames(383) + ApeTag(cover), 10'000},
        {std::string(100, '\0') + Id3v2Tag(Song + cover) + Frames(383), 10'000},
        {Frames(200) + Id3v2Tag(cover.substr(0, 6000)) + Frames(183), 10'000},
        {Slipped(Frames(383), 4, 100), 10'000},
    };
    for (int row = 0; const auto& [song, length] : cases) {
        SCOPED_TRACE(row++);
        EXPECT_EQ(OpenSong(song), NoError);
        EXPECT_NEAR(Library.GetLength(), length, 0.01 * length);
    }
}

TEST_F(Decoding, EncoderDelayAndPaddingAreLeftOut)
{
    constexpr int decoderDelay = 529;
    const std::string all = Decode(Song);
    // The front loses 576 + 529 = 1105 samples. In all 1576 are dropped, so the end loses 471: the
    // decoder's own delay has pushed the sound back by 529.
    const std::string music
        = all.substr(4 * (XingDelay + decoderDelay), all.size() - 4 * (XingDelay + XingPadding));
    EXPECT_TRUE(Decode(WithXingHeader(Song, Split(Song).size())) == music);
    EXPECT_NEAR(Library.GetLength(), 1000.0 * static_cast<double>(music.size()) / BytesPerSecond,
                1);
    // Positions count from the first sample of the music, not from the encoder's delay.
    EXPECT_EQ(PlayToFile(1500).size(), music.size() - 3 * BytesPerSecond / 2);
}

TEST_F(Decoding, FarSeekLandsNearItsTarget)
{
    // Of the time, the first half takes a fifth of the bytes.
    std::string contents;
    // At 50 percent this gives 256 * 50 / 250 = 51, a fifth of 256. From there the place rises
    // four times as fast, as the frames grow from 104 to 417 bytes.
    for (int percent = 0; percent < 100; ++percent)
        contents += static_cast<char>(256 * (percent + 3 * std::max(percent - 50, 0)) / 250);

    // 24,000 frames last 626.9 s, so about 7 s remain after the start position. In the mixed songs
    // a seek by the bit rate of the first frame would miss by far.
    const std::pair<std::string, double> cases[] = {
        {sample::LongSong(600) + sample::LongSong(600), 2},
        {Frames32(24'000), 0.001},
        {Frames32(12'000) + Frames(12'000), 0.001},
        {WithXingHeader(Frames32(12'000) + Frames(12'000), 24'000, contents), 2},
    };
    for (int row = 0; const auto& [song, tolerance] : cases) {
        SCOPED_TRACE(row++);
        ASSERT_EQ(OpenSong(song), NoError);
        const int start = 620'000;
        const auto samples = static_cast<double>(PlayToFile(start).size() / 4);
        EXPECT_NEAR(samples / Library.GetFrequency(), (Library.GetLength() - start) / 1000.0,
                    tolerance);
    }
}

TEST_F(Decoding, WhatIsNoSongIsAnInputError)
{
    ASSERT_EQ(mkfifo("fifo", 0600), 0);
    WriteFile("empty");
    // Two million bytes full of false headers must still not pass for a song.
    WriteFile("wave", Noise(1'000'000));
    for (const char* name : {"missing", ".", "fifo", "empty", "wave"}) {
        EXPECT_EQ(OpenFile(name), InputError) << name;
        EXPECT_EQ(Library.GetPlayerMode(), ModeClosed);
    }
}

TEST_F(Decoding, CallsMustFitTheMode)
{
    // Closing what is already closed is allowed; the next three calls need an open song.
    EXPECT_EQ(ErrorAfter(Library.Close), NoError);
    EXPECT_EQ(ErrorAfter(Library.Restart), IncorrectMode);
    EXPECT_EQ(ErrorAfter(Library.GetLength), IncorrectMode);
    EXPECT_EQ(Library.Play(0, 0, &Ended), IncorrectMode);

    // Now a song is open but not playing: a second opening, Stop, Pause and Seek are refused,
    // while the priority can be set.
    ASSERT_EQ(OpenSong(Song), NoError);
    EXPECT_EQ(OpenFile("song.mp3"), IncorrectMode);
    EXPECT_EQ(ErrorAfter(Library.Stop), IncorrectMode);
    EXPECT_EQ(ErrorAfter(Library.Pause, false), IncorrectMode);
    EXPECT_EQ(ErrorAfter(Library.Seek, 0), IncorrectMode);
    EXPECT_EQ(ErrorAfter(Library.SetPriority, 15), NoError);

    PlayToFile();
    EXPECT_EQ(Library.GetPlayerMode(), ModeStopped);
    // After the end the mode stays at stopped until it is reset.
    Library.ResetPlayerMode();
    EXPECT_EQ(Library.GetPlayerMode(), ModeOpen);
}

TEST_F(Decoding, FullDiskIsReportedOnce)
{
    ASSERT_EQ(OpenSong(Song), NoError);
    // A write to /dev/full fails for want of space, so Play still succeeds and the error turns up
    // later. Asking for the error clears it.
    Library.SetOutputDevice(PcmFile, "/dev/full");
    ASSERT_EQ(Library.Play(0, 0, &Ended), 0);
    ASSERT_TRUE(Ends());
    EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), OutputError);
    EXPECT_EQ(ErrorAfter(Library.GetCurrentPos), NoError);
}

// Through the player component, whose events are the callbacks.
class StreamEvents : public Decoding {
protected:
    StreamEvents()
    {
        Bytes.setData(QByteArray::fromStdString(Song));
        Player.PathToDLL = DELIVERY_DIR;
        Player.FromStream = true;
        Player.OutFilename = "out.pcm";
        Player.SetOutputDevice(TMPEGPlayer::pcmfile);
        // Hands out the buffer as the context, which the close handler gets back.
        Player.OnOpenStream = [this](bool&, void*& context) {
            Bytes.open(QIODevice::ReadOnly);
            context = &Bytes;
        };
        Player.OnCloseStream = [](void* context) { static_cast<QBuffer*>(context)->close(); };
        Player.OnGetStreamSize
            = [this](void*, int& size) { size = static_cast<int>(Bytes.size()); };
        Player.OnReadStream = [this](void*, void* buffer, int wanted, int& got, bool& succeeded) {
            // The default of FailsAfter lies beyond the songs used here, so this throws just where
            // a test lowers it. The player has to turn the exception into an input error.
            if (Bytes.pos() > FailsAfter)
                throw std::runtime_error("scratched");
            got = static_cast<int>(Bytes.read(static_cast<char*>(buffer), wanted));
            BytesRead += got;
            succeeded = true;
        };
        Player.LoadDLL();
    }

    void AllowSeeking()
    {
        Player.OnSeekStream = [this](void*, int offset, int moveMethod, int& position) {
            // moveMethod is 0, 1 or 2: from the start, the current place or the end. A failed seek
            // is told by the position -1.
            const qint64 origins[] = {0, Bytes.pos(), Bytes.size()};
            position
                = Bytes.seek(origins[moveMethod] + offset) ? static_cast<int>(Bytes.pos()) : -1;
        };
    }

    std::string PlayThroughEvents()
    {
        Player.Play();
        EXPECT_TRUE(Eventually([&] { return Player.GetPlayerMode() == ModeStopped; }));
        return ReadFile("out.pcm");
    }

    // Declared before Player and so destroyed after it, because the player's handlers use the
    // buffer.
    QBuffer Bytes;
    qint64 BytesRead = 0;
    qint64 FailsAfter = INT32_MAX;
    TMPEGPlayer Player;
};

TEST_F(StreamEvents, StreamThatCannotSeekPlaysOnceOrAsOftenAsItRestarts)
{
    const std::string expected = Decode(Song);
    Library.Close();
    EXPECT_TRUE(PlayThroughEvents() == expected);
    EXPECT_NEAR(Player.GetLength(), 2050, 50);
    // With neither a seek nor a restart event there is no way back to the start.
    EXPECT_EQ(ErrorOf([&] { Player.Restart(); }), "4 Input stream is non-seekable");

    Player.OnRestartStream = [this](void*, bool& succeeded) { succeeded = Bytes.reset(); };
    Player.Restart();
    EXPECT_TRUE(PlayThroughEvents() == expected);
    Player.Close();
    EXPECT_FALSE(Bytes.isOpen());
}

TEST_F(StreamEvents, StartPositionNeedsTheSeekEvent)
{
    Player.StartPos = 1000;
    Player.EndPos = 1500;
    EXPECT_EQ(ErrorOf([&] { Player.Play(); }), "4 Input stream is non-seekable");
    Player.Close();

    AllowSeeking();
    // 1500 - 1000 = 500 ms, half a second of bytes.
    EXPECT_EQ(PlayThroughEvents().size(), BytesPerSecond / 2);
}

TEST_F(StreamEvents, WellFormedSongIsOpenedWithoutBeingReadWhole)
{
    AllowSeeking();
    Player.OnGetStreamSize = nullptr; // a seek to the end tells it
    // The third song carries two tags of a megabyte each; reading through both would already
    // exceed the tenth that is allowed, so they have to be jumped over.
    const std::string songs[] = {
        Frames(20'000),
        sample::LongSong(600), // whose frames do not keep step
        Id3v2Tag(std::string(1'000'000, 'c')) + Frames(20'000) + ApeTag(std::string(1'000'000, 'c'))
            + sample::TTag{}.Bytes(),
        WithXingHeader(Frames32(10'000) + Frames320(10'000), 20'000),
    };
    for (int row = 0; const std::string& song : songs) {
        SCOPED_TRACE(row++);
        Bytes.setData(QByteArray::fromStdString(song));
        BytesRead = 0;
        Player.Open();
        EXPECT_LT(BytesRead, Bytes.size() / 10);
        Player.Close();
    }
}

TEST_F(StreamEvents, ReadThatFailsInMidSongIsReportedOnce)
{
    // Half of the bytes is about 1000 ms into the song, and there the position must stay after the
    // failure.
    FailsAfter = Bytes.size() / 2;
    for (const bool seekable : {false, true}) {
        if (seekable)
            AllowSeeking(); // so that the measuring of its length fails too
        Player.Open();
        PlayThroughEvents();
        // The first question gets the error, the next one an answer.
        EXPECT_EQ(ErrorOf([&] { Player.GetCurrentPos(); }), "3 Input stream error");
        EXPECT_NEAR(Player.GetCurrentPos(), 1000, 200);
    }

    Player.OnReadStream = nullptr;
    EXPECT_EQ(ErrorOf([&] { Player.Open(); }), "3 Input stream error");
}

TEST_F(StreamEvents, UnderrunIsPlayedThrough)
{
    const TSoundServer server;
    TListener listener;
    std::latch hiccupIsOver(1);
    // Wraps a copy of the fixture's handler. Past the middle the reading waits at the latch, as
    // with a slow source; once counted down, the latch holds up no later read.
    Player.OnReadStream = [&, read = Player.OnReadStream](auto&&... arguments) {
        if (Bytes.pos() > Bytes.size() / 2)
            hiccupIsOver.wait();
        read(arguments...);
    };
    Player.SetOutputDevice(TMPEGPlayer::wavemapper);
    Player.Play();

    EXPECT_TRUE(Eventually([&] { return listener.SecondsOf(1000) > 0.1; }));
    // Half of the two seconds has been read, so about 1 s of the tone can have been heard so far.
    EXPECT_LT(listener.FinalSecondsOf(1000), 1.1);
    EXPECT_EQ(ErrorOf([&] { Player.Seek(0); }), "4 Input stream is non-seekable");
    // Without this the song could not reach its end and the wait in PlayThroughEvents would fail.
    hiccupIsOver.count_down();
    PlayThroughEvents();
    EXPECT_GT(listener.FinalSecondsOf(1000), 1.9);
    // The read handler refers to locals of this test, so the stream is closed before they go.
    Player.Close();
}

} // namespace
} // namespace mpegdll
