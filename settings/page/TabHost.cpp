/*
 * Builds each page of a group on first use, lays the pages over one another and shows one of them.
 * Save and cancel run through the slots in the order offered and pass over pages not yet made,
 * which hold nothing that the user could have changed.
 */
#include "settings/page/TabHost.h"

#include <algorithm>

void PageList::Get(int index, int& id, std::wstring& name) const
{
    id = -1;
    if (index >= 0 && index < std::ssize(m_entries))
        std::tie(id, name) = m_entries[index];
}

CTabHost::CTabHost(const DialogTemplate& layout, QWidget* parent, PageEnvironment& environment)
    : CUnifyFontDlg2(layout, parent), m_environment(environment)
{}

void CTabHost::OnOK()
{
    for (const Slot& slot : m_slots) {
        if (slot.page)
            slot.page->OnOK();
    }
}

bool CTabHost::AcceptsAll(std::vector<int>& refusing)
{
    if (!CheckParam()) {
        refusing = {m_currentId};
        return false;
    }
    for (const Slot& slot : m_slots) {
        if (slot.page && slot.page.get() != m_current && !slot.page->CheckParam()) {
            refusing = slot.ids;
            return false;
        }
    }
    return true;
}

void CTabHost::OnCancel()
{
    for (const Slot& slot : m_slots) {
        if (slot.page)
            slot.page->OnCancel();
    }
}

void CTabHost::RestoreDefaults()
{
    if (const Slot* slot = FindSlot(m_currentId); slot && slot->page) {
        slot->page->RestoreDefaults();
        // This reads the restored values back through the page's save, so it must follow the
        // restore.
        slot->page->NoteRestored();
    }
}

void CTabHost::Offer(std::vector<int> ids, std::function<PagePointer()> make)
{
    m_slots.push_back({std::move(ids), std::move(make)});
}

void CTabHost::SwitchTo(int id)
{
    if (m_current)
        m_current->hide();
    // Set even when no slot has the id, so RestoreDefaults then does nothing although m_current is
    // still the old page.
    m_currentId = id;
    if (Slot* slot = FindSlot(id)) {
        if (!slot->page) {
            slot->page = slot->make();
            // Done once, before the page can be edited; on a later visit it would take the user's
            // edits for what was loaded.
            slot->page->NoteShown();
        }
        m_current = slot->page.get();
        LayoutPages();
        m_current->show();
    }
}

void CTabHost::resizeEvent(QResizeEvent*)
{
    LayoutPages();
}

CTabHost::Slot* CTabHost::FindSlot(int id)
{
    const auto slot =
        std::ranges::find_if(m_slots, [id](const Slot& each) { return std::ranges::count(each.ids, id) > 0; });
    return slot == m_slots.end() ? nullptr : &*slot;
}

void CTabHost::LayoutPages()
{
    for (const Slot& slot : m_slots) {
        if (slot.page)
            slot.page->setGeometry(rect());
    }
}
