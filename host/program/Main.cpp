/*
 * Starts the host, loads the plug-in into it and runs one command. Run builds things in the order
 * they depend on each other: the Qt application if windows may be shown, then the host, the
 * colours and the plug-in. They go in reverse order at the end. The command's answer becomes the
 * exit status, and an exception becomes the status for bad input.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

#include <QApplication>

#include "CommandLine.h"
#include "Commands.h"
#include "ZelvoControls/SkinTable.h"
#include "ZelvoInterface/FrameServices.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/Text.h"
#include "host/Plugin.h"

using namespace Zelvo::Host;
using namespace Zelvo::Utility;

namespace {

enum ExitStatus : int { kDone = 0, kRefused = 1, kBadInput = 2 };

bool HasDisplay()
{
    // QT_QPA_PLATFORM counts as well, since Qt can be told to draw without a screen, as with
    // "offscreen".
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt would abort over a display that is named but cannot be reached.
std::unique_ptr<QApplication> StartApplication(int& count, char** arguments)
{
    // While the application is being built, lesser Qt messages are dropped. A fatal one ends the
    // process at once, before Qt's own abort.
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg) {
                std::cerr << "zvt-host: cannot open the display\n";
                std::_Exit(kRefused);
            }
        });
    auto application = std::make_unique<QApplication>(count, arguments);
    qInstallMessageHandler(before);
    return application;
}

// The theme's colours are "0xRRGGBB". What it lacks keeps the control library's own.
void FillSkinTable(Zelvo::Interface::ThemeSvcI& theme)
{
    using Skin = CZVTCtrlConfig2;
    // The pairs hold references, so assigning to `color` below changes the skin itself.
    const std::pair<const wchar_t*, COLORREF&> colors[] = {
        {L"窗口背景颜色", Skin::m_sclrBackGround},        {L"窗口文字颜色", Skin::m_sclrPopDlgText},
        {L"输入框背景颜色", Skin::m_sclrEditBack},        {L"边框颜色", Skin::m_sclrBorder2},
        {L"按钮文字颜色", Skin::m_sclrButtonText},        {L"列表背景颜色", Skin::m_sclrSelectBack},
        {L"列表选中项背景颜色", Skin::m_sclrSelectFocus}, {L"强调颜色", Skin::m_sclrAccent},
        {L"标题栏背景颜色", Skin::m_sclrCaptionBack},     {L"标题栏文字颜色", Skin::m_sclrCaptionText},
    };
    for (const auto& [name, color] : colors) {
        if (const auto item = theme.GetThemeItem(L"Color", name, {}); item && item->contains(L"Color")) {
            const unsigned long rgb = std::wcstoul(item->at(L"Color").c_str(), nullptr, 16);
            // Each argument counts by its low byte: "0x1A2B3C" gives 1A, 2B and 3C.
            color = RGB(rgb >> 16U, rgb >> 8U, rgb);
        }
    }
}

bool Run(const CommandLine& line, char* programName)
{
    // The plug-in finds its defaults from the folder of the program.
    const std::wstring folder = GetExeFolder();
    // The shipped scenario's path below is relative to this folder. The user's paths are already
    // absolute and unaffected.
    std::filesystem::current_path(ToUtf8(folder));
    const Json::Value scenario = ReadObject(line.scenario.empty() ? "../cfg/scenario.json" : line.scenario);

    // QApplication keeps references to the count and the arguments, so both must outlive it. It
    // gets only the program's name, and so never sees the host's options.
    int count = 1;
    const bool showsWindows = line.command == "settings" || (line.command == "order" && !line.answer);
    const auto application = showsWindows && HasDisplay() ? StartApplication(count, &programName) : nullptr;

    // Nothing is listed as left out, and the uses of Find rely on that.
    StandInHost host({FromUtf8(line.userFolder), scenario});
    FillSkinTable(*host.Find<Zelvo::Interface::ThemeSvcI>());
    // Optional, so that RunSet can stop the plug-in early while the host lives on.
    std::optional<Plugin> plugin(std::in_place, host, folder + L"/ZVTConfig.so");
    if (line.command == "order")
        return RunOrder(host, line);
    if (line.command == "get")
        return RunGet(host, line);
    return line.command == "set" ? RunSet(host, line, [&] { plugin.reset(); }) : RunSettings(host, line);
}

}  // namespace

int main(int count, char** arguments)
{
    try {
        const CommandLine line = CommandLine::Parse({arguments + 1, arguments + count});
        if (line.help)
            std::cout << kUsage;
        // With --help, Run is not reached, so no folder or scenario is touched.
        return line.help || Run(line, arguments[0]) ? kDone : kRefused;
    } catch (const std::exception& error) {
        std::cerr << "zvt-host: " << error.what() << '\n';
        return kBadInput;
    }
}
