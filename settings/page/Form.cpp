/*
 * Turns each field description into a pair of functions, one that shows the value of a section and
 * one that writes it back. Load and Store run the pairs in the order in which the fields were
 * added. Number fields are also remembered for FindUnsaveable, and withheld choices are kept in a
 * set that LoadChoices consults each time it rebuilds a list.
 */
#include "settings/page/Form.h"

#include <algorithm>

#include <QAbstractButton>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/ComboBox.h"
#include "controls/Dialog.h"
#include "controls/Edit.h"
#include "service/TradeCodes.h"

using namespace Zelvo::Utility;

void Form::Add(const CheckField& field)
{
    // The field is captured by value, so the description may be a temporary. The captured `this`
    // ties the functions to this one form, which therefore cannot be copied.
    m_bindings.push_back({
        [this, field](const Json::Value& section) {
            m_page.SetChecked(field.id, JsonGetBool(section, field.key, field.fallback));
        },
        [this, field](Json::Value& section) { JsonSlot(section, field.key) = m_page.IsChecked(field.id); },
    });
}

void Form::Add(const RadioField& field)
{
    m_bindings.push_back({
        [this, field](const Json::Value& section) {
            const int value = JsonGetInt(section, field.key, field.firstValue);
            m_page.SetChecked(field.firstId, value == field.firstValue);
            // With the values 0 and 1, a stored 7 ticks the second button or leaves both clear.
            // Either way the first one is clear, so saving writes 1.
            m_page.SetChecked(field.secondId,
                              field.othersShowSecond ? value != field.firstValue : value == field.secondValue);
        },
        [this, field](Json::Value& section) {
            JsonSlot(section, field.key) = m_page.IsChecked(field.firstId) ? field.firstValue : field.secondValue;
        },
    });
}

void Form::Add(const SpinField& field)
{
    auto& edit = m_page.Item<CZvEdit2>(field.editId);
    auto& spin = m_page.Item<CZvSpin2>(field.spinId);
    edit.SetStyle(field.editStyle);
    // The range must be set before the first Load, which relies on it to show a number within the
    // bounds.
    spin.SetRange32(field.range.minimum, field.range.maximum);
    // Unlike textEdited, textChanged also reports text set by the program, so that passes the
    // limit too.
    m_page.On(edit, &QLineEdit::textChanged,
              [&edit, range = field.range] { ZVUI_LimitEditInput(edit, range.minimum, range.maximum); });
    m_numbers.push_back(field);
    m_bindings.push_back({
        [&spin, field](const Json::Value& section) { spin.SetPos32(JsonGetInt(section, field.key, field.fallback)); },
        [&edit, &spin, field](Json::Value& section) { JsonSlot(section, field.key) = GetEditIntClamped(edit, spin); },
    });
}

void Form::Add(const ChoiceField& field)
{
    m_bindings.push_back({
        [this, field](const Json::Value& section) {
            LoadChoices(field, JsonGetInt(section, field.key, field.fallback));
        },
        [this, field](Json::Value& section) {
            const std::optional<int> code = m_page.Item<CZvComboBox2>(field.id).GetSelectedData();
            // Without a selection only IsSavedAsDefault writes something, namely the fallback.
            // Otherwise the section keeps whatever member it had.
            if (code || field.unlisted == Unlisted::IsSavedAsDefault)
                JsonSlot(section, field.key) = code.value_or(field.fallback);
        },
    });
}

void Form::Withhold(int id, int code, bool withheld)
{
    // The set makes repeated calls harmless: a pair is held once, and erasing an absent one does
    // nothing.
    if (withheld)
        m_withheld.emplace(id, code);
    else
        m_withheld.erase({id, code});
}

void Form::EnableWhen(const std::vector<int>& switches, const std::vector<int>& items)
{
    // The two lists are copied, because the connected function runs long after the caller's
    // vectors are gone.
    const auto update = [this, switches, items] {
        const bool enabled = std::ranges::any_of(switches, [this](int id) { return m_page.IsChecked(id); });
        for (const int id : items)
            m_page.Item(id).setEnabled(enabled);
    };
    for (const int id : switches)
        m_page.On(m_page.Item<QAbstractButton>(id), &QAbstractButton::toggled, update);
    // The signal comes only with a change, so the initial state has to be set here.
    update();
}

// Each change of the text puts the nearest bound in place of a number outside the range, and loading shows a
// number within it, so a text that shows a number is always saved as shown.
std::optional<Refusal> Form::FindUnsaveable() const
{
    for (const SpinField& field : m_numbers) {
        const auto& edit = m_page.Item<CZvEdit2>(field.editId);
        const std::wstring text = edit.GetText();
        // A disabled field does not hold up saving, even when it is blank.
        if (!edit.isEnabled() || (!text.empty() && text != L"-"))
            continue;
        return Refusal{field.editId, FormatString(L"请输入%s（%d至%d%s）！", field.name, field.range.minimum,
                                                  field.range.maximum, field.unit)};
    }
    return std::nullopt;
}

void Form::Load(const Json::Value& section) const
{
    for (const Binding& binding : m_bindings)
        binding.load(section);
}

void Form::Store(Json::Value& section) const
{
    for (const Binding& binding : m_bindings)
        binding.store(section);
}

void Form::LoadChoices(const ChoiceField& field, int stored) const
{
    auto& list = m_page.Item<CZvComboBox2>(field.id);
    list.clear();
    for (const Choice& choice : field.choices) {
        if (!m_withheld.contains({field.id, choice.code}))
            list.AddEntry(choice.text ? choice.text : QuickPriceCodeToText(choice.code), choice.code);
    }
    // With the choices '5' and '1', a stored '9' selects '5'. A withheld code is kept out of this
    // fallback, so the list shows that it has no entry for it. The choices must not be empty, as
    // front() is taken.
    if (!list.SelectData(stored) && field.unlisted == Unlisted::ShowsFirst && !m_withheld.contains({field.id, stored}))
        list.SelectData(field.choices.front().code);
}
