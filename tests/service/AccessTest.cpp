/*
 * Checks how settings are read through their layers, which writes are accepted, and what a refused
 * write leaves behind. A test fills m_defaults and m_scenario first, passes the user's document to
 * Start, works through Config() and compares the result with Saved(). The global operator new and
 * delete are replaced here for the whole test program, so that the last test can count what a read
 * allocates.
 */
#include <cstdlib>
#include <limits>
#include <new>

#include "ZelvoInterface/OptionServices.h"
#include "controls/DryRun.h"
#include "support/HostTest.h"

using AccessTest = HostTest;

TEST_F(AccessTest, AReadGoesThroughTheLayersPassingOverWrongKinds)
{
    m_defaults =
        J(R"({"s": {"user": 1, "private": 1, "half": 1, "text": 1, "on": true}, "t": {"k": 1}, "word": "默认"})");
    m_scenario["privateOptions"] = J(R"({"s": {"user": 2, "private": 2}})");
    Start(R"({"s": {"user": 3.0, "half": 2.5, "text": "3", "on": 0}, "t": "no section", "word": "用户"})");

    // The user's layer comes first, then the private options, then the defaults, and preferUser
    // false leaves out the first. 3.0 passes as the integer 3, but 2.5 and "3" do not, so "half"
    // and "text" fall through to the default 1. The user's "t" is a string and hides nothing. The
    // default true is no integer, so "on" is not found.
    const std::tuple<const wchar_t*, const wchar_t*, bool, int> cases[] = {
        {L"s", L"user", true, 3}, {L"s", L"user", false, 2}, {L"s", L"private", true, 2}, {L"s", L"half", true, 1},
        {L"s", L"text", true, 1}, {L"t", L"k", true, 1},     {L"s", L"absent", true, -1}, {L"s", L"on", false, -1},
    };
    for (const auto& [section, key, preferUser, expected] : cases) {
        int value = -1;
        EXPECT_EQ(Config().GetSectionInt(section, key, value, preferUser), expected != -1) << key;
        EXPECT_EQ(value, expected) << key;
    }

    bool on = false;
    // The user's 0 is no bool, so the default true is found.
    EXPECT_TRUE(Config().GetSectionBool(L"s", L"on", on, true) && on);
    std::wstring word;
    EXPECT_TRUE(Config().GetKeyString(L"word", word, true) && word == L"用户");
    EXPECT_TRUE(Config().GetKeyString(L"word", word, false) && word == L"默认");
    Json::Value value;
    EXPECT_FALSE(Config().GetKeyValue(L"word", value, true));
    EXPECT_TRUE(Config().GetKeyValue(L"t", value, true) && value == m_defaults["t"]);
    EXPECT_TRUE(Config().GetKeyValue(L"", value, true) && value == Config().GetAllOptions());
    EXPECT_TRUE(Config().GetKeyValue(L"", value, false) && value["word"] == "默认");
}

TEST_F(AccessTest, APathReadSeesOnlyTheUsersDocumentAndConverts)
{
    m_defaults = J(R"({"s": {"default": 1}})");
    Start(R"({"s": {"half": 2.5, "text": "x", "list": [1]}})");
    int number = -1;
    bool on = false;
    std::wstring text;
    EXPECT_TRUE(Config().GetOptionInt({L"s", L"half"}, number, true) && number == 2);
    EXPECT_TRUE(Config().GetOptionBool({L"s", L"half"}, on, true) && on);
    EXPECT_TRUE(Config().GetOptionString({L"s", L"half"}, text, true) && text == L"2.5");
    EXPECT_FALSE(Config().GetOptionString({L"s", L"list"}, text, true));
    // None of these leads to a stored option: the first path names no key, the second exists only
    // in the defaults, and the third goes on below a string.
    for (const ZVTConfigI::Path& path : {ZVTConfigI::Path{}, {L"s", L"default"}, {L"s", L"text", L"below"}}) {
        EXPECT_FALSE(Config().HasOption(path));
        EXPECT_FALSE(Config().GetOptionInt(path, number, true));
    }
    EXPECT_FALSE(Config().GetOptionInt({L"s", L"text"}, number, true));
    EXPECT_EQ(number, 2);
}

TEST_F(AccessTest, ASetterReplacesAValueOnlyByItsLike)
{
    // The order gives both indexes of the table below. For example, 0.5 (column 6) may replace
    // null, an object or an array, but a stored 0.5 (row 6) is replaced by nothing, not even
    // another 0.5.
    const Json::Value kinds = J(R"([3, true, "t", null, {}, [], 0.5])");
    // A row for each stored kind, a column for each new one.
    const char* const accepted[] = {"+------", "-+-----", "--+----", "---++++", "---++++", "---++++", "-------"};
    Start();
    for (int stored = 0; stored < 7; ++stored) {
        for (int offered = 0; offered < 7; ++offered) {
            // The path setter is not bound by the kind of the old value, so it can reset the
            // stored one before each offer.
            ASSERT_TRUE(Config().SetOptionValue({L"s", L"k"}, kinds[stored]));
            const bool accepts = accepted[stored][offered] == '+';
            EXPECT_EQ(Config().SetSectionValue(L"s", L"k", kinds[offered]), accepts) << stored << ' ' << offered;
            EXPECT_EQ(Saved()["s"]["k"], kinds[accepts ? offered : stored]);
        }
    }
    EXPECT_FALSE(Config().SetKeyValue(L"s", 1));
}

TEST_F(AccessTest, AWriteMakesMissingLevelsButDestroysNone)
{
    Start(R"({"text": "t", "list": [1], "none": null})");
    EXPECT_FALSE(Config().SetOptionValue({}, 1));
    EXPECT_FALSE(Config().SetOptionValue({L"text", L"a", L"b"}, 1));
    EXPECT_FALSE(Config().SetSectionValue(L"list", L"k", 1));
    // A null section holds nothing to lose, so it becomes an object, unlike the string and the
    // array above.
    EXPECT_TRUE(Config().SetSectionValue(L"none", L"k", 1));
    EXPECT_TRUE(Config().SetOptionValue({L"a", L"b", L"c"}, 2));
    EXPECT_EQ(Saved(), J(R"({"text": "t", "list": [1], "none": {"k": 1}, "a": {"b": {"c": 2}}})"));
}

TEST_F(AccessTest, AReadSeesEveryWayOfChangingItsSection)
{
    Start(R"({"s": {"k": 1}})");
    const std::tuple<ZVTConfigI::Path, const char*, int> changes[] = {{{L"s", L"k"}, "2", 2},
                                                                      {{L"s"}, R"({"k": 3})", 3},
                                                                      {{L"s"}, "{}", -1},
                                                                      {{L"s", L"k"}, "4", 4},
                                                                      {{L"s"}, "[5]", -1}};
    // The changes build on each other and a read follows each, so a read that kept an earlier
    // section would show up. There are no defaults, so once the section is empty or an array,
    // value stays -1.
    for (const auto& [path, stored, expected] : changes) {
        Config().SetOptionValue(path, J(stored));
        int value = -1;
        Config().GetSectionInt(L"s", L"k", value, true);
        EXPECT_EQ(value, expected) << stored;
    }
}

TEST_F(AccessTest, WhatCouldNotBeReadBackIsRefused)
{
    Start(R"({"s": {"k": null}})");
    const Json::Value before = Saved();
    // The bad value goes behind a good one, so a check that looked only at the first element would
    // miss it.
    const auto inArray = [](Json::Value value) {
        Json::Value array = J("[1]");
        array.append(std::move(value));
        return array;
    };
    const auto named = [](const char* name, Json::Value value = 2) {
        Json::Value object = J(R"({"a": 1})");
        object[name] = std::move(value);
        return object;
    };
    const Json::Value refused[] = {
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        "text \xFF",
        "\xC0\x80",          // too long a form
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xE4\xB8",          // cut short
        named("\xE4\xB8"),
    };
    for (const Json::Value& value : refused) {
        for (const Json::Value& each : {value, inArray(value), named("x", inArray(value))}) {
            EXPECT_FALSE(Config().SetKeyValue(L"k", each)) << testing::PrintToString(each);
            EXPECT_FALSE(Config().SetSectionValue(L"s", L"new", each)) << testing::PrintToString(each);
            EXPECT_FALSE(Config().SetOptionValue({L"s", L"k"}, each)) << testing::PrintToString(each);
        }
    }
    EXPECT_EQ(Config().GetAllOptions(), before);
    EXPECT_EQ(Saved(), before);

    // U+FFFD is a valid character in its own right, so text that already holds it must not be
    // taken for broken. The same string also serves as a member name.
    const char* const fine = "\xEF\xBF\xBD \xF0\x9F\x98\x80 \xE4\xB8\xAD";
    EXPECT_TRUE(Config().SetOptionValue({L"s", L"k"}, named(fine)));
    EXPECT_EQ(Saved()["s"]["k"][fine], 2);
    // This is the depth limit: 1000 keys are refused and 999 accepted. The restart then shows that
    // the deepest accepted document can be read back without a log entry.
    EXPECT_FALSE(Config().SetOptionValue(ZVTConfigI::Path(1000, L"k"), 1));
    EXPECT_TRUE(Config().SetOptionValue(ZVTConfigI::Path(999, L"k"), 1));
    Start();
    EXPECT_TRUE(Config().HasOption(ZVTConfigI::Path(999, L"k")));
    EXPECT_EQ(TakeLogTitles(), Texts{});
}

TEST_F(AccessTest, WithinADryRunEverySetterAndEveryBoxRefusesAndSaysSo)
{
    m_scenario["platformOptions"]["jpath://QMRV/Zelvo/System/Quote/RB"] = J("[0]");
    Start(R"({"s": {"k": 1}})");
    const Json::Value before = Saved();
    {
        // The dry run lasts as long as this object. Each refusal is listed in order, repeats
        // included: section and path setters by their first key, SetQuoteRightBit by its own name.
        // The message box is not shown and answers IDCANCEL.
        const DryRun dryRun;
        EXPECT_FALSE(Config().SetSectionValue(L"s", L"k", 2));
        EXPECT_FALSE(Config().SetKeyValue(L"t", 1));
        EXPECT_FALSE(Config().SetOptionValue({L"s", L"k"}, 3));
        Config().SetQuoteRightBit(1, 1);
        EXPECT_EQ(ZVUI_MsgBox(0, L"确认吗？", kNoticeCaption, 0, MB_YESNO), IDCANCEL);
        EXPECT_EQ(dryRun.Refused(), (std::vector<std::wstring>{L"setter: s", L"setter: t", L"setter: s",
                                                               L"setter: SetQuoteRightBit", L"message box: 确认吗？"}));
    }
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{});
    EXPECT_EQ(Config().GetAllOptions()["s"], before["s"]);
    EXPECT_EQ(Saved(), before);
    EXPECT_FALSE(Config().GetQuoteRightBit(1));

    // With the dry run over, the same calls take effect again.
    EXPECT_TRUE(Config().SetSectionValue(L"s", L"k", 2));
    Config().SetQuoteRightBit(1, 1);
    EXPECT_TRUE(Config().GetQuoteRightBit(1));
    EXPECT_EQ(ZVUI_MsgBox(0, L"确认吗？", kNoticeCaption, 0, MB_YESNO), IDYES);
    EXPECT_EQ(m_boxes.TakeTexts(), Texts{"确认吗？"});
}

namespace {

// Counts the allocations of the thread that is looking, the plug-in's among them.
thread_local bool t_counting = false;
thread_local int t_allocations = 0;

// Counts only while the call runs. The callable is copied into the parameter beforehand, so that
// copy is not counted.
template <class Call>
int AllocationsOf(Call call)
{
    t_allocations = 0;
    t_counting = true;
    call();
    t_counting = false;
    return t_allocations;
}

}  // namespace

// The default array form forwards to this one, so arrays are counted too. An empty request asks
// for one byte, because malloc(0) may return null, which would look like a failure.
void* operator new(std::size_t size)
{
    if (t_counting)
        ++t_allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

// The component is made with this one, and the deletes below must match it under every sanitizer.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    if (t_counting)
        ++t_allocations;
    // A failure is returned as null here, since this form must not throw.
    return std::malloc(size ? size : 1);
}

// GCC takes the free in these for one that does not match the replaced new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* block) noexcept
{
    std::free(block);
}

// The compiler may call this form when it knows the size. It must release malloc's memory just as
// the unsized one does.
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
#pragma GCC diagnostic pop

// Other components read on the order path.
TEST_F(AccessTest, AScalarReadAllocatesNothing)
{
    m_without = {PrivateOptionSvcI::kName};
    m_defaults = J(R"({"期货下单设置": {"下单板下单价格调整价位": 2, "平仓后恢复为开仓状态": true}})");
    Start(R"({"期货下单设置": {"下单板下单价格调整价位": 3}})");
    // The reference and the strings are made ahead of the measured calls, because building a long
    // string allocates and would be counted against the read.
    ZVTConfigI& config = Config();
    const std::wstring market = L"期货";
    const std::wstring section = L"期货下单设置";
    const std::wstring userKey = L"下单板下单价格调整价位";
    const std::wstring defaultKey = L"平仓后恢复为开仓状态";
    int number = 0;
    bool on = false;

    // This call is expected to allocate, which proves that the counter sees the plug-in's
    // allocations. Without it, the zeros below would mean nothing.
    ASSERT_GT(AllocationsOf([&] { config.GetOrderSectionName(market); }), 0);
    EXPECT_EQ(AllocationsOf([&] { config.GetSectionInt(section, userKey, number, true); }), 0);
    // The user's section lacks this key, so the read that falls through to the defaults is
    // measured as well.
    EXPECT_EQ(AllocationsOf([&] { config.GetSectionBool(section, defaultKey, on, true); }), 0);
    EXPECT_EQ(AllocationsOf([&] { number += config.GetBoardPriceOffset(market); }), 0);
    // The section read gave the user's 3, and the price offset added another 3.
    EXPECT_EQ(number, 6);
    EXPECT_TRUE(on);
}
