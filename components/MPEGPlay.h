#pragma once

#include "components/DecoderLibrary.h"
#include "components/MPEGError.h"
#include "components/StreamEvents.h"

#include <QObject>
#include <QTimer>

#include <optional>
#include <string>

namespace components {

// Plays MPEG audio through the decoder library, and polls it for the position and the end.
// Every failure is a TMPEGError; what an operation had changed before it failed stays changed.
class TMPEGPlayer : public QObject, public TStreamEvents {
    Q_OBJECT
    Q_PROPERTY(bool FromStream MEMBER FromStream)
    Q_PROPERTY(TPlayPriority PlayerPriority READ GetPlayerPriority WRITE SetPlayerPriority)
    Q_PROPERTY(bool UseTimer MEMBER UseTimer)
    Q_PROPERTY(int TimerFreq READ GetTimerFreq WRITE SetTimerFreq)
    Q_PROPERTY(bool AutoPlay MEMBER AutoPlay)
    Q_PROPERTY(std::string StreamName READ GetStreamName WRITE SetStreamName)
    Q_PROPERTY(TOutputDevice OutputDevice READ GetOutputDevice WRITE SetOutputDevice)
    Q_PROPERTY(std::string OutFilename MEMBER OutFilename)
    Q_PROPERTY(std::string PathToDLL MEMBER PathToDLL)
    Q_PROPERTY(int StartPos MEMBER StartPos)
    Q_PROPERTY(int EndPos MEMBER EndPos)
    Q_PROPERTY(int PlayedXTimes READ GetPlayedXTimes)

public:
    // The values are those that the library takes.
    enum TPlayPriority {
        Idle = -15,
        Lowest = -2,
        BelowNormal = -1,
        Normal = 0,
        AboveNormal = 1,
        Highest = 2,
        TimeCritical = 15
    };
    Q_ENUM(TPlayPriority)
    enum TOutputDevice { wavemapper, pcmfile };
    Q_ENUM(TOutputDevice)

    explicit TMPEGPlayer(QObject* owner = nullptr);
    // Stops and closes the stream. A bound library stays loaded.
    ~TMPEGPlayer() override;

    bool FromStream = false; // Open uses the stream events instead of StreamName
    bool UseTimer = false; // without ticks there are no reports, and the end goes unnoticed
    bool AutoPlay = false; // Open goes on to Play
    std::string OutFilename; // for pcmfile
    std::string PathToDLL; // the library's directory
    int StartPos = 0; // milliseconds; 0 and 0 are the whole stream
    int EndPos = 0;

    TPlayPriority GetPlayerPriority() const;
    void SetPlayerPriority(TPlayPriority priority);
    // The timer takes its interval when the library is bound. 0 also clears UseTimer.
    int GetTimerFreq() const { return TimerFreq; }
    void SetTimerFreq(int milliseconds);
    // Setting it closes an open stream.
    const std::string& GetStreamName() const { return StreamName; }
    void SetStreamName(std::string name);
    // pcmfile is taken only when OutFilename is there already.
    TOutputDevice GetOutputDevice() const;
    void SetOutputDevice(TOutputDevice device);

    // 0 while closed, 1 once opened, and one more for each start.
    int GetPlayedXTimes() const { return PlayedXTimes; }
    bool IsOpened() const { return Opened; }
    bool IsPlaying() const { return Playing; }
    bool IsPaused() const { return Paused; }

    // Does nothing when the library is bound already.
    void LoadDLL();
    void UnloadDLL();
    int GetLastErrorCode() const;

    void Open();
    // Starts, resumes or restarts, whichever the state calls for.
    void Play();
    // Pausing and stopping fail with "Incorrect mode" unless the stream is still playing.
    void SetPaused(bool paused);
    void Stop();
    void Restart();
    void Close();
    void Seek(int position);

    int GetPlayerMode();
    int GetCurrentPos();
    int GetLength();

    // The poll. Play and Restart run it once at once.
    virtual void TimerTick();

signals:
    void OnPosUpdate(int position, int length);
    // The last thing that its tick does, so a handler may go on to play another stream.
    void OnPlayEnd();

private:
    const TDecoderLibrary& Bound() const;
    void CheckLastError() const;
    template <typename EntryPoint, typename... Arguments>
    auto Call(EntryPoint TDecoderLibrary::*entryPoint, Arguments... arguments);

    void OpenFile();
    void StartPlaying();
    void NoteStart();

    std::optional<TDecoderLibrary> Library;
    std::string StreamName;
    int DeviceCode = mpegdll::WaveMapper;
    int PriorityValue = Normal;
    int TimerFreq = 0;
    QTimer Timer;

    bool Opened = false;
    bool Playing = false;
    bool Paused = false;
    // The library sets this from its playing thread; the next tick reads and clears it.
    mpegdll::TEndFlag Ended = false;
    int PlayedXTimes = 0;
    int StreamLength = 0;
};

} // namespace components
