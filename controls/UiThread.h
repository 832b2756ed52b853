#pragma once

#include <functional>

// Runs `work` on the user-interface thread and waits for it; what it throws is thrown here. Without an
// application that can show windows, or once that has quit, it does not run at all.
void RunOnUiThread(const std::function<void()>& work);
