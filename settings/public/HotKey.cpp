#include "settings/public/HotKey.h"

#include <algorithm>
#include <list>
#include <utility>

#include "ZelvoUtility/HotKeyText.h"
#include "controls/KeyState.h"
#include "controls/MessageBox.h"

namespace {

std::list<CHotKey> groups;
KeyRowTable keyRowTable;

HotKeyRow* FindRow(int group, int index)
{
    CHotKey* found = CHotKey::Find(group);
    return found && index >= 0 && index < std::ssize(found->rows) ? &found->rows[index] : nullptr;
}

template <class T>
bool SetField(int group, int index, T HotKeyRow::*field, T value)
{
    HotKeyRow* row = FindRow(group, index);
    if (row)
        row->*field = value;
    return row != nullptr;
}

bool IsTakenByAnother(const KeyRowTable& table, int group, int index, KeyStroke stroke)
{
    for (const auto& [id, rows] : table) {
        for (int other = 0; other < std::ssize(rows); ++other) {
            if (rows[other].stroke == stroke && (id != group || other != index))
                return true;
        }
    }
    return false;
}

}  // namespace

CHotKey& CHotKey::Create(int group)
{
    CHotKey* found = Find(group);
    return found ? *found : groups.emplace_back(group);
}

CHotKey* CHotKey::Find(int group)
{
    const auto found = std::ranges::find(groups, group, &CHotKey::m_id);
    return found == groups.end() ? nullptr : &*found;
}

int CHotKey::GetRowCount(int group)
{
    const CHotKey* found = Find(group);
    return found ? static_cast<int>(found->rows.size()) : 0;
}

bool CHotKey::GetRow(int group, int index, HotKeyRow& row)
{
    const HotKeyRow* found = FindRow(group, index);
    if (found)
        row = *found;
    return found != nullptr;
}

int CHotKey::AddRow(int group)
{
    if (CHotKey* found = Find(group))
        found->rows.push_back({.side = '0', .price = L"对手价", .multiplier = 1, .openClose = '3'});
    return GetRowCount(group) - 1;
}

void CHotKey::DeleteRow(int group, int index)
{
    if (FindRow(group, index)) {
        std::vector<HotKeyRow>& rows = Find(group)->rows;
        rows.erase(rows.begin() + index);
    }
}

std::wstring CHotKey::GetKeyText(int index) const
{
    return GetRowKeyText(m_id, index);
}

std::wstring CHotKey::GetRowKeyText(int group, int index)
{
    const HotKeyRow* row = FindRow(group, index);
    return row ? Zelvo::Utility::FormatHotKeyText(row->stroke.modifiers, row->stroke.key) : L"";
}

bool CHotKey::SetKey(int group, int index, KeyStroke stroke)
{
    return SetField(group, index, &HotKeyRow::stroke, stroke);
}

bool CHotKey::SetSide(int group, int index, char side)
{
    return SetField(group, index, &HotKeyRow::side, side);
}

bool CHotKey::SetOverPrice(int group, int index, int ticks)
{
    return SetField(group, index, &HotKeyRow::overPrice, ticks);
}

bool CHotKey::SetAction(int group, int index, int action)
{
    return SetField(group, index, &HotKeyRow::action, action);
}

bool CHotKey::SetStepVolume(int group, int index, int step)
{
    return SetField(group, index, &HotKeyRow::stepVolume, step);
}

bool CHotKey::SetOpenClose(int group, int index, char openClose)
{
    return SetField(group, index, &HotKeyRow::openClose, openClose);
}

bool CHotKey::SetKeyFromKeyboard(HWND owner, int group, int index, unsigned key, std::wstring& text,
                                 const KeyRowTable& table)
{
    HotKeyRow* row = FindRow(group, index);
    if (!row)
        return false;
    const KeyStroke pressed = {static_cast<std::uint8_t>(GetHeldModifiers()), static_cast<std::uint16_t>(key)};
    const bool changed = std::exchange(row->stroke, pressed) != pressed;
    text = Find(group)->GetKeyText(index);
    if (!changed)
        return false;

    const bool duplicate = !text.empty() && IsTakenByAnother(table, group, index, pressed);
    if (text.empty() || duplicate) {
        row->stroke = {};
        text.clear();
    }
    if (duplicate)
        MessageBoxW(owner, L"快捷键重复!", kNoticeCaption, MB_OK);
    return !duplicate;
}

const KeyRowTable& GetKeyRowTable()
{
    return keyRowTable;
}

void SyncKeyRowTable(int group)
{
    if (const CHotKey* found = CHotKey::Find(group))
        keyRowTable[group] = found->rows;
}

void EraseKeyRowTable(int group)
{
    keyRowTable.erase(group);
}

void ClearKeyRowTable()
{
    keyRowTable.clear();
}
