// The sound player of the process: one sound at a time. Any thread may call.
#pragma once

#include <string_view>

namespace Zelvo::Platform {

// Ends the sound that is playing and starts this file, without waiting for it. False when the machine
// has no player.
bool PlaySoundFile(std::wstring_view path);

// Ends the sound that is playing, whichever module started it.
void StopSound();

}  // namespace Zelvo::Platform
