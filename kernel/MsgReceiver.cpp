/*
 * Relays messages through a separate handler that points back to its owner. Init makes and links
 * it; Detach ends the subscriptions, then clears the link under the lock that deliveries hold.
 */
#include "kernel/MsgReceiver.h"

namespace Zelvo::Kernel {

MsgReceiver::MsgReceiver()
{
    Init();
}

MsgReceiver::~MsgReceiver()
{
    Detach();
}

void MsgReceiver::Init()
{
    // A second call keeps the handler and its subscriptions.
    if (m_handler)
        return;
    m_handler = new MyMsgHandler;
    m_handler->SetOwner(this);
}

void MsgReceiver::Detach()
{
    if (!m_handler)
        return;
    m_handler->UnsubscribeAll();
    // Blocks while another thread is inside a callback, as that holds m_ownerLock.
    m_handler->SetOwner(nullptr);
    m_handler = {};
}

void MsgReceiver::MyMsgHandler::SetOwner(MsgReceiver* owner)
{
    const Utility::RecursiveLockGuard guard(m_ownerLock);
    m_owner = owner;
}

void MsgReceiver::MyMsgHandler::OnHPMsg(int id, const Json::Value& payload, const Json::Value& extra)
{
    const Utility::RecursiveLockGuard guard(m_ownerLock);
    if (m_owner)
        m_owner->OnHPMsg(id, payload, extra);
}

void MsgReceiver::MyMsgHandler::OnMsg(int id, const Json::Value& payload, const Json::Value& extra)
{
    const Utility::RecursiveLockGuard guard(m_ownerLock);
    if (m_owner)
        m_owner->OnMsg(id, payload, extra);
}

}  // namespace Zelvo::Kernel
