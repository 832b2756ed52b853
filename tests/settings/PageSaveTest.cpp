#include "component/ThisComponent.h"
#include "settings/page/PageSave.h"
#include "support/HostTest.h"

namespace {

// With the component linked into the tests, the window's gathering of a batch meets the service's own.
class PageSaveTest : public HostTest {
protected:
    PageSaveTest() { m_linkedComponent = CreateComponent; }
};

}  // namespace

TEST_F(PageSaveTest, WhatTheWindowReadsBackOfABatchIsWhatTheServiceThenHoldsAndSaves)
{
    using Change = PageWrites::Change;
    const Json::Value one(1);
    const Json::Value five(5);
    const Json::Value nine(9);
    const struct {
        const char* document;
        std::vector<Change> batch;
        const char* section;  // what "s" is after, or nothing
    } cases[] = {
        // A write below a level that an earlier write of the batch made plain makes members of it.
        {"{}", {{{L"s"}, five}, {{L"s", L"a"}, one}}, R"({"a": 1})"},
        {R"({"s": {"a": 2, "b": 3}})", {{{L"s", L"a"}, one}, {{L"s"}, five}}, "5"},
        {R"({"s": 3})", {{{L"s", L"a"}, one}}, R"({"a": 1})"},
        {R"({"s": {"a": 2, "b": 3}})", {{{L"s", L"a"}, std::nullopt}, {{L"s", L"c"}, one}}, R"({"b": 3, "c": 1})"},
        {R"({"s": 3})", {{{L"s"}, five}, {{L"s", L"a"}, std::nullopt}}, "5"},
        {R"({"s": {"a": 1}})", {{{L"s"}, std::nullopt}}, nullptr},
        // A repair stands where its setting still holds what the page loaded, as the batch has left it.
        {R"({"s": {"a": 9}})", {{{L"s", L"a"}, five, nine}}, R"({"a": 5})"},
        {R"({"s": {"a": 2}})", {{{L"s"}, J(R"({"a": 9})")}, {{L"s", L"a"}, five, nine}}, R"({"a": 5})"},
        {R"({"s": 3})", {{{L"s", L"a"}, five, nine}}, "3"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.document + (" -> " + std::string(each.section ? each.section : "nothing")));
        Start(each.document);
        const std::optional<Json::Value> expected = each.section ? std::optional(J(each.section)) : std::nullopt;
        PageSave save(Config());
        for (const Change& change : each.batch)
            save.Add(change.path, change.value.value_or(Json::nullValue), {change});
        EXPECT_EQ(save.Stored({L"s"}), expected);
        ASSERT_EQ(save.Hand(), PageSave::Outcome::kSaved);

        Json::Value held;
        EXPECT_EQ(Config().GetOptionValue({L"s"}, held, true) ? std::optional(held) : std::nullopt, expected);
        EXPECT_EQ(Saved().isMember("s") ? std::optional(Saved()["s"]) : std::nullopt, expected);
    }
}

// The window's batch is held to the same bound as a setter: refused whole, so that nothing of it is in effect or
// waits to be saved, and what was stored stays readable.
TEST_F(PageSaveTest, ABatchThatWouldTakeTheCopyPastTheBoundIsRefusedWhole)
{
    Start(R"({"s": {"a": 3}})");
    ASSERT_TRUE(Config().SetSectionValue(L"s", L"first", DeeplyNested(1)));
    const Json::Value stored = Saved();
    TakeLog();

    PageSave save(Config());
    const PageWrites::Change changes[] = {{{L"s", L"a"}, Json::Value(4)}, {{L"s", L"second"}, DeeplyNested(2)}};
    for (const PageWrites::Change& change : changes)
        save.Add(change.path, *change.value, {change});
    EXPECT_EQ(save.Hand(), PageSave::Outcome::kRefused);
    // Each change of the batch is named, as none of them was saved.
    const Json::Value log = TakeLog();
    ASSERT_EQ(log.size(), 2U);
    for (const Json::Value& line : log)
        EXPECT_EQ(line["title"], "交易参数修改后文件将超过大小上限，未保存");
    EXPECT_EQ(log[0]["text"].asString().rfind(R"(["s","a"] )", 0), 0U) << log[0]["text"].asString();
    EXPECT_EQ(log[1]["text"].asString().rfind(R"(["s","second"] )", 0), 0U) << log[1]["text"].asString();
    EXPECT_FALSE(Config().HasOption({L"s", L"second"}));
    int a = 0;
    EXPECT_TRUE(Config().GetSectionInt(L"s", L"a", a, true));
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(Saved() == stored);
}
