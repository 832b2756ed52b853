// The host as a component first meets it. Any thread may call.
#pragma once

#include <string>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"

namespace Zelvo::Interface {

class PlatformI : public virtual Utility::Shared {
public:
    // The API manager, by APIMgrI::kName; empty when there is none.
    virtual Handle<Utility::Shared> GetService(const std::wstring& name) = 0;
    // A message centre, by its kName; empty when there is none.
    virtual Handle<Utility::Shared> GetMsgCenter(const std::wstring& name) = 0;

    virtual Json::Value GetOption(const std::wstring& path, const Json::Value& fallback) = 0;
    virtual void SetOption(const std::wstring& path, const Json::Value& value) = 0;

    // While true, services stay as they are and their handles may be kept between calls.
    virtual bool IsReady() = 0;
};

// The register of services.
class APIMgrI : public virtual Utility::Shared {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.APIMgr";

    // Empty when no such service is registered. Every service there is has the instance id 1.
    virtual Handle<ServiceInterfaceI> QueryService(const std::wstring& name, int id) = 0;
    virtual void RegisterService(Handle<ServiceInterfaceI> service) = 0;
    virtual void UnregisterService(Handle<ServiceInterfaceI> service) = 0;
};

}  // namespace Zelvo::Interface
