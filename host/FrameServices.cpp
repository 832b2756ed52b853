/*
 * Makes the host's window, theme and instruction services. The frame plays sounds, the theme reads
 * a copy of the scenario's "theme" part, and the instruction service keeps a table from name to
 * provider behind a mutex. An instruction goes to the provider that holds its name, or else as a
 * record to the log that the setting shares among services.
 */
#include "ZelvoInterface/FrameServices.h"

#include <algorithm>
#include <iostream>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "host/Services.h"
#include "platform/Sound.h"

namespace Zelvo::Host {
namespace {

using namespace Interface;
using namespace Utility;

// This host has no window of its own.
class Frame : public Service<UIFrameI> {
public:
    HWND GetMainWnd() override { return 0; }

    void PlaySound(const Json::Value& request) override
    {
        if (!Zelvo::Platform::PlaySoundFile(JsonGetString(request, L"SoundPath")))
            std::cerr << "zvt-host: no sound player found (paplay, pw-play, aplay or play)\n";
    }
};

class Theme : public Service<ThemeSvcI> {
public:
    explicit Theme(const Setting& setting) : m_theme(setting.scenario["theme"]) {}

    // Looks up the kind, then the name in it, and gives the attributes as text. Null means that
    // the theme has no object there; an object without attributes gives an empty map instead. The
    // last argument is not used.
    std::shared_ptr<const StringMap> GetThemeItem(const std::wstring& kind, const std::wstring& name,
                                                  const StringMap&) override
    {
        const Json::Value& item = JsonAt(JsonAt(m_theme, kind), name);
        if (!item.isObject())
            return nullptr;
        auto attributes = std::make_shared<StringMap>();
        for (const std::string& attribute : item.getMemberNames())
            attributes->emplace(FromUtf8(attribute), JsonValueToWString(item[attribute]));
        return attributes;
    }

private:
    const Json::Value m_theme;
};

class Instructions : public Service<InstructSvcI> {
public:
    explicit Instructions(const Setting& setting) : m_log(setting.log) {}

    void RegisterProvider(Handle<InstructProviderI> provider, const StringMap&) override
    {
        // Asked before the lock is taken, so that a provider may call back into this service
        // without a deadlock.
        const auto offered = provider->GetInstructs(Json::nullValue);
        const std::lock_guard lock(m_mutex);
        // A name that is offered again moves to the later provider. An entry must have "Instruct",
        // since at() throws without it.
        for (const InstructEntry& entry : *offered)
            m_providers[entry.at(L"Instruct")] = provider;
    }

    void UnregisterProvider(Handle<InstructProviderI> provider, const StringMap&) override
    {
        const std::lock_guard lock(m_mutex);
        // Goes by the object and not by the name, so a name that another provider has since taken
        // over stays with that one.
        std::erase_if(m_providers, [&](const auto& entry) { return entry.second.Get() == provider.Get(); });
    }

    // One that nobody offers would be for the host itself, and goes to the log.
    Json::Value SendInstruct(const std::wstring& name, const Json::Value& params, const Json::Value& options) override
    {
        std::unique_lock lock(m_mutex);
        // The handle keeps the provider alive through Execute even if it is unregistered
        // meanwhile. The lock is let go first because the mutex is not recursive, and Execute may
        // itself send or register instructions.
        const Handle<InstructProviderI> provider = m_providers.contains(name) ? m_providers.at(name) : nullptr;
        lock.unlock();
        if (provider)
            return provider->Execute(name, params, options);
        m_log->Append(MakeObject({{"kind", "instruction"}, {"name", JsonString(name)}, {"params", params}}));
        return {};
    }

private:
    const std::shared_ptr<RecordFile> m_log;
    std::mutex m_mutex;
    std::map<std::wstring, Handle<InstructProviderI>> m_providers;
};

}  // namespace

Services MakeFrameServices(const Setting& setting)
{
    return {new Frame, new Theme(setting), new Instructions(setting)};
}

}  // namespace Zelvo::Host
