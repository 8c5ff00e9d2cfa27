/*
 * Checks that moveAside renames a damaged file to the first free numbered name beside it and
 * returns the new path, or nothing when there is no file to move. Its journals go with it, and
 * names already taken are left as they are.
 */
#include "platform/services/MoveAside.h"

#include "platform/services/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace lt {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

std::string readText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MoveAsideTest : public testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it must stay declared after it: members are initialized in declaration
    // order.
    fs::path file = dir / "prefs.db";
};

TEST_F(MoveAsideTest, RenamesToTheFirstFreeNumber) {
    writeText(file, "damaged");
    writeText(dir / "prefs.db.corrupt-1", "older");
    const auto aside = moveAside(file);
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, dir / "prefs.db.corrupt-2");
    EXPECT_EQ(readText(*aside), "damaged");
    EXPECT_EQ(readText(dir / "prefs.db.corrupt-1"), "older");
    EXPECT_FALSE(fs::exists(file));
}

// A journal left next to a fresh file would be replayed into it, so it travels with its file.
TEST_F(MoveAsideTest, JournalsTravelWithTheFile) {
    writeText(file, "damaged");
    writeText(dir / "prefs.db-wal", "journal");
    writeText(dir / "prefs.db-shm", "index");
    const auto aside = moveAside(file);
    ASSERT_TRUE(aside);
    // The suffix comes after the number because SQLite looks for a journal under the database's
    // full name plus -wal.
    EXPECT_EQ(readText(dir / "prefs.db.corrupt-1-wal"), "journal");
    EXPECT_EQ(readText(dir / "prefs.db.corrupt-1-shm"), "index");
    EXPECT_FALSE(fs::exists(dir / "prefs.db-wal"));
    EXPECT_FALSE(fs::exists(dir / "prefs.db-shm"));
}

TEST_F(MoveAsideTest, MissingFileCannotBeMoved) {
    EXPECT_FALSE(moveAside(file));
}

} // namespace
} // namespace lt
