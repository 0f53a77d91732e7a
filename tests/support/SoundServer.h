#pragma once

#include "tests/support/Process.h"

#include <cstdint>
#include <span>

namespace support {

// A private sound server at the sandbox's socket. Its only sink is named "out" and needs no card.
class TSoundServer {
public:
    TSoundServer();

    TProcess Process;
};

// Records what the server plays, from now on.
class TListener {
public:
    TListener();

    // For how many seconds a loud tone of that pitch has sounded so far.
    double SecondsOf(double hertz);

    // The same, once all that was played before this call has arrived.
    double FinalSecondsOf(double hertz);

private:
    std::span<const std::int16_t> Samples();

    TProcess Recorder;
    QByteArray Recording;
};

} // namespace support
