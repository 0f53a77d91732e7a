#pragma once

#include "decoder/ByteWindow.h"

// Where tags lie. What they say is of no use here, but a cover picture may hold any bytes at all.
namespace mpegdll {

// The whole size of the ID3 version 2 or APE tag that begins there; 0 when none does.
std::int64_t TagSizeAt(TByteWindow& bytes, std::int64_t offset);

bool IsId3v1TagAt(TByteWindow& bytes, std::int64_t offset);

// The size of a seekable source less the tags that close it. Moves the window.
std::int64_t SizeWithoutClosingTags(TByteWindow& bytes);

} // namespace mpegdll
