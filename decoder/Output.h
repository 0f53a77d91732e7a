#pragma once

#include "decoder/Samples.h"

#include <memory>
#include <string>

namespace mpegdll {

// Where the sound goes. No call waits for the sound to play: one that returns false is to be
// repeated a little later. Failures are TFailure.
class TOutput {
public:
    virtual ~TOutput() = default;

    // Takes the block, unless there is no room or sound of another format is still playing.
    virtual bool Put(const TBlock& block) = 0;
    // True once all that was put has been heard.
    virtual bool PlayOut() = 0;
    // How much of what was put has not been heard yet.
    virtual TTime Unheard() = 0;

    // Both fall silent at once. After Hold, the next Put or PlayOut goes on from that very place.
    virtual void Hold() = 0;
    virtual void Discard() = 0;
};

// ALSA's default device, set up for the first format it will play.
std::unique_ptr<TOutput> OpenDeviceOutput(TFormat format);
std::unique_ptr<TOutput> OpenFileOutput(const std::string& name);

} // namespace mpegdll
