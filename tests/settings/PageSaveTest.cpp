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
