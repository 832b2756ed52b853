// Each setting of a page is stated once, with its control, its key and its default. Loading, restoring
// and saving follow from that. A stored value of another kind than the default counts as missing.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <json/value.h>

class CUnifyFontDlg2;

struct CheckField {
    int id;
    const wchar_t* key;
    bool fallback;
};

// Two radio buttons that stand for two numbers. Whatever leaves the first one clear is saved as the second.
struct RadioField {
    int firstId;
    int secondId;
    const wchar_t* key;
    int firstValue;  // the default
    int secondValue;
    bool othersShowSecond = true;  // or else they leave both clear
};

struct Range {
    int minimum;
    int maximum;
};

// A number typed beside its arrows. What is typed outside the range becomes the nearest bound as it is typed, so
// that what is saved is what is shown; a text that shows no number (blank, a lone minus) is refused at 确定.
struct SpinField {
    int editId;
    int spinId;
    const wchar_t* key;
    int fallback;
    Range range;  // of what is shown at loading, of what may be typed and of what is saved
    unsigned editStyle;
    const wchar_t* name;  // in the box that refuses what is typed, with the range and the unit
    const wchar_t* unit = L"";
};

// Why the text of a field cannot be saved as it is shown, and which field it is.
struct Refusal {
    int editId;
    std::wstring reason;
};

struct Choice {
    int code;
    const wchar_t* text = nullptr;  // null for a price type, which has its text already
};

// What becomes of a stored number that a list does not have.
enum class Unlisted {
    ShowsFirst,
    IsNotSaved,       // it shows no selection, and the key is not written
    IsSavedAsDefault  // it shows no selection either
};

struct ChoiceField {
    int id;
    const wchar_t* key;
    int fallback;
    std::span<const Choice> choices;
    Unlisted unlisted = Unlisted::ShowsFirst;
};

class Form {
public:
    explicit Form(CUnifyFontDlg2& page) : m_page(page) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    void Add(const CheckField& field);
    void Add(const RadioField& field);
    void Add(const SpinField& field);
    void Add(const ChoiceField& field);

    template <class Field, std::size_t N>
    void Add(const Field (&fields)[N])
    {
        for (const Field& field : fields)
            Add(field);
    }

    // From the next Load on the list lacks this choice. Stored all the same, it shows no selection.
    void Withhold(int id, int code, bool withheld = true);

    // Keeps `items` enabled for as long as one of the check boxes `switches` is ticked.
    void EnableWhen(const std::vector<int>& switches, const std::vector<int>& items);

    // The first enabled number whose text would be saved as another value than it shows: one that shows no
    // number.
    std::optional<Refusal> FindUnsaveable() const;

    void Load(const Json::Value& section) const;
    // The other members of `section` stay.
    void Store(Json::Value& section) const;

private:
    struct Binding {
        std::function<void(const Json::Value&)> load;
        std::function<void(Json::Value&)> store;
    };

    void LoadChoices(const ChoiceField& field, int stored) const;

    CUnifyFontDlg2& m_page;
    std::vector<Binding> m_bindings;
    std::vector<SpinField> m_numbers;
    std::set<std::pair<int, int>> m_withheld;
};
