#pragma once

#include <memory>
#include <vector>

#include "ZelvoInterface/ServiceInterfaceI.h"
#include "host/RecordFile.h"

namespace Zelvo::Host {

class TradeSession;

// The base of a service of the host with the interface I.
template <class I>
class Service : public I {
public:
    std::wstring GetName() const override { return I::kName; }
    std::wstring GetKey() const override { return GetName() + L".1"; }
    int GetId() const override { return 1; }
    Interface::StringMap GetProperties() const override { return {}; }
    void Start() override {}
    void Stop() override {}
};

// What the services are made from. They copy what they keep.
struct Setting {
    std::wstring userFolder;
    const Json::Value& scenario;
    std::shared_ptr<TradeSession> session;
    // Each record names its "kind". Besides the log proper it has what else the host was told to do.
    std::shared_ptr<RecordFile> log;
};

using Services = std::vector<Handle<Interface::ServiceInterfaceI>>;

Services MakeRecordServices(const Setting& setting);
Services MakeOptionServices(const Setting& setting);
Services MakeTradeServices(const Setting& setting);
Services MakeFrameServices(const Setting& setting);

}  // namespace Zelvo::Host
