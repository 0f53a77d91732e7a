#pragma once

#include <string>
#include <string_view>

// A song that was once copied as text has a carriage return before every line feed, in most of its
// frames. Decoded as they stand, those frames are loud noise.
namespace mpegdll {

// So many bytes of an unharmed song are all but sure to hold a line feed on its own.
inline constexpr int LineEndEvidence = 4096;

// How many of the bytes stand for the first `length` of the song. Just `length`, if any of them
// shows that it was not copied as text.
int LengthWithCarriageReturns(std::string_view bytes, int length);

std::string RestoreLineFeeds(std::string_view bytes);

} // namespace mpegdll
