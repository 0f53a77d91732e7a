// Writes the small compilation that ./run plays: synthesised tunes, painted covers and the index.

#include "indexbuilder/AlbumScan.h"
#include "platform/Text.h"
#include "sample/Encoder.h"
#include "sample/Tag.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <iostream>
#include <numbers>

namespace fs = std::filesystem;

namespace sample {
namespace {

// Perform and Strike make their samples at this rate and WriteSong encodes with it; two different
// rates would change the pitch and speed of the tunes.
constexpr TEncoding Encoding{.Rate = 32000, .Channels = 1, .KilobitsPerSecond = 48};
constexpr const char* Artist = "Orchestra Tunavo";
constexpr std::uint8_t Instrumental = 33;

struct TTune {
    const char* Album;
    // Empty for an album without CDs, whose songs then lie directly in the album's directory.
    const char* CD;
    // A single digit, since WriteSong always puts one 0 before it.
    int Number;
    const char* Title;
    double Beat; // seconds
    std::string_view Notes; // one a beat: steps of a pentatonic scale, or a dot for a rest
};

// WriteCompilation finds the tunes for the back cover's track list by this name.
constexpr const char* CoveredAlbum = "Mattino sul lago";
constexpr TTune Tunes[] = {
    {CoveredAlbum, "", 1, "Prima luce", 0.34, "0235.5.3235.7.5.3532.0.2320."},
    {CoveredAlbum, "", 2, "Vele al vento", 0.22, "57585753.35373532.23252320.0235785.5"},
    {CoveredAlbum, "", 3, "Caffè sul molo", 0.28, "4.45.4.2.21.2.4.45.7.5.42.1.4"},
    {"Viaggio in due tempi", "CD1", 1, "Partenza", 0.2, "0.02.23.35.5787.5.53.32.2035.5."},
    {"Viaggio in due tempi", "CD1", 2, "Il treno della sera", 0.25,
     "141415141.242426242.1414764.4"},
    {"Viaggio in due tempi", "CD2", 1, "Città lontane", 0.36, "9.87.5.78.6.54.2.45.4."},
    {"Viaggio in due tempi", "CD2", 2, "Ritorno", 0.3, "875.753.532.320.0235320.0"},
};

// Adds a bell-like note that rings on under the next ones.
void Strike(std::span<float> sound, int step)
{
    // The half-tones of the scale's five steps above the start of their octave.
    constexpr int semitones[] = {0, 2, 4, 7, 9};
    constexpr double middleC = 261.63;
    // The integer division counts whole octaves. Step 7 is one octave and 4 half-tones, so exp2(1
    // + 4 / 12) is about 2.52, which gives 659 Hz.
    const double hertz = middleC * std::exp2(step / 5 + semitones[step % 5] / 12.0);
    for (int index = 0; index < std::ssize(sound); ++index) {
        const double time = static_cast<double>(index) / Encoding.Rate;
        const double phase = 2 * std::numbers::pi * hertz * time;
        // The note rises over its first 5 ms, which avoids a click, and then dies away. After two
        // seconds exp(-7) leaves less than a thousandth, so it can be cut off there.
        const double envelope = std::min(time * 200, 1.0) * std::exp(-3.5 * time);
        // The sound is added to what is there, so that notes overlap. The overtone is multiplied
        // by the envelope twice and so fades faster than the note.
        sound[index] += static_cast<float>(
            0.25 * envelope * (std::sin(phase) + envelope * std::sin(2 * phase) / 2));
    }
}

TSound Perform(const TTune& tune)
{
    // A beat in samples: 0.25 seconds make 8000.
    const auto beat = static_cast<std::size_t>(tune.Beat * Encoding.Rate);
    constexpr std::size_t ring = 2 * Encoding.Rate;
    // The extra two seconds let the last note ring out, and keep the span of every note inside the
    // sound.
    TSound sound(tune.Notes.size() * beat + ring);
    for (std::size_t index = 0; index < tune.Notes.size(); ++index) {
        if (tune.Notes[index] != '.')
            Strike(std::span(sound).subspan(index * beat, ring), tune.Notes[index] - '0');
    }
    return sound;
}

void WriteSong(const fs::path& root, const TTune& tune)
{
    const fs::path directory = root / tune.Album / tune.CD;
    fs::create_directories(directory);
    // The tag needs Windows-1252. Only the titles have letters beyond ASCII, so the other texts
    // can go in as they are.
    const TTag tag{platform::EncodeText(tune.Title),
                   Artist,
                   tune.Album,
                   "2000",
                   "Brano di esempio",
                   Instrumental};
    // The first tune becomes "01 - Prima luce.mp3".
    platform::TReplacementFile file(
        directory / ('0' + std::to_string(tune.Number) + " - " + tune.Title + ".mp3"));
    // An ID3 version 1 tag is found by its place, the last 128 bytes of the file, so it follows
    // the sound.
    file.Write(Encode(Perform(tune), Encoding) + tag.Bytes());
    file.Commit();
}

// A sun over water, with some lines of text in the sky.
void WriteCover(const fs::path& path, const QColor& sky, const QColor& horizon, const QString& text,
                int textSize)
{
    QImage cover(400, 360, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    QLinearGradient air(0, 0, 0, 240);
    air.setStops({{0, sky}, {1, horizon}});
    painter.fillRect(cover.rect(), air);
    painter.setBrush(QColor(0xFF, 0xF1, 0xC4));
    // The sun reaches from 172 down to 300; the water, painted next, hides all of it below 240.
    painter.drawEllipse(QPoint(200, 236), 64, 64);
    painter.fillRect(0, 240, 400, 120, sky.darker(150));
    for (int ripple = 0; ripple < 7; ++ripple) {
        // The strips narrow from 124 pixels at the top to 28 for the seventh. They still use the
        // sun's brush, as fillRect takes its own colour and leaves the painter's alone.
        const int reach = 62 - 8 * ripple;
        painter.drawRoundedRect(200 - reach, 250 + 14 * ripple, 2 * reach, 5, 2, 2);
    }

    QFont font("Liberation Serif");
    font.setPixelSize(textSize);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 10, 400, 150), Qt::AlignCenter, text);
    // The painter has to finish with the image before it is saved.
    painter.end();
    // QImage tells of a failure only by its result, so it is turned into an exception here for
    // main to report.
    if (!cover.save(platform::DecodeText(path.native()), "jpeg", 88))
        throw std::runtime_error("Cannot write " + path.native());
}

void WriteCompilation(const fs::path& root)
{
    QStringList trackList;
    for (const TTune& tune : Tunes) {
        WriteSong(root, tune);
        // The string_view makes this compare the text; two plain pointers would compare addresses.
        if (std::string_view(tune.Album) == CoveredAlbum)
            trackList.push_back(tune.Title);
    }
    WriteCover(root / CoveredAlbum / "front.jpg", 0x1F5FAE, 0xF2A93B, CoveredAlbum, 46);
    WriteCover(root / CoveredAlbum / "back.jpg", 0x2B2A66, 0xC8613F, trackList.join('\n'), 32);

    // The scan comes after the songs and covers are written, so that the index describes the
    // finished directory.
    const auto albumTable = quillon::ScanCompilation(root, "Tunavo - Compilation di esempio");
    albumindex::WriteIndex(root / albumindex::IndexFileName, albumTable);
}

} // namespace
} // namespace sample

int main(int argc, char** argv)
try {
    // This error too ends in the handler below, which prints it and returns 1. Reaching the end of
    // the try block returns 0.
    if (argc != 2)
        throw std::invalid_argument("Usage: MakeSample DIRECTORY");
    // Qt chooses its platform when the application is constructed, so this has to come before.
    qputenv("QT_QPA_PLATFORM", "offscreen"); // fonts need an application, but no display
    const QGuiApplication application(argc, argv);
    sample::WriteCompilation(argv[1]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
