/*
 * Publishes one instruction and carries it out, with Execute matching the name and OpenSettings
 * checking the account and trade lock before it starts the settings window.
 */
#include "component/ZVTConfigInstruct.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "component/ZVTConfigApp.h"
#include "controls/MessageBox.h"
#include "kernel/Getters.h"

using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;
using Zelvo::Interface::InstructEntry;

namespace {

constexpr wchar_t kOpenSettings[] = L"OpenParaConfig";

// False after a refusal.
bool OpenSettings(const Json::Value& params)
{
    const HWND mainWindow = GetUIFrameSvc()->GetMainWnd();
    const auto engine = GetZVTEngineSvc();
    const AccountContext context = engine->GetContext();
    // A null context short-circuits the lock check, so with no account the login message is the
    // one shown.
    if (context.isNull() || engine->IsTradeLocked()) {
        ZVUI_MsgBox(
            mainWindow,
            context.isNull() ? L"请先登录交易账号，再设置交易参数！" : L"交易已锁定，请解锁后再进行参数设置操作！",
            kNoticeCaption, 0, MB_ICONINFORMATION);
        return false;
    }
    theApp.RunSettingsWindow(0, {JsonGetInt(params, L"MainTab", -1), JsonGetInt(params, L"SubTab", -1), context});
    return true;
}

}  // namespace

std::shared_ptr<std::vector<InstructEntry>> ZVTConfigInstruct::GetInstructs(const Json::Value&)
{
    const InstructEntry entry = {
        {L"Instruct", kOpenSettings}, {L"Name", L"打开参数配置"}, {L"Description", L"打开参数配置"}};
    return std::make_shared<std::vector<InstructEntry>>(1, entry);
}

Json::Value ZVTConfigInstruct::Execute(const std::wstring& name, const Json::Value& params, const Json::Value&)
{
    Json::Value answer;
    // Any other name opens nothing and still answers Done, because the first test skips
    // OpenSettings. Only a refusal leaves the answer null.
    if (name != kOpenSettings || OpenSettings(params))
        answer["Done"] = true;
    return answer;
}
