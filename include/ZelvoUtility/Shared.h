#pragma once

#include <atomic>

namespace Zelvo::Utility {

// The virtual base of everything that a Handle can own. Any thread may add and drop references.
class Shared {
public:
    Shared() = default;
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    virtual ~Shared() = default;

    // Returns the count as it was before.
    virtual int IncRef() { return m_count.fetch_add(1, std::memory_order_relaxed); }

    // Returns the new count. At 0 the object is destroyed, unless it is marked with SetNoDelete.
    virtual int DecRef()
    {
        const int count = m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
        if (count == 0 && !m_noDelete)
            delete this;
        return count;
    }

    virtual int GetRefCount() const { return m_count.load(std::memory_order_relaxed); }
    virtual void SetNoDelete(bool noDelete) { m_noDelete = noDelete; }

private:
    std::atomic<int> m_count = 0;
    bool m_noDelete = false;
};

}  // namespace Zelvo::Utility
