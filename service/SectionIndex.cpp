#include "service/SectionIndex.h"

#include "ZelvoUtility/Text.h"

using Zelvo::Utility::FromUtf8;

void SectionIndex::IndexAll(const Json::Value& document)
{
    m_sections.clear();
    for (auto section = document.begin(); section != document.end(); ++section)
        IndexSection(FromUtf8(section.name()), *section);
}

void SectionIndex::IndexSection(const std::wstring& name, const Json::Value& section)
{
    auto& members = m_sections[name];
    members.clear();
    if (!section.isObject())
        return;
    for (auto member = section.begin(); member != section.end(); ++member)
        members.emplace(FromUtf8(member.name()), &*member);
}

void SectionIndex::IndexMember(const std::wstring& name, const Json::Value& section, const std::wstring& key)
{
    const auto members = m_sections.find(name);
    if (members == m_sections.end() || !section.isObject()) {
        IndexSection(name, section);
        return;
    }
    const std::string narrow = Zelvo::Utility::ToUtf8(key);
    if (const Json::Value* member = section.find(narrow.data(), narrow.data() + narrow.size()))
        members->second.insert_or_assign(key, member);
    else
        members->second.erase(key);
}

const Json::Value* SectionIndex::Find(std::wstring_view section, std::wstring_view key) const
{
    const auto members = m_sections.find(section);
    if (members == m_sections.end())
        return nullptr;
    const auto member = members->second.find(key);
    return member == members->second.end() ? nullptr : member->second;
}
