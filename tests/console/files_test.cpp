#include "console/file_items.hpp"
#include "console/file_set.hpp"
#include "console/folder.hpp"
#include "console/runtime_error.hpp"
#include "support/matchers.hpp"
#include "support/temporary_folder.hpp"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

auto fails_with(const char* message) {
    return testing::ThrowsMessage<RuntimeError>(testing::StrEq(message));
}

TEST(FileItems, ReadsNumbersAsFarAsTheyGo) {
    FileItems items("12,  -.5x\r\n1.5E+07\n\r2d2\rword\n,1E-99,1E+39\r\n");
    for (const float expected : {12.0F, -0.5F, 1.5e7F, 200.0F, 0.0F, 0.0F, 0.0F}) {
        EXPECT_EQ(items.read_file_number(), expected);
    }
    EXPECT_THAT([&] { items.read_file_number(); }, fails_with("Overflow"));
    EXPECT_THAT([&] { items.read_file_number(); }, fails_with("Input past end of file"));
}

TEST(FileItems, ReadsTextsQuotedAndBare) {
    FileItems items(R"("", " a, b ","say "hi"","x"junk, bare )"
                    "\t\r\n\"never closed");
    for (const char* expected : {"", " a, b ", "say \"hi\"", "x", "bare", "never closed"}) {
        EXPECT_EQ(items.read_file_string(), expected);
    }
    EXPECT_THAT([&] { items.read_file_string(); }, fails_with("Input past end of file"));
}

TEST(Folder, ReplacesASetOfFilesUnlessOneIsReadOnly) {
    const TemporaryFolder temporary;
    Folder folder(temporary.path());
    FileSet set(folder, {"a", "b"});
    EXPECT_THAT([&] { set.read(); }, fails_with("File not found"));

    const Texts texts{std::string(10000, 'x'), "short"};
    set.replace({"first", "a longer text"});
    set.replace(texts);
    fs::permissions(temporary.path() / "b", fs::perms::owner_read);
    EXPECT_THAT([&] { set.replace({"1", "2"}); }, fails_with("Permission denied"));

    EXPECT_EQ(set.read(), texts);
    EXPECT_THAT(temporary.names(), testing::ElementsAre("a", "b"));
}

TEST(Folder, ReportsAFullDisk) {
    const auto file = Folder("/dev").open_file("full", FileMode::output);
    EXPECT_THAT([&] { file->write_file_text("x"); }, fails_with("Disk full"));
}

}  // namespace
}  // namespace velkora
