/*
 * Drives TMPEGPlayer against a scripted decoder library that plays no sound. Script is the link
 * between the two: the decoder notes the calls it gets there, and a test sets errors, position and
 * the end of the song through it. Binding prepares a player that has not loaded the library yet,
 * and Playing loads it and drops the calls made so far. Ticks arrive through the event loop, so
 * tests that wait for them use Eventually.
 */
#include "components/MPEGPlay.h"
#include "tests/support/DecoderScript.h"
#include "tests/support/PlayerErrors.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Windows.h"

#include <QSignalSpy>
#include <dlfcn.h>
#include <gmock/gmock.h>

namespace components {
namespace {

namespace fs = std::filesystem;
using namespace support;
using testing::ElementsAre;
using testing::IsEmpty;

const std::string NotLoaded = "0 MPEG library not loaded";
const std::string IncorrectMode = "2 Incorrect mode";

bool IsLoaded(const fs::path& library)
{
    // RTLD_NOLOAD gives a handle just for a library that is already in the process, but that
    // handle adds a reference; without the dlclose the test itself would keep the library loaded.
    const std::unique_ptr<void, int (*)(void*)> handle(
        dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD), dlclose);
    return handle != nullptr;
}

class Binding : public testing::Test {
protected:
    Binding()
    {
        // The script outlives a test, so it is emptied before the next one.
        Script = {};
        MakeDirectories({"lib"});
        // The copy's name differs in case from the original's, and a search in lib has to find it
        // all the same.
        fs::copy(QCoreApplication::applicationDirPath().toStdString() + "/MPEGDLL.DLL", Copy);
        Player->UseTimer = true;
        Player->SetTimerFreq(1);
        Player->SetStreamName("song");
    }

    std::string ErrorIn(void (TMPEGPlayer::*operation)())
    {
        return ErrorOf([&] { (*Player.*operation)(); });
    }

    TScratchDirectory Scratch;
    const fs::path Copy = Scratch.Path() / "lib/MpegDll.dll";
    std::unique_ptr<TMPEGPlayer> Player = std::make_unique<TMPEGPlayer>();
};

class Playing : public Binding {
protected:
    Playing()
    {
        Player->LoadDLL();
        Script.TakeCalls();
    }
};

TEST_F(Binding, BindsOnceAndUnbindsAfterClosing)
{
    Player->PathToDLL = "lib";
    Player->LoadDLL();
    // A second load must not bring a second init.
    Player->LoadDLL();
    EXPECT_TRUE(IsLoaded(Copy));
    Player->Open();
    // Unloading with a stream open closes the stream first and calls deinit after it.
    Player->UnloadDLL();

    EXPECT_THAT(Script.Calls, ElementsAre("init", "Open song", "Close", "deinit"));
    EXPECT_FALSE(IsLoaded(Copy));
    for (const auto operation : {&TMPEGPlayer::UnloadDLL, &TMPEGPlayer::Open, &TMPEGPlayer::Play,
                                 &TMPEGPlayer::Restart, &TMPEGPlayer::Close})
        EXPECT_EQ(ErrorIn(operation), NotLoaded);
    // Stop answers with the mode and not with the missing library, unlike the operations above.
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Stop), IncorrectMode);
}

TEST_F(Binding, BareNameIsNeverLoadedFromTheCurrentDirectory)
{
    // The copy now lies in the current directory, where a load without PathToDLL must not find it.
    fs::current_path("lib");
    Player->LoadDLL();
    EXPECT_FALSE(IsLoaded(Copy));
}

TEST_F(Binding, FailureLeavesNothingLoaded)
{
    // An error code is kept as a byte, so -1 comes out as 255. Codes 9 and 255 have no text of
    // their own and share one.
    const std::tuple<fs::path, int, std::string> cases[] = {
        {"nowhere/x", 0, "0 Can't load MPEG library"},
        {INCOMPLETE_DECODER_DIR "/MPEGDLL.DLL", 0, NotLoaded},
        {Copy, 3, "3 Input stream error"},
        {Copy, 9, "9 Internal decoder error"},
        {Copy, -1, "255 Internal decoder error"},
    };
    for (const auto& [library, initError, expected] : cases) {
        Player->PathToDLL = library.parent_path();
        Script.Errors["init"] = initError;
        EXPECT_EQ(ErrorIn(&TMPEGPlayer::LoadDLL), expected);
        EXPECT_FALSE(IsLoaded(library));
        EXPECT_EQ(ErrorIn(&TMPEGPlayer::Open), NotLoaded);
    }
}

TEST_F(Binding, WithoutTicksTheEndGoesUnnoticed)
{
    const QSignalSpy reports(Player.get(), &TMPEGPlayer::OnPosUpdate);
    // Going through 0 switches the ticks off, and the 1 after it does not bring them back.
    Player->SetTimerFreq(0);
    Player->SetTimerFreq(1);
    Player->LoadDLL();
    Player->UseTimer = true; // too late: the timer took its interval at the binding
    Player->Play();
    Script.EndSong();
    QCoreApplication::processEvents();

    // The player learns of the end from a tick, so it still claims to play, while Stop fails
    // because the library has already ended.
    EXPECT_EQ(reports.size(), 0);
    EXPECT_TRUE(Player->IsPlaying());
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Stop), IncorrectMode);
}

TEST_F(Playing, SettingsReachTheLibraryInOrder)
{
    // Without a file name the choice of pcmfile does not take, so the name has to be set first.
    Player->SetOutputDevice(TMPEGPlayer::pcmfile);
    Player->setProperty("OutFilename", "out");
    EXPECT_EQ(Player->GetOutputDevice(), TMPEGPlayer::wavemapper);
    Player->SetOutputDevice(TMPEGPlayer::pcmfile);
    Player->SetPlayerPriority(TMPEGPlayer::Idle);
    Player->StartPos = 10;
    Player->EndPos = 20;
    Player->AutoPlay = true;
    Player->Open();

    // The priority goes out at once and again after the opening; device and positions wait until
    // the play starts. "2out" is device 2 followed by the file name.
    EXPECT_THAT(Script.Calls,
                ElementsAre("SetPriority -15", "Open song", "SetPriority -15",
                            "SetOutputDevice 2out", "Play 10 20"));
    EXPECT_EQ(Player->GetPlayerPriority(), TMPEGPlayer::Idle);
}

TEST_F(Playing, PlayStartsResumesOrRestarts)
{
    Player->Play();
    Script.TakeCalls();
    Player->Play();
    Player->SetPaused(true);
    EXPECT_TRUE(Player->IsPaused());
    Player->Play();
    Player->Stop();
    // After Stop there is no pause to lift, so no call reaches the library.
    Player->SetPaused(false);
    Player->Play();
    EXPECT_EQ(Player->GetPlayedXTimes(), 3);
    // Setting even the same name closes the stream and clears the count.
    Player->SetStreamName("song");

    EXPECT_THAT(Script.Calls, ElementsAre("Pause on", "Pause off", "Stop", "Restart", "Close"));
    EXPECT_EQ(Player->GetPlayedXTimes(), 0);
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Restart), IncorrectMode);
    EXPECT_EQ(ErrorOf([&] { Player->SetPaused(true); }), IncorrectMode);
}

TEST_F(Playing, TicksReportThePositionAndThenTheEnd)
{
    std::vector<int> reports;
    // Marks the end among the reported positions; no position in this test is negative.
    constexpr int end = -1;
    QObject::connect(Player.get(), &TMPEGPlayer::OnPosUpdate,
                     [&](int position) { reports.push_back(position); });
    QObject::connect(Player.get(), &TMPEGPlayer::OnPlayEnd, [&] { reports.push_back(end); });
    // No events run between Play and the next change of Position, so the 7 must be reported by
    // Play itself.
    Script.Position = 7;
    Player->Play();
    // A position past the length is not passed on: the tick reports 0 and then the end.
    Script.Position = Script.Length + 1;
    Script.EndSong();

    ASSERT_TRUE(Eventually([&] { return !Player->IsPlaying(); }));
    // One more tick must not report the end a second time.
    Player->TimerTick();
    EXPECT_THAT(reports, ElementsAre(7, 0, end));
    EXPECT_FALSE(*Script.EndFlag);
}

TEST_F(Playing, FailedTickIsShownAndThePollGoesOn)
{
    TMessageReader messages;
    Player->Play();
    Script.Errors["GetCurrentPos"] = 5;
    QTimer repair;
    repair.callOnTimeout([&] {
        // The error is cleared as soon as a tick has met it, so one message is due and later ticks
        // can find the end.
        if (Script.LastError == 5)
            Script.Errors.clear();
    });
    repair.start(0);
    Script.EndSong();

    ASSERT_TRUE(Eventually([&] { return !Player->IsPlaying(); }));
    EXPECT_THAT(messages.Take(), ElementsAre("Application title: Output device failure"));
    EXPECT_TRUE(*Script.EndFlag) << "no handler has taken the end";
}

TEST_F(Playing, LibraryErrorEndsTheOperationWhereItIs)
{
    // The last number is the count of plays: 0 when the stream did not open, 1 when it is open but
    // silent, 2 when it plays. GetCurrentPos fails after the start, so the song goes on. A
    // negative code from Play is no error.
    const std::tuple<const char*, int, const char*, int> cases[] = {
        {"Open", 3, "3 Input stream error", 0},
        {"GetLength", 1, "1 Internal decoder error", 1},
        {"SetPriority", 77, "77 Internal decoder error", 1},
        {"SetOutputDevice", 5, "5 Output device failure", 1},
        {"Play", 4, "4 Input stream is non-seekable", 1},
        {"GetCurrentPos", 3, "3 Input stream error", 2},
        {"Play", -3, "", 2},
    };
    for (const auto& [failing, code, expected, starts] : cases) {
        Script.Errors = {{failing, code}};
        EXPECT_EQ(ErrorIn(&TMPEGPlayer::Play), expected);
        EXPECT_EQ(Player->GetPlayedXTimes(), starts) << failing;
        EXPECT_EQ(Player->IsPlaying(), starts == 2) << failing;

        // Close fails here too, yet the stream counts as closed afterwards, so the next row starts
        // anew.
        Script.Errors = {{"Close", 1}};
        EXPECT_EQ(ErrorIn(&TMPEGPlayer::Close), "1 Internal decoder error");
        EXPECT_FALSE(Player->IsOpened());
    }
    Script.PlayResult = 1;
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Play), NotLoaded);
}

TEST_F(Playing, NameThatIsEmptyOrTooLongNeverReachesTheLibrary)
{
    Player->SetStreamName("");
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Open), "254 Can't play non-specified stream");
    Player->SetStreamName(std::string(512, 'x'));
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Open), "3 Input stream error");
    EXPECT_THAT(Script.Calls, IsEmpty());

    // 511 characters still get through, one more does not. The output name fails later, when the
    // stream has been opened and its priority set.
    Player->SetStreamName(std::string(511, 'x'));
    Player->OutFilename = std::string(260, 'x');
    EXPECT_EQ(ErrorIn(&TMPEGPlayer::Play), "5 Output device failure");
    EXPECT_THAT(Script.Calls, ElementsAre("Open " + Player->GetStreamName(), "SetPriority 0"));
}

TEST_F(Playing, DestructionStopsAndCloses)
{
    Player->Play();
    Script.TakeCalls();
    Player.reset();
    EXPECT_THAT(Script.Calls, ElementsAre("Stop", "Close"));
}

} // namespace
} // namespace components
