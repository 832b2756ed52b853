// The way to the host. Each getter gives an empty handle when the host lacks the service, or while no
// component exists. Any thread may call.
#pragma once

#include <string>

#include "ZelvoInterface/FrameServices.h"
#include "ZelvoInterface/MsgCenterI.h"
#include "ZelvoInterface/OptionServices.h"
#include "ZelvoInterface/PlatformI.h"
#include "ZelvoInterface/RecordServices.h"
#include "ZelvoInterface/TradeServices.h"
#include "ZelvoInterface/ZVTConfigI.h"

namespace Zelvo::Kernel {

// No reference is taken: the host keeps the platform alive. Every cached handle is let go, except once the
// process has begun to exit, when the host may be gone: then they are kept to the end.
void SetPlatform(Interface::PlatformI* platform);
Handle<Interface::PlatformI> GetPlatform();

// Cached while the platform is ready; looked up at every call while it is not.
Handle<Interface::APIMgrI> GetAPIMgrSvc();
Handle<Interface::MsgCenterI> GetMsgCenterNormal();
Handle<Interface::HPMsgCenterI> GetMsgCenterHighPerformance();
Handle<Interface::LogServiceI> GetLogSvc();
Handle<Interface::ZVTConfigI> GetZVTConfigSvc();
Handle<Interface::UserBehaviorSvcI> GetUserBehaviorSvc();
Handle<Interface::GlobalOptionSvcI> GetGlobalOptionSvc();
Handle<Interface::EntityAccountMgrI> GetEntityAccountMgrSvc();
Handle<Interface::BaseQuoteDataSvcI> GetBaseQuoteDataSvc();
Handle<Interface::UIFrameI> GetUIFrameSvc();
Handle<Interface::UserMgrSvcI> GetUserMgrSvc();
Handle<Interface::OptionsDataSvcI> GetOptionsDataSvc();
Handle<Interface::ThemeSvcI> GetThemeSvc();
Handle<Interface::InstructSvcI> GetInstructSvc();

// The same, but what was found while the platform was not ready is used once it is.
Handle<Interface::ZVTEngineI> GetZVTEngineSvc();
Handle<Interface::ZVTContractI> GetZVTContractSvc();

// The first one found is kept, whether or not the platform is ready.
Handle<Interface::PrivateOptionSvcI> GetPrivateOptionSvc();

// Lets go of the cached trade-parameter service, once that is no longer registered.
void ForgetZVTConfigSvc();

// Null when the option is missing.
Json::Value GetPlatformOption(const std::wstring& path);
std::wstring GetPlatformOptionString(const std::wstring& path, const std::wstring& fallback);
void SetPlatformOption(const std::wstring& path, const Json::Value& value);

}  // namespace Zelvo::Kernel
