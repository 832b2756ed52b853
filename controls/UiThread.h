#pragma once

#include <functional>

// Runs `work` on the user-interface thread and waits for it; what it throws is thrown here. It does not run
// without an application that can show windows, nor once that has quit: from the end of its exec() until an
// event loop runs again on that thread, as nobody would be there to answer what it shows.
void RunOnUiThread(const std::function<void()>& work);
