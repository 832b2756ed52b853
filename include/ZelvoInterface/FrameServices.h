// The host's services around its user interface: the frame, the theme and named instructions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <json/value.h>

#include "ZelvoInterface/ServiceInterfaceI.h"
#include "platform/Types.h"

namespace Zelvo::Interface {

class UIFrameI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.UIFrame";

    virtual HWND GetMainWnd() = 0;
    // Starts playing {"SoundPath": path}; Platform::StopSound ends it.
    virtual void PlaySound(const Json::Value& request) = 0;
};

class ThemeSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.ThemeSvc";

    // The attributes of an item of the kind "Color" or "Font"; null when there is no such item.
    virtual std::shared_ptr<const StringMap> GetThemeItem(const std::wstring& kind, const std::wstring& name,
                                                          const StringMap& options) = 0;
};

// {"Instruct", "Name", "Description"}
using InstructEntry = StringMap;

// Offers instructions. Called on the user-interface thread.
class InstructProviderI : public virtual Utility::Shared {
public:
    virtual std::shared_ptr<std::vector<InstructEntry>> GetInstructs(const Json::Value& options) = 0;
    virtual Json::Value Execute(const std::wstring& name, const Json::Value& params, const Json::Value& options) = 0;
};

class InstructSvcI : public virtual ServiceInterfaceI {
public:
    static constexpr wchar_t kName[] = L"Zelvo.Platform.Service.InstructSvc";

    virtual void RegisterProvider(Handle<InstructProviderI> provider, const StringMap& options) = 0;
    virtual void UnregisterProvider(Handle<InstructProviderI> provider, const StringMap& options) = 0;

    // Runs the instruction on the calling thread; null when nobody offers it.
    virtual Json::Value SendInstruct(const std::wstring& name, const Json::Value& params,
                                     const Json::Value& options) = 0;
};

}  // namespace Zelvo::Interface
