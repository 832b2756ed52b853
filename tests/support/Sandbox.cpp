/*
 * Gives each test a throwaway installation on disk, and the helpers that read and write its files.
 * The constructor makes the folder and moves the process into its bin/; the destructor moves back
 * and deletes it. The current folder belongs to the whole process, so two sandboxes that overlap
 * have to end in reverse order.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"

namespace fs = std::filesystem;
using namespace Zelvo::Utility;

Json::Value J(std::string_view text)
{
    Json::Value value;
    if (!ParseJsonBytes(text, value))
        throw std::runtime_error("no JSON: " + std::string(text));
    return value;
}

std::string ReadBytes(const fs::path& path)
{
    std::ostringstream bytes;
    // A file that is missing or empty gives an empty string, not an error.
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void WriteBytes(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void ReplaceBytes(const fs::path& path, std::string_view bytes)
{
    // Lies beside the target, so the rename stays within one file system and a reader meets either
    // the old file or the new one, whole.
    const fs::path next = path.string() + ".next";
    WriteBytes(next, bytes);
    fs::rename(next, path);
}

std::wstring Wide(const fs::path& path)
{
    return FromUtf8(path.string());
}

Json::Value ShippedDefaults()
{
    return J(ReadBytes(ZVT_BUILD_FOLDER "/cfg/TradeCfg/TradeOptions.json"));
}

Json::Value ShippedScenario()
{
    return J(ReadBytes(ZVT_BUILD_FOLDER "/cfg/scenario.json"));
}

std::wstring PluginPath()
{
    return FromUtf8(ZVT_BUILD_FOLDER "/bin/ZVTConfig.so");
}

int Rounds(const char* variable, int usual)
{
    const char* text = std::getenv(variable);
    return text ? StringToInt(FromUtf8(text)) : usual;
}

Sandbox::Sandbox() : m_before(fs::current_path())
{
    std::string name = (fs::temp_directory_path() / "zvt-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    m_root = fs::canonical(name);
    fs::create_directories(m_root / "bin");
    fs::current_path(m_root / "bin");
}

Sandbox::~Sandbox()
{
    std::error_code ignored;
    // Goes back first, so that the process is not left in a deleted folder.
    fs::current_path(m_before, ignored);
    fs::remove_all(m_root, ignored);
}
