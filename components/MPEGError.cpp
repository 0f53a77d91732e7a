/*
 * Gives an error code its message. The table is indexed by code, from 0 for NotLoaded to 5, so its
 * order must follow the codes.
 */
#include "components/MPEGError.h"

#include "decoder/MpegDll.h"

#include <array>

namespace components {
namespace {

constexpr std::array ErrorMessages{
    "MPEG library not loaded", "Internal decoder error",       "Incorrect mode",
    "Input stream error",      "Input stream is non-seekable", "Output device failure",
};

const char* MessageOf(int code)
{
    // 3 gives "Input stream error", while -1 or 254 lies outside the table and gets the message of
    // InternalError.
    return ErrorMessages[code >= 0 && code < std::ssize(ErrorMessages) ? code
                                                                       : mpegdll::InternalError];
}

} // namespace

TMPEGError::TMPEGError(const char* message, std::uint8_t code)
    : std::runtime_error(message)
    , ErrorCode(code)
{
}

TMPEGError::TMPEGError(int code)
    : TMPEGError(MessageOf(code), static_cast<std::uint8_t>(code))
{
}

} // namespace components
