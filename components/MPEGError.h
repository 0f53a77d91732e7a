#pragma once

#include <cstdint>
#include <stdexcept>

namespace components {

// Every failure of TMPEGPlayer.
class TMPEGError : public std::runtime_error {
public:
    // Beside the decoder library's own codes, 1 to 5.
    static constexpr std::uint8_t NotLoaded = 0;
    static constexpr std::uint8_t NoStreamName = 254;

    TMPEGError(const char* message, std::uint8_t code);
    // With the standard message of that code.
    explicit TMPEGError(int code);

    std::uint8_t ErrorCode;
};

} // namespace components
