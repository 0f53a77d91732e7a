#pragma once

#include "decoder/MpegDll.h"
#include "decoder/Samples.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace mpegdll {

// What the playing thread is asked to do.
struct TOrders {
    bool Cancelled = false;
    bool Paused = false;
    std::optional<TTime> SeekTarget;
    int Priority = 0;

    bool operator==(const TOrders&) const = default;
};

// All that the caller's thread and one playing thread share. Its lock is never held during a call
// to the device or the source, so neither can keep the caller waiting.
class TPlaybackControl {
public:
    // The thread's life, in order.
    enum class TStage { Opening, Playing, Ended, Gone };

    explicit TPlaybackControl(TEndFlag* endFlag);

    // For the caller's thread.
    void SetPaused(bool paused);
    void SetPriority(int priority);
    void Seek(TTime target);
    void Cancel(); // the end flag is not touched afterwards
    bool WaitFor(TStage stage, TTime patience);
    TMode Mode() const;
    TTime Position() const;
    TError TakeFailure();
    TError OpeningFailure() const;

    // For the playing thread. A seek target is handed out once.
    TOrders TakeOrders();
    void WaitForNewOrders(std::optional<TTime> patience);
    void ReportPosition(TTime heard);
    void ReportPlaying();
    void ReportEnd(TError outcome);
    void ReportGone();

private:
    template <typename Change>
    void Update(Change change);

    mutable std::mutex Mutex;
    std::condition_variable Changed;
    TOrders Orders;
    TOrders Taken;
    TEndFlag* EndFlag;
    TStage Stage = TStage::Opening;
    TTime Heard{};
    TError Failure = NoError;
    bool HasPlayed = false;
};

} // namespace mpegdll
