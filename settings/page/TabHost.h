#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "settings/page/ParamSettingDlg.h"

// The pages that a group offers in the tree, in order.
class PageList {
public:
    void Clear() { m_entries.clear(); }
    void Append(int id, const wchar_t* name) { m_entries.emplace_back(id, name); }
    // Past the end, `id` becomes -1 and `name` stays.
    void Get(int index, int& id, std::wstring& name) const;

private:
    std::vector<std::pair<int, const wchar_t*>> m_entries;
};

// Holds the pages of one group. It makes each when it is first shown and keeps it from then on.
class CTabHost : public CUnifyFontDlg2, public CParamCheck {
public:
    // Both go to every page that has been made.
    void OnOK() override;
    void OnCancel() override;

    bool CheckParam() override { return !m_current || m_current->CheckParam(); }
    // Asks every page that has been made, the current one first. When one refuses: false, with the ids
    // under which it is offered.
    bool AcceptsAll(std::vector<int>& refusing);
    bool ShowHelp() override { return m_current && m_current->ShowHelp(); }
    void RestoreDefaults();

protected:
    using PagePointer = std::unique_ptr<ParamSettingDlg>;

    CTabHost(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment);

    // Pages are saved in the order of these calls. `make` returns the page created and loaded.
    void Offer(std::vector<int> ids, std::function<PagePointer()> make);

    template <class Page, class... Arguments>
    std::unique_ptr<Page> CreatePage(const Arguments&... arguments)
    {
        auto page = std::make_unique<Page>(this, m_environment, arguments...);
        page->Create();
        return page;
    }

    // For an id without a page nothing is shown, and the hidden page stays the current one.
    void SwitchTo(int id);
    ParamSettingDlg* CurrentPage() const { return m_current; }

    void resizeEvent(QResizeEvent* event) override;

private:
    struct Slot {
        std::vector<int> ids;
        std::function<PagePointer()> make;
        PagePointer page;
    };

    Slot* FindSlot(int id);
    void LayoutPages();

    PageEnvironment& m_environment;
    std::vector<Slot> m_slots;
    ParamSettingDlg* m_current = nullptr;
    int m_currentId = 0;
};
