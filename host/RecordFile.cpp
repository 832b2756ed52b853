#include "host/RecordFile.h"

#include <new>
#include <tuple>
#include <unistd.h>

#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Text.h"
#include "platform/Files.h"

namespace Zelvo::Host {

Json::Value MakeObject(Fields fields)
{
    Json::Value object(Json::objectValue);
    for (const auto& [name, value] : fields)
        object[name] = value;
    return object;
}

Json::Value MakeLogRecord(const char* kind, int type, const std::wstring& title, const std::wstring& text,
                          const std::wstring& module)
{
    using Utility::ToUtf8;
    return MakeObject(
        {{"kind", kind}, {"type", type}, {"title", ToUtf8(title)}, {"text", ToUtf8(text)}, {"module", ToUtf8(module)}});
}

void RecordFile::Append(const Json::Value& record)
{
    std::string line;
    // A record that memory cannot hold is dropped: the log never throws at whoever tells it.
    try {
        line = Utility::ToUtf8(Utility::JsonToCompactText(record)) + '\n';
    } catch (const std::bad_alloc&) {
        return;
    }
    const std::lock_guard lock(m_mutex);
    if (m_file.Get() < 0 && Zelvo::Platform::CreateFolders(m_folder))
        m_file = Zelvo::Platform::OpenToAppend(m_folder + L'/' + m_name, Zelvo::Platform::OwnedBelow(m_folder));
    // One write, so that a line of one process is never split by another's.
    if (m_file.Get() >= 0)
        std::ignore = write(m_file.Get(), line.data(), line.size());
}

}  // namespace Zelvo::Host
