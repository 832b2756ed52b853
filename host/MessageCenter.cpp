/*
 * Queues posted messages and hands them to the handlers subscribed to their id, through the member
 * function chosen at construction. One mutex guards queue, subscriptions and stop flag, and one
 * condition variable wakes both the delivering thread and those waiting for an empty queue.
 */
#include "host/MessageCenter.h"

namespace Zelvo::Host {

// Run starts at once and uses the other members, so m_thread has to stay the last one declared.
MessageCenter::MessageCenter(Callback callback) : m_callback(callback), m_thread([this] { Run(); }) {}

MessageCenter::~MessageCenter()
{
    std::unique_lock lock(m_mutex);
    m_stopping = true;
    m_changed.notify_all();
    lock.unlock();
    m_thread.join();
}

void MessageCenter::Subscribe(Handle<Interface::MsgHandlerI> handler, int id)
{
    const std::lock_guard lock(m_mutex);
    m_subscribers[id].emplace(handler.Get(), handler);
}

void MessageCenter::Unsubscribe(Handle<Interface::MsgHandlerI> handler, int id)
{
    const std::lock_guard lock(m_mutex);
    m_subscribers[id].erase(handler.Get());
}

void MessageCenter::Post(int id, const Json::Value& payload, int)
{
    const std::lock_guard lock(m_mutex);
    m_queue.emplace_back(id, payload);
    m_changed.notify_all();
}

void MessageCenter::WaitUntilIdle()
{
    // Not to be called from a handler: its message stays queued until it returns, so it would wait
    // for itself.
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty(); });
}

void MessageCenter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
        // Tested before the queue, so messages still waiting at destruction are dropped.
        if (m_stopping)
            return;
        const auto [id, payload] = m_queue.front();
        Handlers handlers = m_subscribers[id];
        lock.unlock();

        for (const auto& entry : handlers)
            (entry.first->*m_callback)(id, payload, Json::nullValue);
        // Released before the pop, so that once the queue is empty no delivery holds a handler any
        // more.
        handlers.clear();

        lock.lock();
        m_queue.pop_front();
        m_changed.notify_all();
    }
}

}  // namespace Zelvo::Host
