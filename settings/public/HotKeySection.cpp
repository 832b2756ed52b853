// How the key rows stand in the parameter document.
#include <span>

#include "ZelvoUtility/JsonHelpers.h"
#include "settings/public/HotKey.h"

using namespace Zelvo::Utility;

namespace {

constexpr wchar_t kOrderRows[] = L"下单快捷键";
constexpr wchar_t kQuantityRows[] = L"数量设置快捷键";
constexpr const wchar_t* kOneKeyRows[] = {L"一键锁仓快捷键", L"一键反手快捷键", L"一键平仓快捷键", L"撤买快捷键",
                                          L"撤卖快捷键",     L"撤全部快捷键",   L"撤最后快捷键"};
constexpr const wchar_t* kOptionRows[] = {L"认沽认购切换快捷键", L"行权价变大快捷键", L"回到平值快捷键",
                                          L"合约月份切换快捷键", L"行权价变小快捷键"};

constexpr wchar_t kPrice[] = L"价格";
constexpr std::size_t kLongestPrice = 31;

// Both call `visit` with the name and the field of each stored number.
void VisitStroke(auto& row, auto visit)
{
    visit(L"控制键", row.stroke.modifiers);
    visit(L"快捷键", row.stroke.key);
}

void VisitOrderNumbers(auto& row, auto visit)
{
    VisitStroke(row, visit);
    visit(L"买卖", row.side);
    visit(L"开平", row.openClose);
    visit(L"超价", row.overPrice);
    visit(L"动作", row.action);
    visit(L"备兑", row.covered);
    visit(L"增减下单数量", row.stepVolume);
}

// Cuts each number to the width of its field.
auto ReaderOf(const Json::Value& stored)
{
    return [&stored]<class T>(const wchar_t* name, T& field) { field = static_cast<T>(JsonGetInt(stored, name, 0)); };
}

HotKeyRow ReadStroke(const Json::Value& stored)
{
    HotKeyRow row;
    VisitStroke(row, ReaderOf(stored));
    return row;
}

HotKeyRow ReadQuantityRow(const Json::Value& stored)
{
    HotKeyRow row = ReadStroke(stored);
    ReaderOf(stored)(L"数量倍率", row.multiplier);
    return row;
}

HotKeyRow ReadOrderRow(const Json::Value& stored)
{
    HotKeyRow row = {.price = JsonGetString(stored, kPrice).substr(0, kLongestPrice)};
    VisitOrderNumbers(row, ReaderOf(stored));
    return row;
}

void LoadGroup(int group, const Json::Value& list, HotKeyRow (*read)(const Json::Value&))
{
    std::vector<HotKeyRow>& rows = CHotKey::Create(group).rows;
    rows.clear();
    if (list.isArray()) {
        for (const Json::Value& stored : list)
            rows.push_back(read(stored));
    }
    SyncKeyRowTable(group);
}

const Json::Value& MemberOf(const Json::Value& document, const wchar_t* name)
{
    return JsonAt(JsonAt(document, kKeyboardSection), name);
}

// One row for each name, whether or not the document has it.
void LoadNamedRows(int group, const Json::Value& document, std::span<const wchar_t* const> names)
{
    Json::Value list;
    for (const wchar_t* name : names)
        list.append(MemberOf(document, name));
    LoadGroup(group, list, ReadStroke);
}

}  // namespace

void LoadOrderHotKeys(const Json::Value& document, int group)
{
    LoadGroup(group, MemberOf(document, kOrderRows), ReadOrderRow);
}

void LoadOneKeyHotKeys(const Json::Value& document)
{
    LoadNamedRows(kOneKeyKeys, document, kOneKeyRows);
}

void LoadQuantityHotKeys(const Json::Value& document)
{
    LoadGroup(kQuantityKeys, MemberOf(document, kQuantityRows), ReadQuantityRow);
}

void LoadOptionHotKeys(const Json::Value& document)
{
    LoadNamedRows(kOptionKeys, document, kOptionRows);
}

void StoreOrderHotKeys(Json::Value& section, int group)
{
    Json::Value& list = JsonSlot(section, kOrderRows) = Json::nullValue;
    for (const HotKeyRow& row : CHotKey::Create(group).rows) {
        Json::Value& stored = list.append(Json::objectValue);
        VisitOrderNumbers(row, [&stored](const wchar_t* name, int value) { JsonSlot(stored, name) = value; });
        JsonSlot(stored, kPrice) = JsonString(row.price);
    }
}
