#include <clocale>
#include <dlfcn.h>
#include <fstream>
#include <locale>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ZelvoUtility/FileCache.h"
#include "ZelvoUtility/Folders.h"
#include "ZelvoUtility/JsonFile.h"
#include "ZelvoUtility/JsonText.h"
#include "platform/NamedObjects.h"
#include "support/HostTest.h"

namespace fs = std::filesystem;

namespace {

const JsonFileOptions kPlainForms[] = {{}, {{L"NoFileCache", L""}}};

// What each text reads as from a file; the file is whole or damaged as `whole` says.
struct ReadCase {
    std::string bytes;
    const char* value;
    bool whole;
};

const ReadCase kReadCases[] = {
    {"\xEF\xBB\xBF// note\n{\"a\": 1}", R"({"a": 1})", true},
    {R"({"a": 1, "b": {"c": 2}, "d": 3})", R"({"a": 1, "b": {"c": 2}, "d": 3})", true},
    {R"({"a": 1} tail)", R"({"a": 1})", false},
    {std::string("{}\0{\"a\": 1}", 11), "{}", false},
    {"", "null", false},
    {std::string(5000, '['), "null", false},
    // What the break cuts may have been longer: 125 cut after 12, "false" after "fal", a string or a list
    // that it leaves open. Neither it nor the member that waits for it is taken.
    {R"({"a": 1, "b": {"c": 12)", R"({"a": 1, "b": {}})", false},
    {"{\"a\": 1,\r\n\"b\": 2,\r\n\"c\": 3,\r\n\"d\": 4", R"({"a": 1, "b": 2, "c": 3})", false},
    {R"({"a": 1, "b": -)", R"({"a": 1})", false},
    {R"({"a": 12x, "b": 1})", "{}", false},
    {R"({"a": 1.5.3})", "{}", false},
    {R"({"a": 1, "\u0062": {"c": fal)", R"({"a": 1, "b": {}})", false},
    {R"({"a": 1, "b": "tex)", R"({"a": 1})", false},
    {R"({"a": 1, "b": )", R"({"a": 1})", false},
    {R"({"a": 1, "b": [1, [2], 3)", R"({"a": 1})", false},
    {R"({"a": {"b": [[1], {"c": 2)", R"({"a": {}})", false},
    // Whole before the break: ended by a blank, a bracket or a comment, or no number at all.
    {"{\"a\": 125\n", R"({"a": 125})", false},
    {R"({"a": 1, "b": {"c": 2})", R"({"a": 1, "b": {"c": 2}})", false},
    {R"({"a": [1, 2], "b": true)", R"({"a": [1, 2], "b": true})", false},
    {R"({"a": 125 // 12)", R"({"a": 125})", false},
    {R"({"a": null, "b": 1)", R"({"a": null})", false},
    // A member whose later duplicate the break cuts goes as well, and a name is taken whole, NUL and all.
    {R"({"LatestVersion": "1.0.0", "s": {"a": 1, "b": 2, "a": 35)", R"({"LatestVersion": "1.0.0", "s": {"b": 2}})",
     false},
    {R"({"a": [1], "b": 1, "a": [2, 3)", R"({"b": 1})", false},
    {R"({"a": 1, "a\u0000b": tru)", R"({"a": 1})", false},
    {R"({"a": 1, "b": +12)", R"({"a": 1})", false},
    // A comment that a lone CR ends.
    {"{\"a\": 1, // note\r\"b\": [1, 2", R"({"a": 1})", false},
    // Numbers as the reader takes them, which the locale must not change.
    {"// 1,5\r[1.125, -.5e1, 1., +2.5E+2, 0.0015e3, 1.5e-99999999999999999999]", "[1.125, -5.0, 1.0, 250.0, 1.5, 0.0]",
     true},
    {R"({"a": 1, "b": 1.5e})", R"({"a": 1})", false},
    {R"([1.5E+])", "null", false},
    {R"({"a": 1, "b": 5.e, "c": 2})", R"({"a": 1})", false},
    {R"({"a": 1, "b": .5})", R"({"a": 1})", false},
    {R"({"a": 1, "b": 1.5e 3})", R"({"a": 1})", false},
    {R"({"a": 1, "b": 1.5e+-3})", R"({"a": 1})", false},
    {R"({"a": 1, "b": 1.5e+3-})", R"({"a": 1})", false},
    {R"({"a": 1, "b": 1.5e99999999999999999999})", R"({"a": 1})", false},
};

// Sets the global C++ locale, and with it that of the C library, for as long as it lives.
class GlobalLocale {
public:
    explicit GlobalLocale(const std::locale& locale)
        : m_library(std::setlocale(LC_ALL, nullptr)), m_before(std::locale::global(locale))
    {}
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;
    ~GlobalLocale()
    {
        std::locale::global(m_before);
        std::setlocale(LC_ALL, m_library.c_str());
    }

private:
    std::string m_library;
    std::locale m_before;
};

// Reads each case in the sandbox, under `locale` where one is given; what it should give is read beforehand.
void ExpectReadsAsTabled(const std::locale* locale = nullptr)
{
    std::vector<Json::Value> values;
    for (const ReadCase& each : kReadCases)
        values.push_back(J(each.value));
    std::optional<GlobalLocale> global;
    if (locale)
        global.emplace(*locale);
    for (std::size_t i = 0; i < values.size(); ++i) {
        WriteBytes("file", kReadCases[i].bytes);
        Json::Value value;
        EXPECT_EQ(CFileCache::ReadFile(L"file", value), kReadCases[i].whole) << kReadCases[i].bytes;
        EXPECT_EQ(value, values[i]) << kReadCases[i].bytes;
    }
}

}  // namespace

TEST(JsonFileTest, PlainFilesAreStyledUtf8)
{
    const Sandbox sandbox;
    const Json::Value value = J(R"({"节": {"a": [1, 2], "b": 0.5, "c": "😀"}})");
    for (const JsonFileOptions& form : kPlainForms) {
        WriteBytes("期 😀.json", std::string(500, 'x'));
        ASSERT_TRUE(WriteJsonFile(value, L".\\期 😀.json", form));
        EXPECT_EQ(ReadBytes("期 😀.json"),
                  "{\n\t\"节\" : \n\t{\n\t\t\"a\" : [ 1, 2 ],\n\t\t\"b\" : 0.5,\n\t\t\"c\" : \"😀\"\n\t}\n}\n");
        EXPECT_EQ(ReadJsonFile(L"期 😀.json", form), value);
    }
    EXPECT_EQ(JsonToCompactText(value), LR"({"节":{"a":[1,2],"b":0.5,"c":"😀"}})");
}

TEST(JsonFileTest, ReadingGivesWhatWasReadWholeBeforeTheBreakAndNeverThrows)
{
    const Sandbox sandbox;
    ExpectReadsAsTabled();
    for (const JsonFileOptions& form : kPlainForms)
        EXPECT_TRUE(ReadJsonFile(L"missing", form).isNull());
    EXPECT_FALSE(fs::exists("missing"));

    // Where it stopped, and why.
    Json::Value value;
    std::string why;
    EXPECT_FALSE(ParseJsonBytes("{\n\"a\": 12", value, &why));
    EXPECT_EQ(why, "Line 2, Column 8: Missing ',' or '}' in object declaration");
}

// A host may set a global locale with a decimal comma, whose stream would read 1.125 as 1125.
TEST(JsonFileTest, TheSameBytesReadAlikeUnderAGlobalDecimalComma)
{
    std::locale comma;
    try {
        comma = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed here";
    }
    ASSERT_EQ(std::use_facet<std::numpunct<char>>(comma).decimal_point(), ',');
    const Sandbox sandbox;
    ExpectReadsAsTabled(&comma);
}

// However little room is left as the text of a large value grows, the writer gives all of it or throws, never a
// part: each child process writes with room for some more MiB than it has.
TEST(JsonFileTest, AWriterShortOfMemoryGivesTheWholeTextOrThrows)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "A sanitizer's shadow memory takes more address space than any limit leaves";
#endif
    // Some 20 MB as written, so that the room for the text grows past 16 MiB.
    Json::Value value(Json::objectValue);
    for (int i = 0; i < 400'000; ++i)
        value["setting " + std::to_string(i)] = "the value of setting " + std::to_string(i);
    const std::size_t whole = JsonToStyledBytes(value).size();
    const auto addressSpace = [] {
        std::size_t pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    };
    constexpr int kWhole = 0;
    constexpr int kThrown = 1;
    constexpr int kPart = 2;
    std::set<int> outcomes;
    for (std::size_t room = 0; room <= 96; room += 2) {
        const std::size_t limit = addressSpace() + (room << 20U);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const rlimit memory = {limit, limit};
            setrlimit(RLIMIT_AS, &memory);
            try {
                _exit(JsonToStyledBytes(value).size() == whole ? kWhole : kPart);
            } catch (const std::bad_alloc&) {
                _exit(kThrown);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << room << " MiB";
        EXPECT_NE(WEXITSTATUS(status), kPart) << room << " MiB";
        outcomes.insert(WEXITSTATUS(status));
    }
    EXPECT_TRUE(outcomes.contains(kWhole) && outcomes.contains(kThrown));
}

TEST(JsonFileTest, AWriteThatFailsHalfWayLeavesOnlyTheOldFileAndIsTriedAgain)
{
    const Sandbox sandbox;
    const Json::Value large = std::string(5000, 'x');
    for (const JsonFileOptions& form : {kPlainForms[0], kPlainForms[1], JsonFileOptions{{L"Secret", L"s"}}}) {
        ASSERT_TRUE(WriteJsonFile("old", L"file", form));
        const std::string before = ReadBytes("file");
        const bool written = (FileSizeLimit(1000), WriteJsonFile(large, L"file", form));
        EXPECT_FALSE(written);
        EXPECT_EQ(ReadBytes("file"), before);
        // Only the file, and the lock by which writers take turns.
        EXPECT_EQ(std::distance(fs::directory_iterator("."), {}), 2);
        EXPECT_TRUE(fs::exists("file.lock"));

        EXPECT_TRUE(WriteJsonFile(large, L"file", form));
        EXPECT_EQ(ReadJsonFile(L"file", form), large);
    }
}

TEST(JsonFileTest, TheKeptReaderFollowsTheFile)
{
    const Sandbox sandbox;
    ASSERT_TRUE(WriteJsonFile(1, L"file"));
    EXPECT_FALSE(CFileCache::IsCached(L"file"));
    EXPECT_EQ(ReadJsonFile(L"file"), 1);
    EXPECT_TRUE(CFileCache::IsCached(Wide(sandbox / "bin") + L"\\file"));
    EXPECT_FALSE(CFileCache::IsCached(L"FILE"));

    WriteBytes("file", "2");
    EXPECT_EQ(ReadJsonFile(L"file"), 2);
    WriteBytes("edited", "3");
    fs::rename("edited", "file");
    EXPECT_EQ(ReadJsonFile(L"file"), 3);
    ASSERT_TRUE(WriteJsonFile(4, L"file"));
    EXPECT_EQ(ReadJsonFile(L"file"), 4);
    fs::remove("file");
    EXPECT_TRUE(ReadJsonFile(L"file").isNull());
}

TEST(JsonFileTest, ModulesShareOneCacheThatOutlivesTheFirst)
{
    const Sandbox sandbox;
    WriteBytes("file", "7");
    WriteBytes("other", "1");
    Json::Value value;
    const auto load = [](const char* name) { return dlopen((ToUtf8(GetExeFolder()) + name).c_str(), RTLD_NOW); };
    const auto call = [&](void* module, const char* name, const wchar_t* path = L"file") {
        return reinterpret_cast<bool (*)(const wchar_t*, Json::Value*)>(dlsym(module, name))(path, &value);
    };
    const auto codeOf = [](void* module) { return reinterpret_cast<const void* (*)()>(dlsym(module, "CacheCode"))(); };
    void* first = load("/libCacheUserA.so");
    void* second = load("/libCacheUserB.so");
    void* apart = load("/libCacheUserOwn.so");
    ASSERT_TRUE(first && second && apart);
    // The last one runs its own copy of the code on the cache that it found.
    const void* sharedCode = reinterpret_cast<const void*>(&CFileCache::ReadFile);
    EXPECT_EQ(codeOf(second), sharedCode);
    EXPECT_NE(codeOf(apart), sharedCode);

    EXPECT_FALSE(call(second, "IsInCache"));
    EXPECT_FALSE(call(apart, "IsInCache"));
    EXPECT_TRUE(call(first, "ReadThroughCache"));
    dlclose(first);

    EXPECT_TRUE(call(second, "IsInCache"));
    EXPECT_TRUE(call(apart, "IsInCache"));
    WriteBytes("file", "8");
    EXPECT_TRUE(call(second, "ReadThroughCache"));
    EXPECT_EQ(value, 8);
    dlclose(second);

    WriteBytes("file", "9");
    EXPECT_TRUE(call(apart, "ReadThroughCache"));
    EXPECT_EQ(value, 9);
    EXPECT_TRUE(call(apart, "ReadThroughCache", L"other"));
    EXPECT_TRUE(CFileCache::IsCached(L"other"));
    // It stays loaded: like every copy of the code, it holds the mapping for good.

    const auto mapping = Platform::NamedMapping::Create(L"FileCache" + std::to_wstring(getpid()));
    EXPECT_EQ(mapping->address, &CFileCache::GetInstance());
}
