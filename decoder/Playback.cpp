#include "decoder/Playback.h"

#include "decoder/Failure.h"
#include "decoder/Output.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

namespace mpegdll {
namespace {

using namespace std::chrono_literals;
using TStage = TPlaybackControl::TStage;

// How long the caller waits for a device that does not answer.
constexpr TTime OpeningPatience = 1s;
constexpr TTime ClosingPatience = 300ms;

constexpr TTime RefillInterval = 50ms;

// The playing thread's work: moves sound from the decoder to the output, as the orders say.
class TFeeder {
public:
    TFeeder(std::unique_ptr<TDecoder> decoder, TPlaybackSettings settings,
            TPlaybackControl& control)
        : Decoder(std::move(decoder))
        , Settings(std::move(settings))
        , Control(control)
    {
    }

    // Returns when the last sample has been heard, or when cancelled.
    void Run()
    {
        Output = Settings.PcmFileName ? OpenFileOutput(*Settings.PcmFileName)
                                      : OpenDeviceOutput(Decoder->Info().Format);
        Control.ReportPlaying();
        while (!Finished) {
            const TOrders orders = Control.TakeOrders();
            if (orders.Cancelled)
                return;
            Obey(orders);
            if (Paused)
                Control.WaitForNewOrders(std::nullopt);
            else if (!Feed())
                Control.WaitForNewOrders(RefillInterval);
        }
    }

private:
    void Obey(const TOrders& orders)
    {
        if (orders.SeekTarget)
            Seek(*orders.SeekTarget);
        else if (orders.Paused && !Paused)
            Output->Hold();
        Paused = orders.Paused;

        // On Linux a nice value belongs to a thread. One that is not allowed is no error.
        if (std::exchange(Priority, orders.Priority) != orders.Priority)
            setpriority(PRIO_PROCESS, gettid(), UsualNice - Priority);
    }

    void Seek(TTime target)
    {
        Output->Discard();
        Decoder->Seek(target);
        Delivered = target;
        Next.reset();
    }

    // False when the output has to play for a while first.
    bool Feed()
    {
        if (!Next)
            Next = DecodeWithinRange();

        const bool taken = Next && Output->Put(*Next);
        if (taken) {
            Delivered += Next->Format.DurationOf(Next->Frames());
            Next.reset();
        } else if (!Next) {
            Finished = Output->PlayOut();
        }
        Control.ReportPosition(Delivered - Output->Unheard());
        return taken || Finished;
    }

    std::optional<TBlock> DecodeWithinRange()
    {
        auto block = Decoder->Decode();
        if (!block || !Settings.End)
            return block;
        const auto frames
            = std::min(block->Frames(), block->Format.FramesIn(*Settings.End - Delivered));
        if (frames <= 0)
            return std::nullopt;
        block->Samples.resize(frames * block->Format.Channels);
        return block;
    }

    std::unique_ptr<TDecoder> Decoder;
    TPlaybackSettings Settings;
    TPlaybackControl& Control;
    std::unique_ptr<TOutput> Output;

    std::optional<TBlock> Next; // decoded, but not yet taken by the output
    TTime Delivered{}; // the stream position at which Next begins
    bool Paused = false;
    bool Finished = false;
    int Priority = 0;
    const int UsualNice = getpriority(PRIO_PROCESS, 0);
};

void PlayingThread(std::unique_ptr<TDecoder> decoder, TPlaybackSettings settings,
                   std::shared_ptr<TPlaybackControl> control)
{
    {
        // The end is reported first, since closing a stalled device may take for ever.
        TFeeder feeder(std::move(decoder), std::move(settings), *control);
        control->ReportEnd(OutcomeOf([&] { feeder.Run(); }));
    }
    control->ReportGone();
}

} // namespace

TPlayback::TPlayback(std::unique_ptr<TDecoder> decoder, const TPlaybackSettings& settings)
    : Shared(std::make_shared<TPlaybackControl>(settings.EndFlag))
{
    Shared->SetPriority(settings.Priority);
    if (settings.Start > TTime::zero())
        Shared->Seek(settings.Start);
    Thread = std::thread(PlayingThread, std::move(decoder), settings, Shared);

    Shared->WaitFor(TStage::Playing, OpeningPatience);
    if (const TError failure = Shared->OpeningFailure()) {
        Stop();
        throw TFailure(failure);
    }
}

TPlayback::~TPlayback()
{
    Stop();
}

void TPlayback::Stop()
{
    Shared->Cancel();
    // A thread that hangs in a device is left to end by itself: it shares nothing with the caller.
    if (Shared->WaitFor(TStage::Gone, ClosingPatience))
        Thread.join();
    else
        Thread.detach();
}

} // namespace mpegdll
