// The contract between the settings window, its tab hosts and their pages.
#pragma once

#include <map>
#include <string>

#include <json/value.h>

#include "controls/Dialog.h"
#include "settings/page/Form.h"

class CZvEdit2;

// What the pages of one settings window have in common. It outlives them.
struct PageEnvironment {
    const Json::Value& defaults;  // the installation's document
    bool saveFailed = false;      // a page's write has not reached the file
};

class CParamCheck {
public:
    // Whether the input may be saved or left. If not, the user has been told why.
    virtual bool CheckParam() { return true; }
    // Whether there was help to open.
    virtual bool ShowHelp() { return false; }

protected:
    ~CParamCheck() = default;
};

// A page loads its section when it is created. What the user changes lives in its controls until its host
// passes OK on, which it does whether or not the page is the one shown.
class ParamSettingDlg : public CUnifyFontDlg2, public CParamCheck {
public:
    ParamSettingDlg(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment);

    void OnOK() override { SaveSettings(); }
    void OnCancel() override {}

    // Shows the defaults, and stores nothing.
    virtual void RestoreDefaults() = 0;

protected:
    virtual void SaveSettings() = 0;

    const Json::Value& Defaults() const { return m_environment.defaults; }

    // As the service has it; null when it has none. The empty name is the whole document. What is read
    // first of a section is what the page has loaded of it.
    Json::Value ReadSection(const std::wstring& name) const;
    // The same, but that of the defaults when there is none or `restore` is set.
    Json::Value SectionToShow(const std::wstring& name, bool restore) const;

    // Both store only what differs from what the page has loaded, so that the page puts back nothing that
    // was stored meanwhile, by another page or another process. Both also replace a stored value of the
    // wrong kind. A failure is left for the window to report.
    void WriteSection(const std::wstring& name, const Json::Value& section);
    void WriteKey(const std::wstring& name, const std::wstring& key, const Json::Value& value);
    // Writes the stored section back with the form's settings in it, and returns it.
    Json::Value UpdateSection(const std::wstring& name, const Form& form);

    void ShowNotice(const std::wstring& text);
    // For CheckParam: says why, puts the caret into the edit, and answers false.
    bool Refuse(const std::wstring& reason, int editId);
    CZvEdit2& Edit(int id) const;

    Form m_form{*this};

private:
    // Null when the page has not read the section.
    const Json::Value* LoadedSection(const std::wstring& name) const;
    // The members of `section` that the page has changed, over the section as it is stored now.
    Json::Value OverStored(const std::wstring& name, const Json::Value& section) const;

    PageEnvironment& m_environment;
    mutable std::map<std::wstring, Json::Value> m_loaded;  // by section; the empty name for the whole document
};
