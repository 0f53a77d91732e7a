/*
 * Measures a frame stored with extra carriage returns, and takes them out again.
 */
#include "decoder/LineEnds.h"

namespace mpegdll {

int LengthWithCarriageReturns(std::string_view bytes, int length)
{
    int stretched = length;
    for (auto feed = bytes.find('\n'); feed != bytes.npos; feed = bytes.find('\n', feed + 1)) {
        if (!bytes.substr(0, feed).ends_with('\r'))
            return length;
        // Equality counts too: for length 3, "ab\r\n" has its feed at index 3, and all 4 bytes are
        // needed.
        if (static_cast<int>(feed) <= stretched)
            ++stretched;
    }
    return stretched;
}

std::string RestoreLineFeeds(std::string_view bytes)
{
    std::string restored;
    for (; !bytes.empty(); bytes.remove_prefix(1)) {
        if (!bytes.starts_with("\r\n"))
            restored += bytes.front();
    }
    return restored;
}

} // namespace mpegdll
