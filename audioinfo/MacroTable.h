#pragma once

#include "audioinfo/MacroEngine.h"

namespace audioinfo {

// The registry that every TMPEGAudio expands its template with. It is ready when main begins.
extern const TMacroDefinitions Macros;

} // namespace audioinfo
