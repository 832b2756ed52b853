// Whether the process has begun to exit. Any thread may call.
#pragma once

namespace Zelvo::Platform {

// From the first call on, the start of the process's exit is noticed: the handler that notices it runs before
// whatever statics existed at that first call are destroyed. It lives in this library, which is never unloaded,
// so it is still there at exit whatever module asked for it and has since been unloaded.
void WatchForExit();

// True once `exit` has begun, or `main` has returned, after a call of WatchForExit.
bool IsExiting();

}  // namespace Zelvo::Platform
