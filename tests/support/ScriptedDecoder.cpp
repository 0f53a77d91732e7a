/*
 * Implements the decoder library's exports on top of the shared Script. Calls that act go through
 * Called, which logs them and lets the script refuse them; then they move Script.Mode as a real
 * player would. The frequent queries go through Answer, which logs nothing. Either way LastError
 * is set anew from Errors.
 */
#include "tests/support/DecoderScript.h"

using support::Script;

namespace mpegdll {
namespace {

int Answer(const char* name, int answer)
{
    Script.LastError = Script.Errors[name];
    return answer;
}

// Logs the call; true when the script lets it succeed.
bool Called(const char* name, const std::string& arguments = {})
{
    // Logged before the verdict, so refused calls appear too, as in "Seek 500" or plain "Stop".
    Script.Calls.push_back(arguments.empty() ? name : name + (' ' + arguments));
    // A name without an entry gets 0, which is success.
    Script.LastError = Script.Errors[name];
    // A negative error is recorded but lets the call go ahead; a positive one stops it.
    return Script.LastError <= 0;
}

// Replaces the scripted error with IncorrectMode when no song is in progress.
bool IsBusy()
{
    const bool busy = IsBusyMode(Script.Mode);
    if (!busy)
        Script.LastError = IncorrectMode;
    return busy;
}

} // namespace

bool init()
{
    // Stricter than the other calls: here a negative error fails as well.
    return Called("init") && Script.LastError == 0;
}
void deinit()
{
    Called("deinit");
}

void Open(const char* name, std::int32_t, TOpenCallback, TCloseCallback, TRestartCallback,
          TReadCallback, TSeekCallback, TSizeCallback, void*)
{
    if (Called("Open", name ? name : "callbacks"))
        Script.Mode = ModeOpen;
}

void Close()
{
    if (Called("Close"))
        Script.Mode = ModeClosed;
}

std::int32_t Play(std::int32_t startPos, std::int32_t endPos, TEndFlag* ended)
{
    if (Called("Play", std::to_string(startPos) + ' ' + std::to_string(endPos))) {
        Script.Mode = ModePlaying;
        Script.EndFlag = ended;
        *ended = false;
        // Counts down on each successful Play: with 2, the first two songs end at once and the
        // third goes on.
        if (Script.SongsThatEndAtOnce-- > 0)
            Script.EndSong();
    }
    // Independent of Errors: a test sets the two separately.
    return Script.PlayResult;
}

void Restart()
{
    if (Called("Restart"))
        Script.Mode = ModePlaying;
}

void Pause(bool resume)
{
    // The argument is true to resume, hence "off". Called stands first so that the call is logged
    // in whatever mode.
    if (Called("Pause", resume ? "off" : "on") && IsBusy())
        Script.Mode = resume ? ModePlaying : ModePaused;
}

void Stop()
{
    if (Called("Stop") && IsBusy())
        Script.Mode = ModeStopped;
}

void Seek(std::int32_t position)
{
    if (Called("Seek", std::to_string(position)) && IsBusy())
        Script.Position = position;
}

void SetPriority(std::int32_t priority)
{
    Called("SetPriority", std::to_string(priority));
}
void SetOutputDevice(std::int32_t device, const char* fileName)
{
    // The number and the name are joined without a space: device 1 with "x.wav" is logged as
    // "SetOutputDevice 1x.wav".
    Called("SetOutputDevice", std::to_string(device) + fileName);
}
std::int32_t GetPlayerMode()
{
    return Answer("GetPlayerMode", Script.Mode);
}
std::int32_t GetCurrentPos()
{
    return Answer("GetCurrentPos", Script.Position);
}
std::int32_t GetLength()
{
    return Answer("GetLength", Script.Length);
}
std::int32_t GetFrequency()
{
    // The bool becomes the value: 1 normally, 0 when a positive error is scripted.
    return Called("GetFrequency");
}
std::int32_t GetBitrate()
{
    return Called("GetBitrate");
}
std::int32_t GetLayer()
{
    return Called("GetLayer");
}
std::int32_t LastError()
{
    return Script.LastError;
}

#ifndef INCOMPLETE
// Building with INCOMPLETE gives a library that lacks this export.
void ResetPlayerMode()
{
    Called("ResetPlayerMode");
}
#endif

} // namespace mpegdll
