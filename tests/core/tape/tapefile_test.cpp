#include "tape/tapefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;
using ukalvex::TapeEntry;

namespace {

// A state folder of the test's own, gone after it.
class TapeFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("tapefile-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path() const { return (folder_ / "kalvex" / "tape").string(); }

    std::string contents() const
    {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void write(const std::string &text) const
    {
        fs::create_directories(folder_ / "kalvex");
        std::ofstream(path(), std::ios::binary) << text;
    }

    fs::path folder_;
};

TapeEntry sum(std::string a, std::string b, std::string result, bool startsgroup = false)
{
    return {{std::move(a), "+", std::move(b)}, "=", std::move(result), "", startsgroup};
}

TEST_F(TapeFileTest, EntriesAppendedAreReadBackByTheNextRun)
{
    {
        TapeFile file(path());
        EXPECT_TRUE(file.load().entries.empty());
        EXPECT_TRUE(file.append(sum("1", "1", "2")));
        EXPECT_TRUE(file.append(sum("2", "2", "4", true)));
    }
    EXPECT_EQ(contents(), "1\t+\t1\t=\t2\n\n2\t+\t2\t=\t4\n");
    EXPECT_EQ(fs::status(path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    TapeFile again(path());
    const TapeFile::Contents read = again.load();
    EXPECT_FALSE(read.unreadable);
    ASSERT_EQ(read.entries.size(), 2u);
    EXPECT_EQ(read.entries[0], sum("1", "1", "2"));
    EXPECT_EQ(read.entries[1], sum("2", "2", "4", true));
}

TEST_F(TapeFileTest, EntriesMadeBeforeTheFileIsReadFollowWhatItHeld)
{
    write("1\t+\t1\t=\t2\n");
    TapeFile file(path());
    EXPECT_TRUE(file.append(sum("3", "3", "6")));
    EXPECT_EQ(file.load().entries.size(), 1u);
    EXPECT_EQ(contents(), "1\t+\t1\t=\t2\n3\t+\t3\t=\t6\n");
}

TEST_F(TapeFileTest, AFileThatIsNoTapeIsSetAsideNeverWritten)
{
    const std::string foreign = "not a tape at all\n";
    write(foreign);
    TapeFile file(path());
    const TapeFile::Contents read = file.load();
    EXPECT_TRUE(read.unreadable);
    ASSERT_FALSE(read.setaside.empty());
    std::ifstream aside(fs::path(path()).parent_path() / read.setaside, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), foreign);
    EXPECT_TRUE(file.append(sum("1", "1", "2")));
    EXPECT_EQ(contents(), "1\t+\t1\t=\t2\n");
}

TEST_F(TapeFileTest, RewriteReplacesTheWholeFile)
{
    write("1\t+\t1\t=\t2\n2\t+\t2\t=\t4\n");
    TapeFile file(path());
    file.load();
    const TapeEntry kept[] = {sum("5", "5", "10")};
    EXPECT_TRUE(file.rewrite(kept));
    EXPECT_EQ(contents(), "5\t+\t5\t=\t10\n");
}

} // namespace
