#pragma once

#include "decoder/MpegDll.h"

#include <concepts>
#include <exception>

namespace mpegdll {

// Carries an error code to the export, or the playing thread, that reports it.
struct TFailure : std::exception {
    explicit TFailure(TError code)
        : Code(code)
    {
    }

    TError Code;
};

inline void Require(bool condition, TError otherwise)
{
    if (!condition)
        throw TFailure(otherwise);
}

// Runs the work and tells how it went.
TError OutcomeOf(std::invocable auto&& work) noexcept
{
    try {
        work();
        return NoError;
    } catch (const TFailure& failure) {
        return failure.Code;
    } catch (...) {
        return InternalError;
    }
}

} // namespace mpegdll
