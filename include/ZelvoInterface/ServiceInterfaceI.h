#pragma once

#include <map>
#include <string>

#include "ZelvoUtility/Handle"

namespace Zelvo::Interface {

// Texts are wide in a std::wstring and in a StringMap. Inside a Json::Value, member names and texts are
// UTF-8 (Utility::JsonString and JsonGetString convert).
using StringMap = std::map<std::wstring, std::wstring>;

// What every service has. Each service interface gives the name it is registered under as kName, and
// may be called on any thread unless it says otherwise.
class ServiceInterfaceI : public virtual Utility::Shared {
public:
    virtual std::wstring GetName() const = 0;
    // "<name>.<id>"
    virtual std::wstring GetKey() const = 0;
    virtual int GetId() const = 0;
    virtual StringMap GetProperties() const = 0;

    // Called by the service's owner, before it registers the service and before it unregisters it.
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace Zelvo::Interface
