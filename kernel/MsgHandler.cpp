/*
 * Records the ids subscribed at each of two message centres, so that UnsubscribeAll can end
 * whatever is left. The public methods pick a centre and its set; Add, Remove and RemoveAll do the
 * work for both, with one lock over the two sets.
 */
#include "kernel/MsgHandler.h"

#include "kernel/Getters.h"

namespace Zelvo::Kernel {

void MsgHandler::Subscribe(int id)
{
    Add(GetMsgCenterNormal(), m_normalIds, id);
}

void MsgHandler::SubscribeHighPerformance(int id)
{
    Add(GetMsgCenterHighPerformance(), m_highPerformanceIds, id);
}

void MsgHandler::Unsubscribe(int id)
{
    Remove(GetMsgCenterNormal(), m_normalIds, id);
}

void MsgHandler::UnsubscribeHighPerformance(int id)
{
    Remove(GetMsgCenterHighPerformance(), m_highPerformanceIds, id);
}

void MsgHandler::UnsubscribeAll()
{
    RemoveAll(GetMsgCenterNormal(), m_normalIds);
    RemoveAll(GetMsgCenterHighPerformance(), m_highPerformanceIds);
}

void MsgHandler::Add(const Center& center, Ids& ids, int id)
{
    if (!center)
        return;
    // Called before m_lock is taken, which here guards just the set.
    center->Subscribe(this, id);
    const Utility::RecursiveLockGuard guard(m_lock);
    ids.insert(id);
}

void MsgHandler::Remove(const Center& center, Ids& ids, int id)
{
    if (!center)
        return;
    center->Unsubscribe(this, id);
    const Utility::RecursiveLockGuard guard(m_lock);
    ids.erase(id);
}

void MsgHandler::RemoveAll(const Center& center, Ids& ids)
{
    // The ids stay recorded, so a later call can still end them.
    if (!center)
        return;
    // Held over the loop, as another thread's insert could invalidate the iteration.
    const Utility::RecursiveLockGuard guard(m_lock);
    for (const int id : ids)
        center->Unsubscribe(this, id);
    ids.clear();
}

void PostToMsgCenter(int id, const Json::Value& payload)
{
    if (const auto center = GetMsgCenterNormal())
        center->Post(id, payload, 0);
}

}  // namespace Zelvo::Kernel
