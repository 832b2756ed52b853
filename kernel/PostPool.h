#pragma once

#include <climits>
#include <map>
#include <mutex>
#include <utility>

namespace Zelvo::Kernel {

// Hands items from any thread to the user-interface thread: the producer stores an item and posts its
// key to a window, which takes the item out.
template <class T>
class CPostPool {
public:
    // Other producers wait while it lives, so that keys are posted in the order in which they were given.
    struct Ticket {
        int key;
        std::unique_lock<std::mutex> posting;
    };

    explicit CPostPool(int lastKey = 0) : m_lastKey(lastKey) {}
    virtual ~CPostPool() = default;

    // When the keys run out they start at 1 again, and the items that are still waiting are lost.
    Ticket Store(T item)
    {
        std::unique_lock posting(m_postMutex);
        const std::lock_guard lock(m_mapMutex);
        if (m_lastKey == INT_MAX) {
            m_items.clear();
            m_lastKey = 0;
        }
        m_items.emplace(++m_lastKey, std::move(item));
        return {m_lastKey, std::move(posting)};
    }

    // False when no item has the key (any more).
    bool Take(int key, T& item)
    {
        const std::lock_guard lock(m_mapMutex);
        auto node = m_items.extract(key);
        if (node)
            item = std::move(node.mapped());
        return !node.empty();
    }

private:
    std::mutex m_postMutex;
    std::mutex m_mapMutex;
    std::map<int, T> m_items;
    int m_lastKey;
};

}  // namespace Zelvo::Kernel
