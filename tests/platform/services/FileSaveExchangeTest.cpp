/*
 * Exercises the save exchange against a throwaway folder: offer writes the export, request or
 * handFile lines up something to hand in, and takeHanded collects it once. An empty result means
 * nothing was asked for, while a result with found false means the request turned up no save.
 * Tests that expect trouble make a LogCapture first, so the messages land in a file of their own
 * and can be counted.
 */
#include "platform/services/FileSaveExchange.h"

#include "platform/services/LogCapture.h"
#include "platform/services/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace lt {
namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileSaveExchangeTest, TheExportIsTheFileImportReads) {
    TempDir dir;
    FileSaveExchange exchange(dir.path());
    ASSERT_TRUE(exchange.offer("LoneTurret:1:first"));
    ASSERT_TRUE(exchange.offer("LoneTurret:1:second"));
    EXPECT_EQ(readBytes(dir / "loneturret-save.txt"), "LoneTurret:1:second");
    // Counts folder entries: the second offer must replace the first export and leave no temporary
    // file, so exactly one remains.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "nothing left beside it";
    EXPECT_FALSE(exchange.takeHanded()) << "nothing is handed in before it is asked for";
    exchange.request();
    const auto handed = exchange.takeHanded();
    ASSERT_TRUE(handed);
    EXPECT_TRUE(handed->found);
    EXPECT_EQ(handed->text, "LoneTurret:1:second");
    EXPECT_FALSE(exchange.takeHanded()) << "taken once";
}

TEST(FileSaveExchangeTest, WithoutAFileImportFindsNothing) {
    LogCapture log;
    TempDir dir;
    FileSaveExchange exchange(dir.path());
    exchange.request();
    const auto handed = exchange.takeHanded();
    ASSERT_TRUE(handed);
    EXPECT_FALSE(handed->found);
}

TEST(FileSaveExchangeTest, AFailedExportKeepsTheLastGoodOne) {
    LogCapture log;
    TempDir dir;
    FileSaveExchange exchange(dir.path());
    ASSERT_TRUE(exchange.offer("good"));
    fs::create_directory(dir / "loneturret-save.txt.partial"); // the temporary file cannot be made
    EXPECT_FALSE(exchange.offer("never written"));
    // The new text goes to the .partial name first, so a failure there leaves the previous export
    // untouched.
    EXPECT_EQ(readBytes(dir / "loneturret-save.txt"), "good");
    EXPECT_EQ(log.count({"[error]", "loneturret-save.txt"}), 1);
}

TEST(FileSaveExchangeTest, WithoutAFolderTheLastExportIsKeptInMemory) {
    FileSaveExchange exchange;
    EXPECT_FALSE(exchange.file());
    exchange.request();
    EXPECT_FALSE(exchange.takeHanded()->found);
    ASSERT_TRUE(exchange.offer("kept"));
    exchange.request();
    EXPECT_EQ(exchange.takeHanded()->text, "kept");
}

// A dropped file can be anything; only the start of a huge one is read, enough to refuse it.
TEST(FileSaveExchangeTest, AHandedFileIsReadOnlyUpToTheSizeOfASave) {
    LogCapture log;
    TempDir dir;
    {
        // The inner scope closes the stream, so the bytes are on disk before the exchange reads
        // them.
        std::ofstream out(dir / "huge.bin", std::ios::binary);
        out << std::string(SaveExchange::maxSaveBytes + 5000, 'x');
    }
    FileSaveExchange exchange(dir.path());
    exchange.handFile(dir / "huge.bin");
    // One byte past the limit is enough to tell a file that is too long from one that is exactly
    // full; the other 4999 bytes are left out.
    EXPECT_EQ(exchange.takeHanded()->text.size(), SaveExchange::maxSaveBytes + 1);
    exchange.handFile(dir / "no-such-file");
    EXPECT_FALSE(exchange.takeHanded()->found);
}

} // namespace
} // namespace lt
