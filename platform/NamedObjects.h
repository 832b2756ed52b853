// Events and small memory blocks that the modules of one process find by name. An object lives while
// someone holds it. Any thread may use them.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace Zelvo::Platform {

// A flag that can be waited for. Once set it stays set.
class NamedEvent {
public:
    // The event of that name, made if there is none.
    static std::shared_ptr<NamedEvent> Create(const std::wstring& name);
    // Null when there is none.
    static std::shared_ptr<NamedEvent> Open(const std::wstring& name);

    void Set();
    // False when the time ran out first.
    bool Wait(std::chrono::milliseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

// Room for one address.
struct NamedMapping {
    // The mapping of that name, made (holding null) if there is none.
    static std::shared_ptr<NamedMapping> Create(const std::wstring& name);

    std::atomic<void*> address = nullptr;
};

int GetProcessId();

}  // namespace Zelvo::Platform
