// The keys of keyboard ordering, in memory. Only the user-interface thread touches any of it.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/Types.h"

inline constexpr wchar_t kKeyboardSection[] = L"公共参数键盘下单设置";

// Only the order keys are shown, edited and saved.
enum HotKeyGroupId : int { kOrderKeys = 0, kOneKeyKeys = 1, kQuantityKeys = 2, kOptionKeys = 3 };

struct KeyStroke {
    std::uint8_t modifiers = 0;  // MOD_ bits
    std::uint16_t key = 0;       // a virtual-key code; 0 is no key

    bool operator==(const KeyStroke&) const = default;
};

struct HotKeyRow {
    int action = 0;
    KeyStroke stroke;
    char side = 0;  // '0' buy, '1' sell
    std::wstring price;
    int overPrice = 0;  // in ticks
    std::uint8_t covered = 0;
    int multiplier = 0;  // of a quantity key
    int stepVolume = 0;  // of the actions that raise and lower the quantity
    char openClose = 0;  // '3' automatic, '0' open, '1' close
};

// By group id, the rows as they were when the group was last synchronised. The duplicate check sees these.
using KeyRowTable = std::map<int, std::vector<HotKeyRow>>;

class CHotKeyBase {
public:
    virtual ~CHotKeyBase() = default;

    std::vector<HotKeyRow> rows;
};

// A group of rows. An operation on a group or a row that does not exist does nothing and reports failure.
class CHotKey : public CHotKeyBase {
public:
    explicit CHotKey(int id) : m_id(id) {}

    // The group, made empty if there is none. It lives until the plug-in is unloaded.
    static CHotKey& Create(int group);
    static CHotKey* Find(int group);

    static int GetRowCount(int group);
    static bool GetRow(int group, int index, HotKeyRow& row);
    // The new row's index, or -1.
    static int AddRow(int group);
    static void DeleteRow(int group, int index);

    std::wstring GetKeyText(int index) const;
    static std::wstring GetRowKeyText(int group, int index);

    static bool SetKey(int group, int index, KeyStroke stroke);
    static bool SetSide(int group, int index, char side);
    static bool SetOverPrice(int group, int index, int ticks);
    static bool SetAction(int group, int index, int action);
    static bool SetStepVolume(int group, int index, int step);
    static bool SetOpenClose(int group, int index, char openClose);

    // Gives the row `key` with the modifiers that are down. A key without a name leaves it with none, and so,
    // after a message, does one that another row of `table` has. False for that, and when nothing changed.
    // `text` becomes the text of the key that the row then has.
    static bool SetKeyFromKeyboard(HWND owner, int group, int index, unsigned key, std::wstring& text,
                                   const KeyRowTable& table);

private:
    int m_id;
};

const KeyRowTable& GetKeyRowTable();
void SyncKeyRowTable(int group);
void EraseKeyRowTable(int group);
void ClearKeyRowTable();

// Each fills a group from a parameter document and synchronises it. A member of the wrong kind counts as 0.
void LoadOrderHotKeys(const Json::Value& document, int group);
void LoadOneKeyHotKeys(const Json::Value& document);
void LoadQuantityHotKeys(const Json::Value& document);
void LoadOptionHotKeys(const Json::Value& document);

// Into the keyboard section. A group without rows is stored as null.
void StoreOrderHotKeys(Json::Value& section, int group);
