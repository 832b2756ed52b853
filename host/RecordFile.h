#pragma once

#include <fstream>
#include <initializer_list>
#include <mutex>
#include <string>

#include <json/value.h>

namespace Zelvo::Host {

using Fields = std::initializer_list<std::pair<const char*, Json::Value>>;

Json::Value MakeObject(Fields fields);
Json::Value MakeLogRecord(const char* kind, int type, const std::wstring& title, const std::wstring& text,
                          const std::wstring& module);

// A file with one JSON object to a line, made at the first record. Any thread may append.
class RecordFile {
public:
    RecordFile(std::wstring folder, std::wstring name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

    void Append(const Json::Value& record);

private:
    std::wstring m_folder;
    std::wstring m_name;
    std::mutex m_mutex;
    std::ofstream m_file;
};

}  // namespace Zelvo::Host
