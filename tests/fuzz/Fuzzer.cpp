// Takes the bytes before the first NUL as the user's copy and those after it as an order, or all of them as
// both, and has the loaded plug-in answer whatever can be asked about them.
#include <dlfcn.h>

#include "ZelvoInterface/RecordServices.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"
#include "controls/MessageBox.h"
#include "host/Plugin.h"
#include "host/StandInHost.h"
#include "support/AllAnswers.h"
#include "support/Sandbox.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Utility;

namespace {

// The library stays loaded from before the first input, so that its coverage counts.
struct World {
    Sandbox sandbox;
    Zelvo::Host::StandInHost host{{Wide(sandbox.UserFolder()), ShippedScenario(), {LogServiceI::kName}}};
    void* library = dlopen(ToUtf8(PluginPath()).c_str(), RTLD_NOW);
};

World& TheWorld()
{
    static World world;
    return world;
}

void CheckOrder(ZVTConfigI& service, const std::wstring& market, const Json::Value& order, const Json::Value& params)
{
    try {
        service.InsertOrderFrontConfigWork(market, {}, order, params, 0, true);
    } catch (const Json::LogicError&) {
        // Only a tag that cannot be read as text may do this.
        if (std::none_of(order.begin(), order.end(),
                         [](const Json::Value& tag) { return tag.isArray() || tag.isObject(); }))
            throw;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    WriteBytes(TheWorld().sandbox.DefaultsFile(),
               R"({"LatestVersion": "1.5", "Replace": {"期货下单设置": {"平仓优先级": 122}}})");
    SetMessageBoxHook([](const MessageBoxRequest& box) { return box.Buttons().front(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    World& world = TheWorld();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t split = bytes.find('\0');
    std::filesystem::remove_all(world.sandbox.UserCopy().parent_path());
    WriteBytes(world.sandbox.UserCopy(), bytes.substr(0, split));
    Json::Value order;
    ParseJsonBytes(bytes.substr(split + 1), order);

    const Zelvo::Host::Plugin plugin(world.host, PluginPath());
    const auto service = world.host.Find<ZVTConfigI>();
    for (const wchar_t* market : {L"期货", L"证券", L"外盘", L"个股期权", L"套利", L"期货 "}) {
        CheckOrder(*service, market, order, AllAnswers(*service, market, order)["buy"]["records"]);
    }
    service->ConfirmWithTips(L"", L"", order, order, 0);
    service->CheckArbitrageFunctionAllowed(0);
    service->SetSectionValue(L"期货下单设置", L"投保类别", JsonAt(order, L"119"));
    return 0;
}
