#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <json/value.h>

// Throws when the text is no JSON.
Json::Value J(std::string_view text);

std::string ReadBytes(const std::filesystem::path& path);
// Makes the folders on the way, and writes in place.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);
// Puts a new file in its place, as a save of another process does.
void ReplaceBytes(const std::filesystem::path& path, std::string_view bytes);
std::wstring Wide(const std::filesystem::path& path);

Json::Value ShippedDefaults();
Json::Value ShippedScenario();
std::wstring PluginPath();

// The value of an environment variable by which a test can be made to run longer.
int Rounds(const char* variable, int usual);

// A temporary installation with a user's folder. Its bin/ is the current folder for as long as it lives.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_root / name; }
    std::filesystem::path UserFolder() const { return m_root / "user"; }
    std::filesystem::path UserCopy() const { return UserFolder() / "TradeCfg/TradeOptions.json"; }
    std::filesystem::path DefaultsFile() const { return m_root / "cfg/TradeCfg/TradeOptions.json"; }

private:
    std::filesystem::path m_before;
    std::filesystem::path m_root;
};
