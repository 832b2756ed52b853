/*
 * An exit handler sets an atomic flag that IsExiting reads.
 */
#include "platform/Exit.h"

#include <atomic>
#include <cstdlib>

namespace {

std::atomic<bool> exiting = false;

void NoteExit()
{
    exiting = true;
}

}  // namespace

namespace Zelvo::Platform {

void WatchForExit()
{
    // Initialising the static registers the handler once, even under concurrent calls.
    static const int watching = std::atexit(NoteExit);
    (void)watching;
}

bool IsExiting()
{
    return exiting;
}

}  // namespace Zelvo::Platform
