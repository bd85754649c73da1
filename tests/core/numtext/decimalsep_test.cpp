#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>

extern char **environ;

// Read by LeakSanitizer in the sanitizer build. glibc's newlocale keeps the
// search path it builds from LOCPATH, one small block a call, and only these
// tests set LOCPATH.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}

// The separator as the C library resolves the user's numeric locale, read
// from small locales that the test compiles with localedef into a directory
// of its own and names through LOCPATH.
namespace numtext::testing {
namespace {

namespace fs = std::filesystem;

// Runs localedef on a source that defines LC_NUMERIC only. It warns about
// the categories left out (exit status 1) but writes the locale all the same.
// The small ASCII character map is enough for a one-byte separator.
bool compilelocale(const fs::path &directory, const std::string &name, const std::string &decimalpoint,
                   const char *charmap)
{
    const fs::path source = directory / (name + ".src");
    std::ofstream(source) << "LC_NUMERIC\n"
                          << "decimal_point \"" << decimalpoint << "\"\n"
                          << "thousands_sep \"\"\n"
                          << "grouping -1\n"
                          << "END LC_NUMERIC\n";
    const std::string input = source.string();
    const std::string output = (directory / name).string();
    const char *argv[] = {"localedef", "-i", input.c_str(), "-f", charmap, output.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawnp(&child, "localedef", &actions, nullptr, const_cast<char *const *>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) > 1)
        return false;
    return fs::exists(directory / name / "LC_NUMERIC");
}

const char *const variables[] = {"LOCPATH", "LC_ALL", "LC_NUMERIC", "LANG"};

class DecimalSeparator : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "kalvex-locales-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            return;
        directory_ = pattern;
        // U+066B, the Arabic decimal separator, takes two bytes in UTF-8.
        compiled_ = compilelocale(*directory_, "comma", "<U002C>", "ANSI_X3.4-1968") &&
                    compilelocale(*directory_, "point", "<U002E>", "ANSI_X3.4-1968") &&
                    compilelocale(*directory_, "momayyez", "<U066B>", "UTF-8");
    }

    static void TearDownTestSuite()
    {
        if (directory_)
            fs::remove_all(*directory_);
    }

    void SetUp() override
    {
        ASSERT_TRUE(compiled_) << "localedef could not build the test locales";
        for (const char *name : variables)
            if (const char *value = std::getenv(name))
                saved_[name] = value;
        setenv("LOCPATH", directory_->c_str(), 1);
    }

    void TearDown() override
    {
        for (const char *name : variables) {
            if (const auto found = saved_.find(name); found != saved_.end())
                setenv(name, found->second.c_str(), 1);
            else
                unsetenv(name);
        }
    }

    // Sets the three variables (nullptr: unset) and loads the separator.
    static char loadunder(const char *lcall, const char *lcnumeric, const char *lang)
    {
        const auto set = [](const char *name, const char *value) {
            if (value != nullptr)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("LC_ALL", lcall);
        set("LC_NUMERIC", lcnumeric);
        set("LANG", lang);
        return loaddecimalsep();
    }

private:
    static inline std::optional<fs::path> directory_;
    static inline bool compiled_ = false;
    std::map<std::string, std::string> saved_;
};

TEST_F(DecimalSeparator, OneByteSeparatorsAreTakenAndLongerOnesGivePoint)
{
    const struct {
        const char *locale;
        char separator;
    } rows[] = {
        {"comma", ','},
        {"point", '.'},
        {"momayyez", '.'},
        {"C", '.'},
        {"POSIX", '.'},
        {"no-such-locale", '.'}, // cannot be had
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(loadunder(row.locale, nullptr, nullptr), row.separator);
        EXPECT_EQ(loadunder(nullptr, nullptr, row.locale), row.separator);
    }
}

TEST_F(DecimalSeparator, LcAllThenLcNumericThenLang)
{
    const struct {
        const char *lcall;
        const char *lcnumeric;
        const char *lang;
        char separator;
    } rows[] = {
        {"comma", "point", "point", ','},
        {"point", "comma", "comma", '.'},
        {nullptr, "comma", "point", ','},
        {nullptr, "point", "comma", '.'},
        {nullptr, nullptr, "comma", ','},
        {"", "comma", "point", ','}, // an empty variable counts as unset
        {"", "", "comma", ','},
        {nullptr, nullptr, nullptr, '.'},
        {"no-such-locale", "comma", "comma", '.'},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(::testing::Message() << "LC_ALL=" << (row.lcall ? row.lcall : "(unset)")
                                          << " LC_NUMERIC=" << (row.lcnumeric ? row.lcnumeric : "(unset)")
                                          << " LANG=" << (row.lang ? row.lang : "(unset)"));
        EXPECT_EQ(loadunder(row.lcall, row.lcnumeric, row.lang), row.separator);
    }
}

// Loading reads the locale without installing it: the C library's own
// conversions, which Qt relies on, keep the "C" numeric locale.
TEST_F(DecimalSeparator, ProcessLocaleIsLeftAlone)
{
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(loadunder("comma", nullptr, nullptr), ',');
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), before);
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.5);
}

// The separator loaded is the one that parsing and formatting use.
TEST_F(DecimalSeparator, ConversionsUseTheLoadedSeparator)
{
    const char comma = loadunder("comma", nullptr, nullptr);
    ASSERT_EQ(comma, ',');
    EXPECT_EQ(formatgeneral(parsenumber("1,5", comma), comma), "1,5");
    EXPECT_THROW(parsenumber("1.5", comma), EConvertError);
    const char point = loadunder("point", nullptr, nullptr);
    ASSERT_EQ(point, '.');
    EXPECT_EQ(formatfixed(parsenumber("1.5", point), 2, point), "1.50");
    EXPECT_THROW(parsenumber("1,5", point), EConvertError);
}

} // namespace
} // namespace numtext::testing
