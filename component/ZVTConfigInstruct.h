#pragma once

#include "ZelvoInterface/FrameServices.h"

// The base of an instruction provider: it answers null to every instruction.
class InstructProviderLiar : public Zelvo::Interface::InstructProviderI {
public:
    Json::Value Execute(const std::wstring&, const Json::Value&, const Json::Value&) override { return {}; }
};

// Offers "OpenParaConfig", which opens the settings window on the group "MainTab" and the page "SubTab". The
// answer is {"Done": true}, or null when no account is logged in or trading is locked.
class ZVTConfigInstruct : public InstructProviderLiar {
public:
    std::shared_ptr<std::vector<Zelvo::Interface::InstructEntry>> GetInstructs(const Json::Value& options) override;
    Json::Value Execute(const std::wstring& name, const Json::Value& params, const Json::Value& options) override;
};
