/*
 * Tests the two halves of file access: FileItems, which splits a text into numbers and strings,
 * and FileSet with Folder, which read and replace several files as one. The second half works in
 * real temporary folders, one of them on another file system, because links, permissions and
 * renames are what is being tested. After a replacement the tests also list the folders, so that a
 * forgotten helper file is noticed.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "console/files/file_items.hpp"
#include "console/files/file_set.hpp"
#include "console/files/folder.hpp"
#include "console/runtime_error.hpp"
#include "support/matchers.hpp"
#include "support/temporary_folder.hpp"

namespace velkora {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

auto fails_with(const char* message) {
    return testing::ThrowsMessage<RuntimeError>(testing::StrEq(message));
}

TEST(FileItems, ReadsNumbersAsFarAsTheyGo) {
    // Blanks before a number are skipped and the x after -.5 is dropped. LF CR counts as one line
    // end, or an extra 0 would come before 200, which is 2d2 with d as the exponent sign. The
    // word, the empty item and 1E-99 all give 0.
    FileItems items("12,  -.5x\r\n1.5E+07\n\r2d2\rword\n,1E-99,1E+39\r\n");
    for (const float expected : {12.0F, -0.5F, 1.5e7F, 200.0F, 0.0F, 0.0F, 0.0F}) {
        EXPECT_EQ(items.read_file_number(), expected);
    }
    EXPECT_THAT([&] { items.read_file_number(); }, fails_with("Overflow"));
    // The number that overflowed has been used up, so the next read finds the end of the text.
    EXPECT_THAT([&] { items.read_file_number(); }, fails_with("Input past end of file"));
}

TEST(FileItems, ReadsTextsQuotedAndBare) {
    // Commas, blanks and quotes inside a quoted text are kept, and what follows the closing quote
    // of "x" is dropped. A bare text loses the blanks and the tab around it, and a text that is
    // never closed ends with the data.
    FileItems items(R"("", " a, b ","say "hi"","x"junk, bare )"
                    "\t\r\n\"never closed");
    for (const char* expected : {"", " a, b ", "say \"hi\"", "x", "bare", "never closed"}) {
        EXPECT_EQ(items.read_file_string(), expected);
    }
    EXPECT_THAT([&] { items.read_file_string(); }, fails_with("Input past end of file"));
}

// A set of the files "a" and "b" in a real folder, and a second folder for links to lead to.
class RealFolder : public testing::Test {
protected:
    // Makes a new FileSet for each call, so a later read depends on what is on the disk and not on
    // an object that remembers the write.
    Texts read() { return FileSet(folder, {"a", "b"}).read(); }
    void replace(const Texts& texts) { FileSet(folder, {"a", "b"}).replace(texts); }

    // Reads past FileSet, straight from the disk. A file that cannot be opened gives an empty
    // line.
    static std::string line_in(const fs::path& path) {
        std::string line;
        std::getline(std::ifstream(path), line);
        return line;
    }

    // Members are built in the order of their declaration, and folder, a and b use the path of
    // home, so home has to stay above them.
    TemporaryFolder home;
    TemporaryFolder elsewhere{"/dev/shm"};  // On a file system of its own, which no rename reaches.
    Folder folder{home.path()};
    fs::path a = home.path() / "a";
    fs::path b = home.path() / "b";
};

TEST_F(RealFolder, ReplacesASetOfFilesUnlessOneIsReadOnly) {
    EXPECT_THAT([&] { read(); }, fails_with("File not found"));

    const Texts texts{std::string(10000, 'x'), "short"};
    // The second text is longer than the one that follows it, so a tail left behind by the old
    // content would show.
    replace({"first", "a longer text"});
    replace(texts);
    fs::permissions(b, fs::perms::owner_read);
    // The first file could be written, but the set is refused as a whole: both files must keep
    // their former texts.
    EXPECT_THAT([&] { replace({"1", "2"}); }, fails_with("Permission denied"));

    EXPECT_EQ(read(), texts);
    EXPECT_THAT(home.names(), ElementsAre("a", "b"));
}

TEST_F(RealFolder, WritesWhereALinkLeadsAndKeepsEachFilesPermissions) {
    const fs::path target = elsewhere.path() / "synced";
    std::ofstream(target) << "old";
    std::ofstream(b) << "old";
    // The link is relative, so it has to be resolved from the folder it lies in and not from the
    // working directory.
    fs::create_symlink(fs::relative(target, home.path()), a);
    fs::permissions(target, fs::perms{0600});
    // A usual umask takes write permission away from a new file, so 0666 survives only if it is
    // set on purpose.
    fs::permissions(b, fs::perms{0666});
    const bool is_given_away = ::chown(target.c_str(), 1, 1) == 0;  // Only root can.

    replace({"1", "2"});
    EXPECT_EQ(read(), (Texts{"1", "2"}));
    EXPECT_EQ(line_in(target), "1");
    EXPECT_TRUE(fs::is_symlink(a));
    EXPECT_EQ(fs::status(target).permissions(), fs::perms{0600});
    EXPECT_EQ(fs::status(b).permissions(), fs::perms{0666});
    struct stat status{};
    ASSERT_EQ(::stat(target.c_str(), &status), 0);
    // A newly made file would belong to the user running the test. Where the ownership could be
    // changed, the replacement has to carry it over.
    EXPECT_EQ(status.st_uid, is_given_away ? 1 : ::geteuid());
    EXPECT_THAT(home.names(), ElementsAre("a", "b"));
    EXPECT_THAT(elsewhere.names(), ElementsAre("synced"));
}

TEST_F(RealFolder, FinishesAReplacementThatWasCutShortBehindALink) {
    std::ofstream(elsewhere.path() / "a") << "old";
    std::ofstream(elsewhere.path() / "a.new") << "1";
    // The helper files lie beside the file that the link leads to, not beside the link. This one
    // is empty, so its presence alone counts, and it is enough for b too, which has no such file.
    std::ofstream(elsewhere.path() / "a.ready") << "";
    std::ofstream(b) << "old";
    std::ofstream(home.path() / "b.new") << "2";
    fs::create_symlink(elsewhere.path() / "a", a);

    EXPECT_EQ(read(), (Texts{"1", "2"}));
    EXPECT_THAT(home.names(), ElementsAre("a", "b"));
    EXPECT_THAT(elsewhere.names(), ElementsAre("a"));
}

TEST_F(RealFolder, NeverWritesThroughALeftoverLink) {
    std::ofstream(elsewhere.path() / "diary") << "precious";
    // Opening a helper name through one of these links would overwrite the diary or create the
    // missing file in the other folder. The links themselves must be gone afterwards.
    fs::create_symlink(elsewhere.path() / "diary", home.path() / "b.new");
    fs::create_symlink(elsewhere.path() / "missing", home.path() / "a.new");
    fs::create_symlink(elsewhere.path() / "missing", home.path() / "a.ready");

    replace({"1", "2"});
    EXPECT_EQ(read(), (Texts{"1", "2"}));
    EXPECT_EQ(line_in(elsewhere.path() / "diary"), "precious");
    EXPECT_THAT(home.names(), ElementsAre("a", "b"));
    EXPECT_THAT(elsewhere.names(), ElementsAre("diary"));
}

TEST_F(RealFolder, RefusesANameThatLeadsToNoRegularFile) {
    const struct {
        const char* why;
        std::function<void()> make_b;
        const char* message;
    } strangers[] = {
        {"a pipe", [&] { ::mkfifo(b.c_str(), 0600); }, "Permission denied"},
        {"a folder", [&] { fs::create_directory(b); }, "Permission denied"},
        {"a link to nothing", [&] { fs::create_symlink("gone", b); }, "File not found"},
        {"a link to itself", [&] { fs::create_symlink("b", b); },
         "The file could not be read or written"},
    };
    replace({"old", "old"});
    for (const auto& stranger : strangers) {
        SCOPED_TRACE(stranger.why);
        // Removes a link itself and not what it leads to, so the next stranger can take the name.
        fs::remove(b);
        stranger.make_b();

        EXPECT_THAT([&] { read(); }, fails_with(stranger.message));
        EXPECT_THAT([&] { replace({"1", "2"}); }, fails_with(stranger.message));
        // The trouble lies with the second file, and it must be noticed before the first one is
        // changed.
        EXPECT_EQ(line_in(a), "old");
        EXPECT_THAT(home.names(), ElementsAre("a", "b"));
    }
}

TEST_F(RealFolder, DoesNotTakeANameThatItCannotExamineForAPlainFile) {
    // Common file systems allow 255 bytes in a name. The failure is therefore not that of a
    // missing file, which could be created.
    const std::string too_long(300, 'a');
    EXPECT_THROW(folder.follow_link(too_long), RuntimeError);
}

TEST_F(RealFolder, ReportsAFullDisk) {
    // The file takes the lowest free descriptor, which is then turned to a device with no room.
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_TRUE(full >= 0);
    // Finds out the number that the next open will get. It is closed again at once, and nothing
    // else may open a file before open_file() does.
    const int lowest_free = ::dup(full);
    ASSERT_TRUE(lowest_free >= 0);
    ::close(lowest_free);
    const auto file = folder.open_file("a", FileMode::output);
    // Puts the full device behind the number that the open file already holds, so its next write
    // runs out of room.
    ASSERT_EQ(::dup2(full, lowest_free), lowest_free);
    ::close(full);

    EXPECT_THAT([&] { file->write_file_text("x"); }, fails_with("Disk full"));
}

}  // namespace
}  // namespace velkora
