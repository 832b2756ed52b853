#include <gtest/gtest.h>

#include "service/Changes.h"
#include "support/Sandbox.h"

namespace Json {
void PrintTo(const Value& value, std::ostream* out);
}

TEST(ChangesTest, AChangeIsLaidWhereItsLevelsAllowAndItsKindCheckPasses)
{
    const Json::Value five(5);
    const struct {
        const char* document;
        SettingChange change;
        bool laid;
        const char* result;
    } cases[] = {
        {R"({"s": {"a": 1}})", {{"s", "a"}, five, true}, true, R"({"s": {"a": 5}})"},
        {R"({"s": {"a": "x"}})", {{"s", "a"}, five, true}, false, R"({"s": {"a": "x"}})"},
        {R"({"s": {"a": "x"}})", {{"s", "a"}, five, false}, true, R"({"s": {"a": 5}})"},
        {R"({})", {{"s", "t", "a"}, five, true}, true, R"({"s": {"t": {"a": 5}}})"},
        {R"({"s": null})", {{"s", "a"}, five, true}, true, R"({"s": {"a": 5}})"},
        {R"({"s": [1]})", {{"s", "a"}, five, false}, false, R"({"s": [1]})"},
        // What is not there any more is removed already, whatever stands above it.
        {R"({"s": {"a": 1, "b": 1}})", {{"s", "a"}, std::nullopt, true}, true, R"({"s": {"b": 1}})"},
        {R"({"s": {}})", {{"s", "m", "a"}, std::nullopt, false}, true, R"({"s": {}})"},
        {R"({"s": 3})", {{"s", "m", "a"}, std::nullopt, false}, true, R"({"s": 3})"},
        {R"({})", {{}, five, false}, false, R"({})"},
        // A repair is made only over what it was made for, and passed over elsewhere.
        {R"({"s": {"a": 9}})", {{"s", "a"}, five, false, Json::Value(9)}, true, R"({"s": {"a": 5}})"},
        {R"({"s": {"a": 8}})", {{"s", "a"}, five, false, Json::Value(9)}, true, R"({"s": {"a": 8}})"},
        {R"({"s": {"a": "9"}})", {{"s", "a"}, five, true, Json::Value(9)}, true, R"({"s": {"a": "9"}})"},
        {R"({"s": {}})", {{"s", "t", "a"}, five, false, Json::Value(9)}, true, R"({"s": {}})"},
        {R"({"s": 3})", {{"s", "a"}, five, false, Json::Value(9)}, true, R"({"s": 3})"},
        {R"({"s": 3})", {{"s"}, J(R"({"a": 5})"), false, Json::Value(3)}, true, R"({"s": {"a": 5}})"},
    };
    for (const auto& each : cases) {
        Json::Value document = J(each.document);
        EXPECT_EQ(LayChange(each.change, document), each.laid) << each.document;
        EXPECT_EQ(document, J(each.result)) << each.document;
    }
}

TEST(ChangesTest, APageWriteMakesMembersOfAPlainLevelOnItsWayButARepairLeavesItAsItIs)
{
    const Json::Value five(5);
    const struct {
        const char* document;
        SettingChange change;
        const char* result;
    } cases[] = {
        {R"({"s": 3})", {{"s", "a"}, five}, R"({"s": {"a": 5}})"},
        {R"({"s": {"t": "x", "b": 1}})", {{"s", "t", "a"}, five}, R"({"s": {"t": {"a": 5}, "b": 1}})"},
        {R"({})", {{"s", "a"}, five}, R"({"s": {"a": 5}})"},
        {R"({"s": 3})", {{"s", "a"}, std::nullopt}, R"({"s": 3})"},
        // Another process has put a plain value where the page loaded members: the repair is passed over.
        {R"({"s": 3})", {{"s", "a"}, five, false, Json::Value(9)}, R"({"s": 3})"},
        {R"({"s": {"t": [1]}})", {{"s", "t", "a"}, five, false, Json::Value(9)}, R"({"s": {"t": [1]}})"},
    };
    for (const auto& each : cases) {
        Json::Value document = J(each.document);
        for (const SettingChange& change : PageWriteChanges(document, each.change))
            LayChange(change, document);
        EXPECT_EQ(document, J(each.result)) << each.document;
    }
}

TEST(ChangesTest, AChangeReplacesEarlierOnesOfItsSettingAndBelowAndTheRestKeepTheirOrder)
{
    PendingChanges changes;
    changes.Add({{"s", "a"}, Json::Value("x"), true});
    changes.Add({{"s", "t", "b"}, Json::Value(1), false});
    changes.Add({{"u"}, Json::Value(1), false});
    changes.Add({{"s", "a"}, Json::Value(5), true});
    changes.Add({{"s", "t"}, J(R"({"c": 2})"), false});
    const PendingChanges::Number last = changes.Add({{"s", "t", "d"}, Json::Value(3), false});

    // Over an integer, the first value of "a" would be refused; it is not there to be refused.
    Json::Value document = J(R"({"s": {"a": 1, "t": {"b": 0}}})");
    int dropped = 0;
    changes.LayOver(document, [&](PendingChanges::Number, const SettingChange&) { ++dropped; });
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(document, J(R"({"s": {"a": 5, "t": {"c": 2, "d": 3}}, "u": 1})"));
    EXPECT_EQ(last, changes.Add({{"v"}, Json::Value(1), false}) - 1);

    // One that cannot be laid is dropped for good.
    Json::Value other = J(R"({"s": {"a": "y"}})");
    changes.LayOver(other, [&](PendingChanges::Number, const SettingChange& change) {
        EXPECT_EQ(change.path, (std::vector<std::string>{"s", "a"}));
        ++dropped;
    });
    EXPECT_EQ(dropped, 1);
    Json::Value again = J(R"({"s": {"a": "y"}})");
    changes.LayOver(again, [&](PendingChanges::Number, const SettingChange&) { ++dropped; });
    EXPECT_EQ(dropped, 1);
    changes.Clear();
    EXPECT_TRUE(changes.IsEmpty());
}

TEST(ChangesTest, ARepairIsLaidAfterThePendingChangesThatItWasMadeOver)
{
    // What the next save finds in the file, once another process has saved: the repair's condition holds only
    // where this process's own change is laid first.
    const Json::Value set(1000000);
    const Json::Value repaired(10000);
    const struct {
        std::vector<SettingChange> changes;
        const char* file;
        int dropped;
        const char* result;
    } cases[] = {
        {{{{"s", "a"}, set, true}, {{"s", "a"}, repaired, false, set}},
         R"({"s": {"a": 5}, "u": 1})",
         0,
         R"({"s": {"a": 10000}, "u": 1})"},
        // Where another process gave the setting another kind, the change is dropped and the repair passed over.
        {{{{"s", "a"}, set, true}, {{"s", "a"}, repaired, false, set}},
         R"({"s": {"a": "x"}})",
         1,
         R"({"s": {"a": "x"}})"},
        // A repair of a whole section that no longer holds what it was made over keeps the change below it.
        {{{{"s", "a"}, set, true}, {{"s"}, J(R"({"a": 10000})"), false, J(R"({"a": 1000000})")}},
         R"({"s": {"a": 5, "b": 2}})",
         0,
         R"({"s": {"a": 1000000, "b": 2}})"},
        // Unlike a repair, a change of a whole section covers those below it, also one that the file would refuse.
        {{{{"s", "a"}, Json::Value("x"), true}, {{"s"}, J(R"({"a": 2})"), false}},
         R"({"s": {"a": 1}})",
         0,
         R"({"s": {"a": 2}})"},
        // A later change of its own covers both.
        {{{{"s", "a"}, set, true}, {{"s", "a"}, repaired, false, set}, {{"s", "a"}, Json::Value(3), true}},
         R"({"s": {"a": 5}})",
         0,
         R"({"s": {"a": 3}})"},
    };
    for (const auto& each : cases) {
        PendingChanges changes;
        for (const SettingChange& change : each.changes)
            changes.Add(change);
        Json::Value document = J(each.file);
        int dropped = 0;
        changes.LayOver(document, [&](PendingChanges::Number, const SettingChange&) { ++dropped; });
        EXPECT_EQ(dropped, each.dropped) << each.file;
        EXPECT_EQ(document, J(each.result)) << each.file;
    }
}
