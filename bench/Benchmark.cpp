// Measures the delivered player and the libraries behind it, each beside its yardstick.

#include "bench/Probes.h"
#include "indexbuilder/AlbumScan.h"
#include "sample/Encoder.h"
#include "tests/support/Desktop.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"
#include "tests/support/SoundServer.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace fs = std::filesystem;
using namespace support;

namespace bench {
namespace {

// Builds its own music collections in a scratch directory, runs the player and small helper
// programs on them, and prints one line per figure through Report. Each group of measurements
// compares a figure with a yardstick taken on the same machine or with a fixed limit. The current
// directory is shared state: the player is started inside the collection it is to show, so the
// collections are kept as absolute paths and built before the first measurement moves away. A
// missed target is only printed; the exit code reports exceptions alone.
constexpr const char* Tunavo = DELIVERY_DIR "/Tunavo";
// The report texts spell out this number and the next one, so they have to be changed along with
// them.
constexpr int ManyAlbums = 10'000;
constexpr int SongChanges = 1'000;
// The two pitches tell by ear which song is playing: every song of an album sounds at this one
// except the last.
constexpr double UsualPitch = 600;
constexpr double LastPitch = 1400;

// Expects the helper programs beside the benchmark's own executable. It needs the QCoreApplication
// that main creates first.
QString Helper(const char* name)
{
    return QCoreApplication::applicationDirPath() + '/' + name;
}

// The caller judges whether the target is met, since some targets are a ratio, some a difference
// and some a fixed limit; the target text is only printed.
void Report(const char* work, double figure, const char* unit, const char* yardstick,
            double measure, bool met, const char* target)
{
    std::printf("%-32s %7.2f %-4s  %-22s %7.2f  %-6s %s\n", work, figure, unit, yardstick, measure,
                met ? "met" : "MISSED", target);
    // Shows each result at once even when the output goes to a file or pipe, where it would
    // otherwise be held back.
    std::fflush(stdout);
}

// The medians of two measurements, taken in turns so that the machine's moods strike both.
std::pair<double, double> Medians(const std::function<double()>& first,
                                  const std::function<double()>& second)
{
    // Odd, so that after sorting the element at index 10 has ten values on either side and is the
    // true median.
    constexpr int runs = 21;
    std::vector<double> firsts;
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        firsts.push_back(first());
        seconds.push_back(second());
    }
    std::ranges::sort(firsts);
    std::ranges::sort(seconds);
    return {firsts[runs / 2], seconds[runs / 2]};
}

// Serves twice: it prepares the collections and is itself the work timed by MeasureIndexing.
void Index(const fs::path& root)
{
    const auto albumTable = quillon::ScanCompilation(root, "Benchmark");
    albumindex::WriteIndex(root / albumindex::IndexFileName, albumTable);
}

// Its first album has a cover and that many songs, of which the last has a pitch of its own.
fs::path MakeCompilation(const fs::path& name, int albums, int songs)
{
    // Fixed now, because later steps change the current directory.
    const fs::path root = fs::absolute(name);
    WriteFile(root / "A/last.mp3", sample::LongSong(LastPitch));
    // Counting from 1 leaves room for last.mp3: 12 songs are 11 links and that one file. Hard
    // links share one file's data, so even a thousand songs take little space, but they require
    // song.mp3 to exist in the current directory.
    for (int song = 1; song < songs; ++song)
        fs::create_hard_link("song.mp3", root / "A" / (std::to_string(song) + ".mp3"));
    fs::copy(DELIVERY_DIR "/../sample-compilation/Mattino sul lago/front.jpg", root / "A");
    for (int album = 1; album < albums; ++album) {
        // 7919 shares no factor with 10,000, so the numbers never repeat, yet they are not created
        // in sorted order: albums 1, 2 and 3 become 7919, 5838 and 3757.
        const fs::path directory
            = root / ("Artist " + std::to_string(album * 7919 % ManyAlbums) + " - Album");
        // Every tenth album keeps its song one level deeper, so the scan also has to look into
        // subdirectories.
        WriteFile(directory / (album % 10 == 0 ? "CD1/1.mp3" : "1.mp3"));
    }
    fs::copy(DELIVERY_DIR "/MPEGDLL.DLL", root);
    // Comes last, as the index must describe the files put in place above.
    Index(root);
    return root;
}

double StartIn(const fs::path& compilation)
{
    // The player gets no argument; the directory it starts in selects the collection.
    fs::current_path(compilation);
    return MillisecondsToWindow(Tunavo);
}

void MeasureStart(const fs::path& small, const fs::path& large)
{
    const auto [player, empty] = Medians(
        [&] { return StartIn(small); }, [] { return MillisecondsToWindow(Helper("EmptyWindow")); });
    // With an empty window at 100 ms, the player may take up to 140 ms.
    Report("start to window shown", player, "ms", "empty window", empty, player <= 1.4 * empty,
           "at most 1.4 x");
    // The small collection is timed again rather than reusing the earlier median, so both figures
    // come from the same alternating runs.
    const auto [many, one]
        = Medians([&] { return StartIn(large); }, [&] { return StartIn(small); });
    Report("start with 10,000 albums", many, "ms", "with one album", one, many <= 2 * one,
           "at most 2 x");
}

double MemoryOfEmptyWindow(const TDesktop& desktop)
{
    const TProcess window(Helper("EmptyWindow"));
    // Memory is read only once the window is there, so that the start-up is included.
    desktop.AwaitWindow("EmptyWindow");
    return ResidentMegabytes(window);
}

void AwaitTone(double hertz)
{
    TListener listener;
    // More than a second of the tone must be heard, so the measurement that follows falls into
    // real playback.
    Await([&] { return listener.SecondsOf(hertz) > 1; }, "the song");
}

double CpuOfMpg123()
{
    // The path is relative, so the caller must already have entered the collection. Song 1 has the
    // usual pitch.
    const TProcess mpg123("mpg123", {"-q", "-o", "alsa", "A/1.mp3"});
    AwaitTone(UsualPitch);
    return CpuPercent(mpg123);
}

void MeasurePlaying(const TDesktop& desktop, const fs::path& compilation)
{
    fs::current_path(compilation);
    // Both yardsticks are taken before the player starts, so it does not compete with them.
    const double emptyMemory = MemoryOfEmptyWindow(desktop);
    const double mpg123Cpu = CpuOfMpg123();

    const TProcess player(Tunavo);
    // The title is the name that Index gave to the collection.
    desktop.AwaitWindow("Benchmark");
    desktop.Click(PlayButton);
    AwaitTone(UsualPitch);
    const double cpu = CpuPercent(player);
    const double memory = ResidentMegabytes(player);
    Report("CPU while playing", cpu, "%", "mpg123 -q -o alsa", mpg123Cpu, cpu <= 2.5 * mpg123Cpu,
           "at most 2.5 x");
    Report("resident memory while playing", memory, "MB", "empty window", emptyMemory,
           memory <= emptyMemory + 9, "at most 9 MB more");

    // The album has one song more than there are changes, so a thousand steps from the first song
    // end on the last.
    for (int change = 0; change < SongChanges; ++change) {
        desktop.Click(NextButton);
        desktop.Click(PlayButton);
    }
    // Hearing the last song's own pitch shows that the clicks were carried out, not merely sent,
    // before memory is compared.
    AwaitTone(LastPitch);
    const double later = ResidentMegabytes(player);
    Report("  after 1,000 song changes", later, "MB", "before them", memory, later <= memory + 1,
           "flat (within 1 MB)");
}

// The seconds and the bytes that it takes to read a song's data.
std::pair<double, double> ReadSong(const std::string& bytes)
{
    WriteFile("read.mp3", bytes);
    const QStringList figures = OutputOf(Helper("ReadSong"), {"read.mp3"}).split(' ');
    // The helper prints two figures with a space between; anything else means that it failed, and
    // would make the indexing below invalid.
    if (figures.size() != 2)
        throw std::runtime_error("The song was not read");
    return {figures[0].toDouble(), figures[1].toDouble()};
}

void MeasureReading()
{
    // A tag of two million bytes stands before the frames, so a reader that loads the tag instead
    // of skipping it goes far over the 64 KiB limit.
    const std::string song = Id3v2Tag(std::string(2'000'000, 'c')) + Frames(100'000);
    const double kibibytes = ReadSong(song).second / 1024;
    Report("reading a song's data", kibibytes, "KiB", "file size, MB",
           static_cast<double>(song.size()) / 1e6, kibibytes <= 64, "at most 64 KiB");

    constexpr int megabytes = 50;
    // The junk has to be searched before the three frames at the end are found. Fifty megabytes in
    // 1.25 seconds are exactly the required 40 MB/s.
    const double speed
        = megabytes / ReadSong(std::string(megabytes * 1'000'000, 'j') + Frames(3)).first;
    Report("header search through junk", speed, "MB/s", "junk, MB", megabytes, speed >= 40,
           "40 MB/s or more");
}

void MeasureIndexing(const fs::path& root)
{
    const auto runFind = [&] {
        // Walks the top two levels and discards the names, which gives the bare cost of listing
        // the directories.
        OutputOf("find", {root.c_str(), "-maxdepth", "2", "-fprint", "/dev/null"});
    };
    const auto [indexing, find] = Medians([&] { return Milliseconds([&] { Index(root); }); },
                                          [&] { return Milliseconds(runFind); });
    Report("indexing 10,000 albums", indexing, "ms", "find -maxdepth 2", find, indexing <= 2 * find,
           "at most 2 x");
}

void MeasureAll()
{
    const TSandbox sandbox;
    const TScratchDirectory scratch;
    const TDesktop desktop;
    const TSoundServer server;

    // Must come before the collections, which link to this file by its relative name.
    WriteFile("song.mp3", sample::LongSong(UsualPitch));
    const fs::path small = MakeCompilation("small", 1, 12);
    const fs::path large = MakeCompilation("large", ManyAlbums, 12);
    // One song more than the changes, because the first is already selected before any click.
    const fs::path longAlbum = MakeCompilation("long", 1, SongChanges + 1);

    MeasureStart(small, large);
    MeasurePlaying(desktop, longAlbum);
    MeasureReading();
    MeasureIndexing(large);
}

} // namespace
} // namespace bench

int main(int argc, char** argv)
try {
    const QCoreApplication application(argc, argv);
    // Exceptions from here reach the handler after the sandbox, desktop and sound server have been
    // destroyed in reverse order of creation.
    bench::MeasureAll();
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
