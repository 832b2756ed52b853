#pragma once

#include <optional>

#include "ZelvoInterface/ZVTConfigI.h"
#include "ZelvoUtility/JsonText.h"
#include "host/Plugin.h"
#include "host/StandInHost.h"
#include "support/Sandbox.h"

// The loaded plug-in on a first start, in a temporary folder.
struct Installation {
    explicit Installation(const Json::Value& defaults = ShippedDefaults(),
                          const Json::Value& scenario = ShippedScenario())
        : host({Wide(sandbox.UserFolder()), scenario})
    {
        WriteBytes(sandbox.DefaultsFile(), Zelvo::Utility::JsonToStyledBytes(defaults));
        plugin.emplace(host, PluginPath());
        config = host.Find<Zelvo::Interface::ZVTConfigI>();
    }

    Sandbox sandbox;
    Zelvo::Host::StandInHost host;
    std::optional<Zelvo::Host::Plugin> plugin;
    Zelvo::Handle<Zelvo::Interface::ZVTConfigI> config;
};

// Opens the settings window and has each of its pages painted.
void ShowEveryPage();
