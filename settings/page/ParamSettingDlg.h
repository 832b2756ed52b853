// The contract between the settings window, its tab hosts and their pages.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "controls/Dialog.h"
#include "settings/page/Form.h"

class CZvEdit2;

class PageSave;

// What the pages of one settings window have in common. It outlives them.
struct PageEnvironment {
    const Json::Value& defaults;  // the installation's document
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

    // Saves into the PageSave that lives, or else into one of its own, which it hands on at once.
    void OnOK() override;
    void OnCancel() override {}

    // Refuses a number of the page's form that would be saved as another value than it shows.
    bool CheckParam() override { return AcceptsTyped(m_form); }

    // Shows the defaults, and stores nothing.
    virtual void RestoreDefaults() = 0;

    // The host calls these once the page has loaded, and once it has restored the defaults. Each goes through
    // the page's save without storing or telling anything, to learn what the page would store: after a load,
    // what it shows, so that its save hands on only what the user has changed since; after a restore, which
    // settings it restored, each of which its save hands on. Within it every setter of the service and every
    // message box refuses, and the host's log is told of what was refused.
    void NoteShown();
    void NoteRestored();

protected:
    virtual void SaveSettings() = 0;

    const Json::Value& Defaults() const { return m_environment.defaults; }

    // As the service has it, with what the pages have written at this 确定; null when it has none. The empty
    // name is the whole document. What is read first of a section is what the page has loaded of it.
    Json::Value ReadSection(const std::wstring& name) const;
    // The same, but that of the defaults when there is none or `restore` is set.
    Json::Value SectionToShow(const std::wstring& name, bool restore) const;

    // Both hand the service only what the user changed: each setting, at any depth, whose value differs from
    // what is stored now and from what the page showed when it loaded; each that it restored; and each member
    // that it loaded and leaves out. Where it leaves a member out, it also hands on its siblings that are not
    // stored yet, as when it converts an older form. A setting that the page only filled in to show it is no
    // change. A repair of what the page showed otherwise than it was stored (a clamped or unlisted value, one
    // of another kind) goes only where the user's document still holds what the page loaded, also in the file
    // at the save. A section that the user's document lacks is handed on whole, as the page shows it, once
    // the page changes anything in it. A failure is left for the window to report.
    void WriteSection(const std::wstring& name, const Json::Value& section);
    void WriteKey(const std::wstring& name, const std::wstring& key, const Json::Value& value);
    // Writes the stored section back with the form's settings in it, and returns it.
    Json::Value UpdateSection(const std::wstring& name, const Form& form);

    void ShowNotice(const std::wstring& text);
    // For CheckParam: says why, puts the caret into the edit, and answers false.
    bool Refuse(const std::wstring& reason, int editId);
    // For CheckParam: refuses the first number of the form whose text would be saved as another value.
    bool AcceptsTyped(const Form& form);
    CZvEdit2& Edit(int id) const;

    Form m_form{*this};

private:
    enum class Rehearsal { kNone, kShown, kRestored };
    using Path = std::vector<std::wstring>;

    void Rehearse(Rehearsal rehearsal, Json::Value& into);
    void WriteAt(const Path& path, const Json::Value& value);
    // The section that the user's document lacks, or holds as no object, as the page would store it whole.
    Json::Value WholeSection(const Path& path, const Json::Value& value) const;
    // Null when the page has not read the section.
    const Json::Value* LoadedSection(const std::wstring& name) const;
    // What the user's document held at the path when the page read its section; null where it held nothing.
    const Json::Value* StoredAtLoad(const Path& path) const;

    PageEnvironment& m_environment;
    mutable std::map<std::wstring, Json::Value> m_loaded;  // by section; the empty name for the whole document
    // Of the sections loaded whose value in the user's document was not what was loaded: what it was there.
    mutable std::map<std::wstring, std::optional<Json::Value>> m_storedAtLoad;
    PageSave* m_save = nullptr;  // where the save now under way writes
    Json::Value m_shown;         // what a save would have stored right after the page loaded, by section
    Json::Value m_restored;      // what the restores of the page set, by section
    Rehearsal m_rehearsal = Rehearsal::kNone;
    Json::Value* m_rehearsed = nullptr;  // where a rehearsal puts what the page would store
};
