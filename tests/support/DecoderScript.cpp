/*
 * Holds the one script that the tests and the scripted decoder share.
 */
#include "tests/support/DecoderScript.h"

#include <utility>

namespace support {

TDecoderScript Script;

std::vector<std::string> TDecoderScript::TakeCalls()
{
    return std::exchange(Calls, {});
}

void TDecoderScript::EndSong()
{
    // Play supplies EndFlag, so a song must have been started before this.
    Mode = mpegdll::ModeStopped;
    *EndFlag = true;
}

} // namespace support
