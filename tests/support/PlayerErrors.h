#pragma once

#include "components/MPEGError.h"

#include <string>

namespace support {

// What the operation raises, as "code message"; empty when it succeeds.
std::string ErrorOf(auto&& operation)
{
    try {
        operation();
        return {};
    } catch (const components::TMPEGError& error) {
        return std::to_string(error.ErrorCode) + ' ' + error.what();
    }
}

} // namespace support
