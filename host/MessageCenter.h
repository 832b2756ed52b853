#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "ZelvoInterface/MsgCenterI.h"

namespace Zelvo::Host {

// Delivers messages in order, on a thread of its own and with no lock held. It serves as either centre.
class MessageCenter : public Interface::HPMsgCenterI {
public:
    using Callback = void (Interface::MsgHandlerI::*)(int, const Json::Value&, const Json::Value&);

    explicit MessageCenter(Callback callback);
    ~MessageCenter() override;

    void Subscribe(Handle<Interface::MsgHandlerI> handler, int id) override;
    void Unsubscribe(Handle<Interface::MsgHandlerI> handler, int id) override;
    void Post(int id, const Json::Value& payload, int flags) override;

    void WaitUntilIdle();

private:
    using Handlers = std::map<Interface::MsgHandlerI*, Handle<Interface::MsgHandlerI>>;

    void Run();

    Callback m_callback;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<int, Handlers> m_subscribers;
    std::deque<std::pair<int, Json::Value>> m_queue;  // the first stays in it while it is delivered
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace Zelvo::Host
