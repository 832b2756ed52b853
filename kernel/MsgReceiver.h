#pragma once

#include "kernel/MsgHandler.h"
#include "kernel/PostPool.h"

namespace Zelvo::Kernel {

struct msg_item_s {
    int id = 0;
    Json::Value data;
};

// Lets an object that is not reference-counted, such as a window, receive host messages. The callbacks
// run on the delivering thread and should do no more than store the message in the pool and post its key.
//
// A derived class calls Detach first thing in its destructor; by the time this destructor runs, the
// object that a delivery would reach is already gone.
class MsgReceiver {
public:
    MsgReceiver();
    MsgReceiver(const MsgReceiver&) = delete;
    MsgReceiver& operator=(const MsgReceiver&) = delete;
    virtual ~MsgReceiver();

    virtual void OnHPMsg(int, const Json::Value&, const Json::Value&) {}
    virtual void OnMsg(int, const Json::Value&, const Json::Value&) {}

protected:
    // The subscriber that the centres hold. It may outlive the receiver, and then drops what it gets.
    class MyMsgHandler : public virtual MsgHandler {
    public:
        void SetOwner(MsgReceiver* owner);
        void OnHPMsg(int id, const Json::Value& payload, const Json::Value& extra) override;
        void OnMsg(int id, const Json::Value& payload, const Json::Value& extra) override;

    private:
        Utility::RecursiveLock m_ownerLock;
        MsgReceiver* m_owner = nullptr;
    };

    void Init();
    // Unsubscribes and waits for a delivery in progress. None arrives afterwards.
    void Detach();

    CPostPool<msg_item_s> m_messages;
    Handle<MyMsgHandler> m_handler;
};

}  // namespace Zelvo::Kernel
