/*
 * Keeps one table of weak pointers per object type, so that modules asking for the same name share
 * one object for as long as somebody holds it; Create and Open differ only in whether a missing
 * object is made.
 */
#include "platform/NamedObjects.h"

#include <map>
#include <unistd.h>

namespace Zelvo::Platform {
namespace {

template <class T>
std::shared_ptr<T> FindNamed(const std::wstring& name, bool create)
{
    struct Table {
        std::mutex mutex;
        std::map<std::wstring, std::weak_ptr<T>> objects;
    };
    // Never destroyed: static objects of other modules still come here while the process ends.
    static Table& table = *new Table;

    const std::lock_guard lock(table.mutex);
    std::erase_if(table.objects, [](const auto& entry) { return entry.second.expired(); });
    const auto found = table.objects.find(name);
    // The last holder can let go without taking the table mutex, even after the sweep above, so
    // lock() may still give null; Create then puts a new object in its place.
    std::shared_ptr<T> object = found == table.objects.end() ? nullptr : found->second.lock();
    if (!object && create) {
        object = std::make_shared<T>();
        table.objects[name] = object;
    }
    return object;
}

}  // namespace

std::shared_ptr<NamedEvent> NamedEvent::Create(const std::wstring& name)
{
    return FindNamed<NamedEvent>(name, true);
}

std::shared_ptr<NamedEvent> NamedEvent::Open(const std::wstring& name)
{
    return FindNamed<NamedEvent>(name, false);
}

void NamedEvent::Set()
{
    const std::lock_guard lock(m_mutex);
    // Changed under the mutex, so that a waiter cannot miss it between testing the flag and going
    // to sleep.
    m_set = true;
    m_changed.notify_all();
}

bool NamedEvent::Wait(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [this] { return m_set; });
}

std::shared_ptr<NamedMapping> NamedMapping::Create(const std::wstring& name)
{
    return FindNamed<NamedMapping>(name, true);
}

int GetProcessId()
{
    return getpid();
}

}  // namespace Zelvo::Platform
