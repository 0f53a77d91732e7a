/*
 * Passes orders from the caller's thread to the playing thread and reports back, all under one
 * mutex. The caller's setters change the orders and wake the player, which copies them in
 * TakeOrders and sleeps in WaitForNewOrders until they differ from that copy. The player's reports
 * move the stage forward and wake a caller in WaitFor.
 */
#include "decoder/PlaybackControl.h"

#include <algorithm>
#include <utility>

namespace mpegdll {

TPlaybackControl::TPlaybackControl(TEndFlag* endFlag)
    : EndFlag(endFlag)
{
}

template <typename Change>
void TPlaybackControl::Update(Change change)
{
    const std::scoped_lock lock(Mutex);
    change();
    Changed.notify_all();
}

void TPlaybackControl::SetPaused(bool paused)
{
    Update([&] { Orders.Paused = paused; });
}

void TPlaybackControl::SetPriority(int priority)
{
    Update([&] { Orders.Priority = priority; });
}

void TPlaybackControl::Seek(TTime target)
{
    // Position gives the target at once, and a seek backwards is not held up by the max in
    // ReportPosition.
    Update([&] { Orders.SeekTarget = Heard = target; });
}

void TPlaybackControl::Cancel()
{
    Update([&] { Orders.Cancelled = true; });
}

bool TPlaybackControl::WaitFor(TStage stage, TTime patience)
{
    std::unique_lock lock(Mutex);
    // Stages compare in order, so a wait for Playing also ends when the opening failed and the
    // stage is Ended.
    return Changed.wait_for(lock, patience, [&] { return Stage >= stage; });
}

TMode TPlaybackControl::Mode() const
{
    const std::scoped_lock lock(Mutex);
    if (Stage >= TStage::Ended)
        return ModeStopped;
    return Orders.Paused ? ModePaused : ModePlaying;
}

TTime TPlaybackControl::Position() const
{
    const std::scoped_lock lock(Mutex);
    return Heard;
}

TError TPlaybackControl::TakeFailure()
{
    const std::scoped_lock lock(Mutex);
    return std::exchange(Failure, NoError);
}

TError TPlaybackControl::OpeningFailure() const
{
    const std::scoped_lock lock(Mutex);
    // A failure after playing began is left for TakeFailure.
    return HasPlayed ? NoError : Failure;
}

TOrders TPlaybackControl::TakeOrders()
{
    const std::scoped_lock lock(Mutex);
    const TOrders orders = Orders;
    Orders.SeekTarget.reset();
    // Copied after the reset, so that a later seek counts as new even when its target is the same.
    Taken = Orders;
    return orders;
}

void TPlaybackControl::WaitForNewOrders(std::optional<TTime> patience)
{
    std::unique_lock lock(Mutex);
    const auto haveCome = [&] { return Orders != Taken; };
    if (patience)
        Changed.wait_for(lock, *patience, haveCome);
    else
        Changed.wait(lock, haveCome);
}

void TPlaybackControl::ReportPosition(TTime heard)
{
    const std::scoped_lock lock(Mutex);
    // A report that crosses a pause or a seek is stale. A device's delay jitters, hence the max.
    if (!Orders.Paused && !Orders.SeekTarget)
        Heard = std::max(Heard, heard);
}

void TPlaybackControl::ReportPlaying()
{
    Update([&] {
        Stage = TStage::Playing;
        HasPlayed = true;
    });
}

void TPlaybackControl::ReportEnd(TError outcome)
{
    Update([&] {
        Stage = TStage::Ended;
        Failure = outcome;
        // Tested and set under the lock that Cancel takes, so no write can follow once Cancel has
        // returned.
        if (EndFlag && !Orders.Cancelled)
            *EndFlag = true;
    });
}

void TPlaybackControl::ReportGone()
{
    Update([&] { Stage = TStage::Gone; });
}

} // namespace mpegdll
