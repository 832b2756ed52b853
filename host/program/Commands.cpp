/*
 * Carries out the four commands of the program against a host whose plug-in is already loaded.
 * Each command finds the services it needs through the host, calls them as another component
 * would, and turns the outcome into true or false. Refusals go to standard error, results to
 * standard output, and bad input leaves as a UsageError.
 */
#include "Commands.h"

#include <iostream>
#include <new>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "ZelvoControls/MessageBoxHook.h"
#include "ZelvoInterface/FrameServices.h"
#include "ZelvoInterface/TradeServices.h"
#include "ZelvoInterface/ZVTConfigI.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"
#include "platform/Files.h"

using namespace Zelvo::Interface;
using namespace Zelvo::Utility;
using Zelvo::Host::StandInHost;

namespace {

constexpr int kPublicGroup = 1003;
// The one group whose pages are taken to start at 1, not 0.
constexpr int kFuturesGroup = 8;

// Always false.
bool Fail(const std::string& reason)
{
    std::cerr << "zvt-host: " << reason << '\n';
    return false;
}

ZVTConfigI::Path ToPath(const std::vector<std::string>& names)
{
    ZVTConfigI::Path path;
    for (const std::string& name : names)
        path.push_back(FromUtf8(name));
    return path;
}

// False unless the layers below the user's have the setting as a T. Then it is read as one from all layers.
template <class T, class SectionGetter, class KeyGetter>
bool Ask(ZVTConfigI& service, const ZVTConfigI::Path& path, SectionGetter inSection, KeyGetter atTop,
         Json::Value& found)
{
    T value{};
    // Two names mean a section and a key, one name a key at the top. Both reads fill the same
    // `value`, so the later one, with the user's layer, gives the result.
    const auto read = [&](bool preferUser) {
        return path.size() == 2 ? (service.*inSection)(path[0], path[1], value, preferUser)
                                : (service.*atTop)(path[0], value, preferUser);
    };
    if (!read(false) || !read(true))
        return false;
    // `found` is written only on success, so that a failed attempt leaves the caller's value for
    // the next one.
    if constexpr (std::is_same_v<T, std::wstring>)
        found = JsonString(value);
    else
        found = value;
    return true;
}

// Whether the user's copy in `userFolder` is one whole document that holds `value` at `path`.
bool CopyHolds(const std::string& userFolder, const ZVTConfigI::Path& path, const Json::Value& value)
{
    // A copy that cannot be taken in whole, for lack of memory too, tells nothing: the change counts as unsaved.
    try {
        const std::wstring folder = FromUtf8(userFolder);
        const Zelvo::Platform::Ownership owned = Zelvo::Platform::OwnedBelow(folder);
        // Read as the user would, whoever runs the host.
        const Zelvo::Platform::OwnersRights rights(owned);
        // WhyNotOwned gives a reason, or an empty text when there is none. It is asked before the
        // file is opened.
        if (!Zelvo::Platform::WhyNotOwned(folder + L"/TradeCfg/TradeOptions.json", owned).empty())
            return false;
        const auto bytes = Zelvo::Platform::InputFile(folder + L"/TradeCfg/TradeOptions.json").ReadAll();
        Json::Value copy;
        if (!bytes || !ParseJsonBytes(*bytes, copy) || !copy.isObject())
            return false;
        const Json::Value* stored = JsonFindPath(&copy, path);
        // JsonCpp also compares the types, so a stored true does not pass for 1.
        return stored && *stored == value;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

MessageBoxHook Answering(bool yes)
{
    return [yes](const MessageBoxRequest& box) {
        // Goes out with a flush, so that a reader at the other end of a pipe sees each box at
        // once.
        std::cout << ToUtf8(Trim(ReplaceAll(box.text, L"\r", L""))) << std::endl;
        // The first button is the one that agrees, whichever set the box has. A "no" is IDCANCEL
        // for every box.
        return yes ? box.Buttons().front() : IDCANCEL;
    };
}

}  // namespace

Json::Value ReadObject(const std::string& path)
{
    const auto bytes = Zelvo::Platform::InputFile(FromUtf8(path)).ReadAll();
    if (!bytes)
        throw UsageError("cannot read " + path);
    Json::Value object;
    if (!ParseJsonBytes(*bytes, object) || !object.isObject())
        throw UsageError(path + " is not a JSON object");
    return object;
}

bool RunSettings(const StandInHost& host, const CommandLine& line)
{
    // Comes first, as the timer and the window below need the application.
    if (!qApp)
        return Fail("there is no display to show the settings window on");

    // Starts as true when no picture is wanted, so that the last line then reports success.
    bool pictured = line.screenshot.empty();
    QTimer camera;
    // Fires while SendInstruct is still running, from the event loop of the modal window. Until
    // that window is up there is no active modal widget, and the next tick tries again. Closing
    // the window after the picture is what lets SendInstruct return.
    QObject::connect(&camera, &QTimer::timeout, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            pictured = window->grab().save(QString::fromStdString(line.screenshot), "PNG");
            window->close();
        }
    });
    if (!pictured)
        camera.start(100);

    // Without a page, the group's first one.
    const int group = line.group.value_or(kPublicGroup);
    Json::Value params;
    params["MainTab"] = group;
    // With no options at all this is group 1003, page 0; with only "--group 8" it is page 1.
    params["SubTab"] = line.page.value_or(group == kFuturesGroup ? 1 : 0);
    if (host.Find<InstructSvcI>()->SendInstruct(L"OpenParaConfig", params, Json::nullValue).isNull())
        return Fail("the settings window was refused");
    return pictured || Fail("cannot write " + line.screenshot);
}

bool RunOrder(const StandInHost& host, const CommandLine& line)
{
    // A "force" of another kind would quietly count as false.
    const Json::Value request = ReadObject(line.operands[0]);
    // An explicit null counts as absent. `request` is const, so looking up a missing member gives
    // null and adds nothing.
    const auto isAbsentOr = [&](const wchar_t* name, Json::ValueType type) {
        const Json::Value& member = JsonAt(request, name);
        return member.isNull() || member.type() == type;
    };
    if (!request["market"].isString() || !request["order"].isObject() || !isAbsentOr(L"params", Json::objectValue) ||
        !isAbsentOr(L"force", Json::booleanValue))
        throw UsageError(line.operands[0] +
                         R"( needs a text "market" and an object "order", and takes an object "params" and a )"
                         R"(boolean "force")");

    // The hook has to be in place before the check runs, as the check is what raises the boxes.
    // With a display and no --answer there is no hook, and the user answers.
    if (line.answer) {
        SetMessageBoxHook(Answering(*line.answer));
    } else if (!qApp) {
        SetMessageBoxHook([](const MessageBoxRequest&) {
            Fail("there is no display to ask on; --answer needs none");
            return IDCANCEL;
        });
    }
    try {
        return host.Find<ZVTConfigI>()->InsertOrderFrontConfigWork(
            JsonGetString(request, L"market"), host.Find<ZVTEngineI>()->GetContext(), request["order"],
            request["params"], host.Find<UIFrameI>()->GetMainWnd(), JsonGetBool(request, L"force", false));
    } catch (const Json::LogicError&) {
        throw UsageError(line.operands[0] + " has a tag that is no text");
    }
}

bool RunGet(const StandInHost& host, const CommandLine& line)
{
    // A component knows which kind it asks for; here the installation's value tells. Fractions have no
    // getter, and a setting that only the user has can only be what it is.
    using I = ZVTConfigI;
    const auto service = host.Find<I>();
    const I::Path path = ToPath(line.operands);
    Json::Value value;
    const bool stored = service->GetOptionValue(path, value, true);
    // The first kind that fits ends the search. JsonCpp's isDouble also holds for integers, hence
    // the second test: 2.5 is printed as stored, while 2 goes on to the getters. If none of them
    // fits, `value` is still what GetOptionValue gave.
    const bool known = (value.isDouble() && !value.isInt()) ||
                       Ask<bool>(*service, path, &I::GetSectionBool, &I::GetKeyBool, value) ||
                       Ask<int>(*service, path, &I::GetSectionInt, &I::GetKeyInt, value) ||
                       Ask<std::wstring>(*service, path, &I::GetSectionString, &I::GetKeyString, value) ||
                       Ask<Json::Value>(*service, path, &I::GetSectionValue, &I::GetKeyValue, value);
    if (!known && !stored)
        return Fail("there is no such setting");
    std::cout << ToUtf8(JsonToCompactText(value)) << std::endl;
    return true;
}

bool RunSet(const StandInHost& host, const CommandLine& line, const std::function<void()>& stopPlugin)
{
    Json::Value value;
    // The last operand is the JSON value, and the one or two before it are the path.
    if (!ParseJsonBytes(line.operands.back(), value))
        throw UsageError("'" + line.operands.back() + "' is not JSON; a text needs its double quotes");
    const ZVTConfigI::Path path = ToPath({line.operands.begin(), line.operands.end() - 1});
    // The service handle lives only inside the lambda, so none is held here when stopPlugin runs.
    const bool saved = [&] {
        const auto service = host.Find<ZVTConfigI>();
        return path.size() == 2 ? service->SetSectionValue(path[0], path[1], value)
                                : service->SetKeyValue(path[0], value);
    }();
    if (saved)
        return true;
    // A change that its setter could not save is still in effect, and the plug-in tries again when it stops.
    stopPlugin();
    // Can only be asked after the stop, because that is when the second attempt to save is made.
    if (!CopyHolds(line.userFolder, path, value))
        return Fail("not saved, also not at stop: the stored value is of another kind, or the file cannot be "
                    "written");
    std::cerr << "zvt-host: saved only at stop: the file could not be written at once\n";
    return true;
}
