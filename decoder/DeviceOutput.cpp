#include "decoder/Failure.h"
#include "decoder/Output.h"

extern "C" { // ALSA's header leaves snd_lib_error_set_local without C linkage
#include <alsa/asoundlib.h>
}

#include <algorithm>

namespace mpegdll {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::microseconds DeviceBuffer = 250ms;
// Room for the buffer and for the delay of a sound server or a wireless speaker behind it.
constexpr TTime LongestDelay = 1s;
constexpr TTime SilenceStep = 20ms;

void Check(long result)
{
    Require(result >= 0, OutputError);
}

// Many devices cannot pause, so this never asks one to. It keeps what it has written until that has
// been heard; a pause closes the device, and what was unheard is written again later. Merely
// dropping the buffer would not do: a sound server reports no delay for a long while after that.
class TDeviceOutput final : public TOutput {
public:
    explicit TDeviceOutput(TFormat format)
        : Queue{format, {}}
    {
        // Holds for this thread alone.
        snd_lib_error_set_local([](const char*, int, const char*, int, const char*, va_list) {});
        Open();
    }

    bool Put(const TBlock& block) override
    {
        if (block.Format != Queue.Format) {
            if (!PlayOut())
                return false;
            Discard();
            Queue.Format = block.Format;
        }
        if (!Flush())
            return false;
        ForgetWhatWasHeard();
        Queue.Samples.insert(Queue.Samples.end(), block.Samples.begin(), block.Samples.end());
        return true;
    }

    // Silence pushes the last sound out. Unlike a drain, that can be paused, and it starts a device
    // that a very short song would never fill.
    bool PlayOut() override
    {
        if (!Flush())
            return false;
        const std::int64_t frames = Queue.Format.FramesIn(SilenceStep);
        const std::vector<std::int16_t> silence(frames * Queue.Format.Channels);
        while (UnheardFrames() > 0) {
            const std::int64_t taken = Write(silence.data(), frames);
            if (taken == 0)
                return false;
            Padding += taken;
        }
        return true;
    }

    TTime Unheard() override { return Queue.Format.DurationOf(UnheardFrames()); }

    void Hold() override
    {
        Written = Queue.Frames() - UnheardFrames();
        Close();
    }

    void Discard() override
    {
        Queue.Samples.clear();
        Written = 0;
        Close();
    }

private:
    void Open()
    {
        snd_pcm_t* device = nullptr;
        Check(snd_pcm_open(&device, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK));
        Device.reset(device);
        constexpr int mayResample = 1;
        Check(snd_pcm_set_params(device, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                                 Queue.Format.Channels, static_cast<unsigned>(Queue.Format.Rate),
                                 mayResample, DeviceBuffer.count()));
        snd_pcm_uframes_t periodFrames = 0;
        Check(snd_pcm_get_params(device, &BufferFrames, &periodFrames));
    }

    void Close()
    {
        Device.reset();
        Padding = 0;
    }

    // Returns the frames that the device took: none when it is full.
    std::int64_t Write(const std::int16_t* samples, std::int64_t frames)
    {
        if (!Device)
            Open();
        constexpr int silently = 1;
        auto result = snd_pcm_writei(Device.get(), samples, frames);
        if (result < 0 && snd_pcm_recover(Device.get(), static_cast<int>(result), silently) == 0)
            result
                = snd_pcm_writei(Device.get(), samples, frames); // after an underrun or a suspend
        if (result == -EAGAIN)
            return 0;
        Check(result);
        return result;
    }

    // True when the device has taken the whole queue.
    bool Flush()
    {
        if (Written < Queue.Frames())
            Written
                += Write(&Queue.Samples[Written * Queue.Format.Channels], Queue.Frames() - Written);
        return Written == Queue.Frames();
    }

    // The frames that the device has taken but not played.
    std::int64_t Delay()
    {
        const auto room = Device ? snd_pcm_avail(Device.get()) : -1;
        if (room < 0)
            return 0; // closed, or run dry; or else the next write will tell what is wrong
        // The device's own figure includes what lies behind its buffer, but may be missing at
        // first.
        snd_pcm_sframes_t reported = 0;
        snd_pcm_delay(Device.get(), &reported);
        return std::max<std::int64_t>(reported, BufferFrames - room);
    }

    std::int64_t UnheardFrames()
    {
        return Queue.Frames() - Written + std::clamp<std::int64_t>(Delay() - Padding, 0, Written);
    }

    void ForgetWhatWasHeard()
    {
        const std::int64_t kept = Queue.Format.FramesIn(LongestDelay);
        if (Written < 2 * kept) // in batches, not with every block
            return;
        Queue.Samples.erase(Queue.Samples.begin(),
                            Queue.Samples.end() - kept * Queue.Format.Channels);
        Written = kept;
    }

    std::unique_ptr<snd_pcm_t, int (*)(snd_pcm_t*)> Device{nullptr, snd_pcm_close};
    snd_pcm_uframes_t BufferFrames = 0;
    TBlock Queue; // the sound written lately, then the sound still to be written
    std::int64_t Written = 0; // frames of the queue
    std::int64_t Padding = 0; // frames of silence written after the queue
};

} // namespace

std::unique_ptr<TOutput> OpenDeviceOutput(TFormat format)
{
    return std::make_unique<TDeviceOutput>(format);
}

} // namespace mpegdll
