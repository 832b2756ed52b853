/*
 * Sets the event named by the service's key on destruction, if it can be opened.
 */
#include "kernel/ServiceInterface.h"

#include "ZelvoUtility/Numbers.h"
#include "platform/NamedObjects.h"

namespace Zelvo::Kernel {

ServiceInterface::~ServiceInterface()
{
    if (const auto gone = Platform::NamedEvent::Open(GetKey()))
        gone->Set();
}

std::wstring ServiceInterface::GetKey() const
{
    // Name "Quote" and id 1 give "Quote.1".
    return m_name + L'.' + Utility::IntToString(m_id);
}

}  // namespace Zelvo::Kernel
