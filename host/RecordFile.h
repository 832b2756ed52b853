#pragma once

#include <initializer_list>
#include <mutex>
#include <string>

#include <json/value.h>

#include "platform/Files.h"

namespace Zelvo::Host {

using Fields = std::initializer_list<std::pair<const char*, Json::Value>>;

Json::Value MakeObject(Fields fields);
Json::Value MakeLogRecord(const char* kind, int type, const std::wstring& title, const std::wstring& text,
                          const std::wstring& module);

// A file with one JSON object to a line, made at the first record. Any thread may append; a record that memory
// cannot hold is dropped. It lies in the user's folder and is made and opened as the user's own, whoever runs the
// host.
class RecordFile {
public:
    RecordFile(std::wstring folder, std::wstring name) : m_folder(std::move(folder)), m_name(std::move(name)) {}

    void Append(const Json::Value& record);

private:
    std::wstring m_folder;
    std::wstring m_name;
    std::mutex m_mutex;
    Zelvo::Platform::FileDescriptor m_file{-1};
};

}  // namespace Zelvo::Host
