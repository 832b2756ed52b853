#pragma once

#include <mutex>

namespace Zelvo::Utility {

// A lock that its holder may take again; the outermost release frees it.
class RecursiveLock {
public:
    void Acquire() { m_mutex.lock(); }
    void Release() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

class RecursiveLockGuard {
public:
    explicit RecursiveLockGuard(RecursiveLock& lock) : m_lock(lock) { m_lock.Acquire(); }
    RecursiveLockGuard(const RecursiveLockGuard&) = delete;
    RecursiveLockGuard& operator=(const RecursiveLockGuard&) = delete;
    ~RecursiveLockGuard() { m_lock.Release(); }

private:
    RecursiveLock& m_lock;
};

}  // namespace Zelvo::Utility
