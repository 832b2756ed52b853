/*
 * Checks the small helpers for JSON, text, numbers, folders and display names, mostly with tables
 * of inputs and expected results. Two of the number tests change the locale of the whole process
 * and set it back at their end. They use EXPECT checks, which go on after a failure, so the
 * restoring line is still reached.
 */
#include <cfloat>
#include <climits>
#include <clocale>

#include "ZelvoUtility/Date.h"
#include "ZelvoUtility/Exchanges.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/HotKeyText.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Numbers.h"
#include "support/HostTest.h"

using Pieces = std::vector<std::wstring>;

TEST(JsonHelpersTest, TypedReadersTakeOnlyTheirOwnKind)
{
    const Json::Value object = J(R"({"whole": 2.0, "half": 2.5, "text": "2", "yes": true, "big": 3e9, "none": null})");
    // 2.0 counts as an integer because it has no fraction. The text "2" and true are not
    // converted, and 3e9 is beyond the range of int, so these give the default.
    EXPECT_EQ(JsonGetInt(object, L"whole", -1), 2);
    for (const wchar_t* name : {L"half", L"text", L"yes", L"big", L"none", L"absent"})
        EXPECT_EQ(JsonGetInt(object, name, -1), -1) << name;
    EXPECT_EQ(JsonGetInt(J("[1]"), L"whole", -1), -1);
    EXPECT_FALSE(JsonGetBool(object, L"whole", false));
    EXPECT_EQ(JsonGetDouble(object, L"yes", -1), -1);
    EXPECT_EQ(JsonGetString(object, L"whole", L"no"), L"no");
    // A member that is present but null wins over the default 5.
    EXPECT_TRUE(JsonGetMember(object, L"none", 5).isNull());
    EXPECT_TRUE(JsonHasMember(J(R"({"5": 0})"), 5));
    // Asking an array for a named member throws instead of answering false.
    EXPECT_THROW(JsonHasMember(J("[]"), "a"), Json::LogicError);

    // Each of these characters takes four bytes in UTF-8, so the name grows to 1200 bytes.
    const std::wstring longName(300, L'😀');
    Json::Value withLongName;
    JsonSlot(withLongName, longName) = 3;
    EXPECT_EQ(JsonGetInt(withLongName, longName, -1), 3);
}

TEST(JsonHelpersTest, TheSearchPrefersAnObjectsOwnMember)
{
    const Json::Value tree =
        J(R"({"a": {"k": 1, "n": {"n": 4}, "o": {}}, "k": 2, "l": [{}, {"m": 3}, {"m": 9}], "t": "x"})");
    // The outer "k" wins although the nested one comes earlier. For "m" the first list element
    // that has it decides, so 3 and not 9.
    EXPECT_EQ(FindIntRecursive(tree, L"k"), 2);
    EXPECT_EQ(FindIntRecursive(tree, L"m"), 3);
    // The first "n" found is itself an object, and the search goes on inside it down to 4. An
    // empty object, as for "o", gives -1, while an absent name gives 0.
    EXPECT_EQ(FindIntRecursive(tree, L"n"), 4);
    EXPECT_EQ(FindIntRecursive(tree, L"o"), -1);
    EXPECT_EQ(FindIntRecursive(tree, L"absent"), 0);
    EXPECT_TRUE(FindBoolRecursive(tree, L"m"));
    EXPECT_THROW(FindIntRecursive(tree, L"t"), Json::LogicError);
}

TEST(JsonHelpersTest, MergingLaysObjectsOverObjectsAndReplacesTheRest)
{
    // The first argument lies on top. Its null replaces the 1 of "gone", but its empty object "e"
    // does not replace a null below, while "f", which has nothing below, is added.
    EXPECT_EQ(
        MergeJson(J(R"({"s": {"a": 1}, "list": [9], "kind": {"x": 1}, "gone": null, "new": 2, "e": {}, "f": {}})"),
                  J(R"({"s": {"a": 0, "b": 0}, "list": [1, 2], "kind": "text", "gone": 1, "old": 3, "e": null})")),
        J(R"({"s": {"a": 1, "b": 0}, "list": [9], "kind": {"x": 1}, "gone": null, "new": 2, "old": 3, "e": null,
                    "f": {}})"));
    EXPECT_EQ(MergeJson(J("[1]"), J(R"({"a": 1})")), J(R"({"a": 1})"));

    const Json::Value tags = J(R"({"54": "DCE", "63": "m2705"})");
    EXPECT_EQ(MakeContractKey(J(R"({"ExchangeCode": "DCE", "ContractCode": "m2705"})")), tags);
    EXPECT_EQ(MakeContractKey(tags), tags);
    // Either both long names or both numbers must be there; a mixture gives null.
    EXPECT_TRUE(MakeContractKey(J(R"({"ExchangeCode": "DCE", "63": "m2705"})")).isNull());
}

TEST(TextTest, FormatsTakeWideTextsAndRefuseWhatDoesNotFit)
{
    // 1.005 has no exact binary form and is stored slightly below, so two decimals give 1.00.
    EXPECT_EQ(FormatString(L"%s|%-3s|%04d|%.2f%%|%c|%2X", std::wstring(L"期货"), L"a", 7, 1.005, L'买', 255),
              L"期货|a  |0007|1.00%|买|FF");
    // 301 digits, the point and two decimals make 304 characters.
    EXPECT_EQ(FormatString(L"%.2f", 1e300).size(), 304U);
    // The one argument is an int, so a wrong type, a missing second argument, a lone percent sign
    // or a null format gives an empty text, not a partial one.
    for (const wchar_t* format : {L"%s", L"%f", L"%d %d", L"%n", L"50%", static_cast<const wchar_t*>(nullptr)})
        EXPECT_EQ(FormatString(format, 1), L"");
}

TEST(TextTest, SplittingAndCutting)
{
    // An empty piece between two commas is dropped. A backslash makes a quote literal, but stays
    // in the text before another letter such as "e". An open quote gives false, yet the pieces are
    // still filled in.
    const struct {
        const wchar_t* text;
        Pieces pieces;
        bool closed;
    } cases[] = {
        {L"a,'b,c',,d", {L"a", L"b,c", L"d"}, true},
        {LR"(\'a,"b\"'c",d\e)", {L"'a", L"b\"'c", L"d\\e"}, true},
        {L"a,'b,c", {L"a", L"b,c"}, false},
    };
    for (const auto& each : cases) {
        Pieces pieces;
        EXPECT_EQ(SplitQuoted(each.text, L",", pieces), each.closed);
        EXPECT_EQ(pieces, each.pieces);
    }

    // Room for three characters and the terminator, so "long" is cut to "lon". Fields count from
    // 1, with 0 giving the first as well; the second is empty, and a fourth does not exist.
    wchar_t field[4];
    for (const auto& [number, expected] : {std::pair(0, L"a"), {2, L""}, {3, L"lon"}, {4, L""}}) {
        GetDelimitedField(L"a--long", field, number, L'-');
        EXPECT_STREQ(field, expected);
    }
    // The inserted text contains the text searched for and must not be searched again.
    EXPECT_EQ(ReplaceAll(L"aXa", L"a", L"aa"), L"aaXaa");
    // The sum is "m" alone: a text without digits and one that starts with a digit both give
    // nothing.
    EXPECT_EQ(GetLeadingNonDigits(L"m2705-C") + GetLeadingNonDigits(L"none") + GetLeadingNonDigits(L"6a"), L"m");
}

TEST(TextTest, VersionsAreComparedAsFarAsBothGo)
{
    // The parts are compared as numbers, so 10 is above 9. "1.2" and "1.2.1" agree as far as both
    // go, which is not newer, but an empty current version is older than "1".
    const std::tuple<const wchar_t*, const wchar_t*, bool> cases[] = {
        {L"1.9", L"1.10", true}, {L"2.0", L"1.99", false},  {L"", L"1", true},        {L"1", L"", false},
        {L"", L"", false},       {L"1.2", L"1.2.1", false}, {L"1.2b", L"1.3a", true},
    };
    for (const auto& [current, candidate, newer] : cases)
        EXPECT_EQ(IsNewerVersion(current, candidate), newer) << current << ' ' << candidate;
}

// In the locale of the environment, as after a QApplication is made.
TEST(NumbersTest, OnlyDecimalTextIsANumberAndNothingOverflows)
{
    std::setlocale(LC_ALL, "");
    // Reading stops at the first character that does not fit, so "1,5" gives 1 even where the
    // locale has a decimal comma, and "0x10" gives 0. Too large a value becomes the largest
    // double.
    const std::pair<const wchar_t*, double> reals[] = {{L" -1.5x", -1.5}, {L".5", 0.5}, {L"1,5", 1},        {L"nan", 0},
                                                       {L"inf", 0},       {L"0x10", 0}, {L"1e999", DBL_MAX}};
    for (const auto& [text, value] : reals)
        EXPECT_EQ(StringToDouble(text), value) << text;
    EXPECT_EQ(StringToInt(L"99999999999999999999999"), INT_MAX);
    EXPECT_EQ(StringToInt(L"-3000000000"), INT_MIN);
    EXPECT_EQ(StringToInt(L"+12.9"), 12);

    EXPECT_EQ(DoubleToString(1.5, 2) + L' ' + DoubleToString(1.5, -1) + L' ' + FormatString(L"%.1f", 1.5),
              L"1.50 1.5 1.5");
    EXPECT_EQ(DoubleToExactString(12345.678), L"12345.678");
    EXPECT_EQ(JsonToCompactText(ParseJsonText(L"[0.5]")), L"[0.5]");
    for (const wchar_t* text : {L"12", L"-1.", L"+1.25"})
        EXPECT_TRUE(IsNumberString(text)) << text;
    // Stricter than StringToDouble, which reads ".5" as 0.5; here a digit must come before the
    // point.
    for (const wchar_t* text : {L"", L"12a3", L"1.2.3", L".5", L"--1"})
        EXPECT_FALSE(IsNumberString(text)) << text;
    std::setlocale(LC_ALL, "C");
}

TEST(NumbersTest, JsonDoesNotDependOnTheGlobalLocaleOfTheHost)
{
    struct DecimalComma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    // Points and quotes also stand in the comments, the name and a string, where they must not be
    // taken for parts of a number.
    const std::wstring text = LR"(/* "1.5 */ {"a\".1": [1.125, -0.1, 3.0, 2.5E+2, 1234, "0.5"]} // .)";
    const Json::Value expected = ParseJsonText(text);
    // The new locale owns the facet and deletes it.
    const std::locale before = std::locale::global(std::locale(std::locale(), new DecimalComma));
    EXPECT_EQ(ParseJsonText(text), expected);
    EXPECT_EQ(ParseJsonText(JsonToCompactText(expected)), expected);
    std::locale::global(before);
    EXPECT_EQ(expected["a\".1"][0], 1.125);
}

TEST(NumbersTest, MultiplesOfATickAllowForRounding)
{
    EXPECT_TRUE(IsMultipleOfTick(10.2, 0.2));
    // In doubles 0.3 / 0.1 is slightly below 3, so an exact test would fail.
    EXPECT_TRUE(IsMultipleOfTick(0.3, 0.1));
    EXPECT_FALSE(IsMultipleOfTick(10.25, 0.2));
    EXPECT_TRUE(IsMultipleOfTick(10.25, 0));
}

TEST(FoldersTest, EnsureDirectoryTellsWhetherTheFolderExistsAfterwards)
{
    const Sandbox sandbox;
    WriteBytes("file", "");
    EXPECT_TRUE(EnsureDirectory(L"a\\期/c"));
    EXPECT_TRUE(std::filesystem::is_directory("a/期/c"));
    EXPECT_FALSE(EnsureDirectory(L"file"));
    EXPECT_FALSE(EnsureDirectory(L"file\\below"));

    // The path has 256 bytes, though its last name fits the file system. EnsureDirectory does not
    // create it, but answers true once it exists.
    const std::string tooLong = "a/" + std::string(254, 'x');
    EXPECT_FALSE(EnsureDirectory(FromUtf8(tooLong)));
    EXPECT_TRUE(std::filesystem::create_directory(tooLong));
    EXPECT_TRUE(EnsureDirectory(FromUtf8(tooLong)));
}

TEST(TablesTest, KeysExchangesAndDatesHaveTheirTexts)
{
    // Modifier bits: 1 is Alt, 2 is Ctrl, 4 is Shift. A key without a text gives an empty result
    // even with a modifier.
    const std::tuple<unsigned, unsigned, const wchar_t*> keys[] = {
        {3, 0x74, L"Alt+Ctrl+F5"}, {0, 0x41, L"A"}, {4, 0x37, L"Shift+7"}, {0, 0x67, L"小键盘 7"},
        {2, 0xDC, L"Ctrl+\\"},     {4, 0x09, L""},  {0, 0xC0, L""},        {0, 0x7C, L""},
    };
    for (const auto& [modifiers, key, text] : keys)
        EXPECT_EQ(FormatHotKeyText(modifiers, key), text);
    // Codes are case-sensitive: the lower-case one gives the text for an unknown exchange. Month
    // 13 gives an empty date.
    EXPECT_EQ(GetExchangeDisplayName(L"SHFE") + GetExchangeDisplayName(L"shfe"), L"上期所未知");
    EXPECT_EQ(FormatDate({2027, 3, 5}) + FormatDate({2027, 13, 5}), L"20270305");
}
