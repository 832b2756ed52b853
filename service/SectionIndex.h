#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <json/value.h>

// Finds a member of a document's section by its wide names, in less time than it takes to convert them and
// search the document. It points into the document, so whoever changes a section has it indexed anew.
class SectionIndex {
public:
    void IndexAll(const Json::Value& document);
    void IndexSection(const std::wstring& name, const Json::Value& section);
    // After a change below the member `key` of the section, which is indexed already; anything else
    // changed in it needs IndexSection.
    void IndexMember(const std::wstring& name, const Json::Value& section, const std::wstring& key);

    // Null when there is none. It allocates nothing.
    const Json::Value* Find(std::wstring_view section, std::wstring_view key) const;

private:
    struct Hash : std::hash<std::wstring_view> {
        using is_transparent = void;
    };
    template <class T>
    using ByName = std::unordered_map<std::wstring, T, Hash, std::equal_to<>>;

    ByName<ByName<const Json::Value*>> m_sections;
};
