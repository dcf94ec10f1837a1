/*
 * Tests a store that keeps bool and int settings by key in memory and writes them to an XML file
 * on flush. A store reads its file when it is made, so many tests write through one store, or lay
 * bytes into the file by hand, and then open another store on the same path to see what was kept.
 * They cover damaged files and the copy kept of them, permissions, listeners and flushes killed
 * halfway. The shared store and its data folder belong to the whole process, so tests that use it
 * set the folder first or run in a fresh process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

#include "captured_log.h"
#include "engine/store/settings_store.h"
#include "scoped_application_info.h"
#include "scratch_folder.h"

namespace {

using engine::SettingsStore;
using testing_support::CapturedLog;
using testing_support::ScopedEnvironment;
using testing_support::ScratchFolder;
using LoadResult = SettingsStore::LoadResult;

// A file that cannot be opened gives an empty string, so a comparison with bytes that are not
// empty also proves that the file is there.
std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The stream is a temporary and closes at the end of the statement,
// so the bytes can be read back on the next line.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The standard fixes the sequence of mt19937 for a given seed, so the same bytes come on each run
// and a failure can be repeated.
std::string randomBytes(std::size_t count, unsigned seed) {
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(generator());
    return bytes;
}

// The names in `folder` other than the settings file itself, sorted.
std::vector<std::string> namesBesideTheFile(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename() != SettingsStore::kFileName)
            names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no set order; sorting lets the tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

class SettingsStoreTest : public testing::Test {
  protected:
    std::filesystem::path damagedCopy() const { return folder_ / "settings.xml.damaged"; }

    // Has to stay above file_, whose initializer uses it, as members are initialized in the order
    // of their declaration.
    ScratchFolder folder_;
    std::filesystem::path file_ = folder_ / "settings.xml";
};

TEST_F(SettingsStoreTest, MissingKeysReadFalseAndZero) {
    SettingsStore store(file_);
    EXPECT_EQ(store.loadResult(), LoadResult::NoFile);
    EXPECT_FALSE(store.boolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store.intForKey("MyLanguageCode"), 0);
}

TEST_F(SettingsStoreTest, WhatIsFlushedIsReadBackByANewStore) {
    struct Entry {
        std::string key;
        engine::SettingValue value;
    };
    // The type of each literal picks the bool or the int alternative, and with it the setter and
    // getter used below. INT_MAX and INT_MIN check the ends of the range, and the key made of
    // markup characters must be escaped to survive in an XML attribute.
    const std::vector<Entry> entries = {
        {"IsLocalAppLanguage", true},
        {"isDisplay", false},
        {"MyLanguageCode", 6},
        {"negative", -42},
        {"largest", INT_MAX},
        {"smallest", INT_MIN},
        {"<&\"'> tags", 1},
        {"язык 言語 لغة", true},
        {"", 7},
    };
    {
        SettingsStore store(file_);
        for (const Entry& entry : entries) {
            if (std::holds_alternative<bool>(entry.value)) {
                store.setBool(entry.key, std::get<bool>(entry.value));
            } else {
                store.setInt(entry.key, std::get<int>(entry.value));
            }
        }
        ASSERT_TRUE(store.flush());
        EXPECT_FALSE(store.hasUnflushedChanges());
    }
    // The first store is gone by now, so these values can have come from the file alone.
    SettingsStore reread(file_);
    EXPECT_EQ(reread.loadResult(), LoadResult::Read);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.key);
        if (std::holds_alternative<bool>(entry.value)) {
            EXPECT_EQ(reread.boolForKey(entry.key), std::get<bool>(entry.value));
        } else {
            EXPECT_EQ(reread.intForKey(entry.key), std::get<int>(entry.value));
        }
    }
}

TEST_F(SettingsStoreTest, AKeyReadAsTheOtherKindGivesItsValueConverted) {
    SettingsStore store(file_);
    store.setBool("flag", true);
    store.setInt("count", 3);
    store.setInt("zero", 0);
    EXPECT_EQ(store.intForKey("flag"), 1);
    EXPECT_TRUE(store.boolForKey("count"));
    EXPECT_FALSE(store.boolForKey("zero"));
}

TEST_F(SettingsStoreTest, AKeyWithControlCharactersIsRefusedSoTheFileStaysReadable) {
    CapturedLog log;
    SettingsStore store(file_);
    store.setInt("kept", 5);
    // XML 1.0 cannot hold this character even in escaped form, so one such key would spoil the
    // whole file. The set is dropped with a log line and the key goes on reading 0. The hex escape
    // ends before the k, which is no hex digit; a letter from a to f there would become part of
    // it.
    store.setInt(std::string("bad\x01key"), 9);
    EXPECT_EQ(store.intForKey(std::string("bad\x01key")), 0);
    EXPECT_EQ(log.countContaining("control characters"), 1);
    ASSERT_TRUE(store.flush());
    SettingsStore reread(file_);
    EXPECT_EQ(reread.loadResult(), LoadResult::Read);
    EXPECT_EQ(reread.intForKey("kept"), 5);
}

TEST_F(SettingsStoreTest, ADamagedFileReadsAsEmptyAndStaysUntilTheNextFlush) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The fourth case is well-formed XML with a different root element, and the fifth pads its
    // root with 2 << 20 = 2097152 spaces to go past the size the store accepts.
    const std::vector<Case> cases = {
        {"random bytes", randomBytes(4096, 7)},
        {"empty", ""},
        {"cut short", R"(<settings version="1"><int key="MyLanguageCode" value="6"/><bool key=)"},
        {"another document", R"(<preferences><int key="MyLanguageCode" value="6"/></preferences>)"},
        {"too large", "<settings>" + std::string(2 << 20, ' ') + "</settings>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second case on, this overwrites the good file of the round before, while that
        // round's damaged copy still lies beside it for the next flush to replace.
        writeBytes(file_, c.bytes);
        CapturedLog log;
        SettingsStore store(file_);

        EXPECT_EQ(store.loadResult(), LoadResult::Damaged);
        EXPECT_EQ(store.intForKey("MyLanguageCode"), 0);
        // Counted before the flush, because the flush logs a further line that contains this path.
        EXPECT_EQ(log.countContaining(file_.string()), 1);
        store.setInt("MyLanguageCode", 3);
        EXPECT_EQ(readBytes(file_), c.bytes) << "the damaged file must stay as it was";

        ASSERT_TRUE(store.flush());
        SettingsStore reread(file_);
        EXPECT_EQ(reread.loadResult(), LoadResult::Read);
        EXPECT_EQ(reread.intForKey("MyLanguageCode"), 3);
        // The file that could not be read is kept beside the new one, and the log says where.
        EXPECT_EQ(readBytes(damagedCopy()), c.bytes);
        EXPECT_EQ(log.countContaining("kept the damaged " + file_.string() + " as " + damagedCopy().string()),
                  1);
        // The same store flushes a second time. It must no longer take its file for damaged, or
        // the good file would be moved over the copy.
        store.setInt("MyLanguageCode", 4);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(readBytes(damagedCopy()), c.bytes) << "later flushes leave the copy alone";
    }
    EXPECT_EQ(namesBesideTheFile(folder_.path()), std::vector<std::string>{"settings.xml.damaged"});
}

TEST_F(SettingsStoreTest, TheStartUpsFlushKeepsADamagedFileTheSharedStoreRead) {
    writeBytes(folder_ / "settings.xml", "<settings version=\"1\"><int key=\"MyLanguageCode\" val");
    CapturedLog log;
    // The damaged file has to be in place before the shared store reads this folder.
    SettingsStore::setDataFolder(folder_.path());
    SettingsStore::shared().setBool("isDisplay", true);
    ASSERT_TRUE(SettingsStore::shared().flush());
    EXPECT_EQ(readBytes(damagedCopy()), "<settings version=\"1\"><int key=\"MyLanguageCode\" val");
    EXPECT_EQ(log.countContaining("the file is kept as " + damagedCopy().string() + " when the settings"), 1);
    EXPECT_TRUE(SettingsStore(file_).boolForKey("isDisplay"));
}

TEST_F(SettingsStoreTest, ThereIsOneCopyOfTheNewestDamagedFile) {
    // A copy from earlier damage is already there; the flush replaces it and does not number a
    // second one.
    writeBytes(damagedCopy(), "an older damaged file");
    writeBytes(file_, "the newer damaged file");
    SettingsStore store(file_);
    store.setInt("MyLanguageCode", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readBytes(damagedCopy()), "the newer damaged file");
    EXPECT_EQ(namesBesideTheFile(folder_.path()), std::vector<std::string>{"settings.xml.damaged"});
}

TEST_F(SettingsStoreTest, AFileThatReadsWellIsReplacedWithoutACopy) {
    SettingsStore first(file_);
    first.setInt("MyLanguageCode", 2);
    ASSERT_TRUE(first.flush());
    SettingsStore second(file_);
    second.setInt("MyLanguageCode", 5);
    ASSERT_TRUE(second.flush());
    // An empty list rules out a leftover temporary file as well as a damaged copy.
    EXPECT_TRUE(namesBesideTheFile(folder_.path()).empty());
}

TEST_F(SettingsStoreTest, AFlushKeepsTheFilesPermissions) {
    for (const std::filesystem::perms mode : {std::filesystem::perms(0644), std::filesystem::perms(0640),
                                              std::filesystem::perms(0604), std::filesystem::perms(0600)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        SettingsStore store(file_);
        store.setInt("MyLanguageCode", static_cast<int>(mode));
        ASSERT_TRUE(store.flush());
        // Set by hand after the first flush, so the second one has to carry the mode over to the
        // file that takes the old one's place. A flush that forgot it would leave the 0600 of a
        // new file, which the first three modes would show.
        std::filesystem::permissions(file_, mode);
        store.setInt("MyLanguageCode", 1);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(std::filesystem::status(file_).permissions(), mode);
        EXPECT_EQ(SettingsStore(file_).intForKey("MyLanguageCode"), 1);
    }
}

TEST_F(SettingsStoreTest, ANewFileIsItsOwnersAlone) {
    SettingsStore store(file_);
    store.setInt("MyLanguageCode", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(std::filesystem::status(file_).permissions(), std::filesystem::perms(0600));
}

TEST_F(SettingsStoreTest, NoMoreIsReadThanTheSizeTheFileShowed) {
    // A kernel file shows a size of 0 and yet gives text when read: the store reads none of it.
    std::filesystem::create_symlink("/proc/self/status", file_);
    // This and the next line check the conditions of the test: if the file showed a size or gave
    // no text, the rest would prove nothing.
    ASSERT_EQ(std::filesystem::file_size(file_), 0u);
    ASSERT_FALSE(readBytes(file_).empty());
    CapturedLog log;
    SettingsStore store(file_);
    EXPECT_EQ(store.loadResult(), LoadResult::Damaged);
    EXPECT_EQ(log.countContaining(file_.string() + " is empty"), 1);
}

TEST_F(SettingsStoreTest, EntriesThatAreNotSettingsAreSkippedAndTheRestIsRead) {
    writeBytes(file_, R"(<?xml version="1.0"?>
<settings version="1">
  <int key="MyLanguageCode" value="6"/>
  <int key="notANumber" value="six"/>
  <int key="tooLarge" value="99999999999"/>
  <bool key="notABool" value="yes"/>
  <bool value="true"/>
  <float key="volume" value="0.5"/>
  <bool key="IsLocalAppLanguage" value="true"/>
</settings>)");
    CapturedLog log;
    SettingsStore store(file_);
    EXPECT_EQ(store.loadResult(), LoadResult::Read);
    EXPECT_EQ(store.intForKey("MyLanguageCode"), 6);
    EXPECT_TRUE(store.boolForKey("IsLocalAppLanguage"));
    EXPECT_EQ(store.intForKey("tooLarge"), 0);
    EXPECT_FALSE(store.boolForKey("notABool"));
    // The five are a word in place of a number, 99999999999, which is above the INT_MAX of
    // 2147483647, a bool that says yes, an entry with no key, and a float element. Each costs one
    // log line and leaves its neighbours readable.
    EXPECT_EQ(log.countContaining("skipping"), 5);
}

TEST_F(SettingsStoreTest, AFlushThatCannotWriteSaysSoAndKeepsTheValues) {
    // A plain file where a folder is needed makes the write fail for root too, which a folder
    // without write permission would not.
    writeBytes(folder_ / "not-a-folder", "");
    CapturedLog log;
    SettingsStore store(folder_ / "not-a-folder" / "settings.xml");
    store.setInt("MyLanguageCode", 4);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(log.countContaining("cannot write"), 1);
    // The changes still count as unflushed, so a later flush can try again.
    EXPECT_TRUE(store.hasUnflushedChanges());
    EXPECT_EQ(store.intForKey("MyLanguageCode"), 4);
}

TEST_F(SettingsStoreTest, ListenersSeeEverySetAndFlush) {
    std::vector<engine::StoreEvent> events;
    // Registered before the store exists, as listeners belong to the class and not to one store.
    const int listener =
        SettingsStore::addListener([&](const engine::StoreEvent& e) { events.push_back(e); });
    SettingsStore store(file_);
    store.setBool("IsLocalAppLanguage", true);
    store.setInt("MyLanguageCode", 2);
    store.flush();
    // The callback refers to the local vector, so it must be gone before the test ends. The set
    // after this line checks that it is: three events arrive, not four.
    SettingsStore::removeListener(listener);
    store.setInt("MyLanguageCode", 3);

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].op, engine::StoreOp::Set);
    EXPECT_EQ(events[0].key, "IsLocalAppLanguage");
    // Variants holding different alternatives are unequal, so this also proves that the value was
    // reported as a bool and not as the int 1.
    EXPECT_EQ(events[0].value, engine::SettingValue(true));
    EXPECT_EQ(events[1].value, engine::SettingValue(2));
    EXPECT_EQ(events[2].op, engine::StoreOp::Flush);
}

TEST_F(SettingsStoreTest, TheDefaultDataFolderFollowsXdgAndElseHome) {
    testing_support::ScopedApplicationInfo game(
        {.name = "Brenvik", .dataFolderName = "brenvik", .designSize = {}, .iconFile = ""});
    {
        ScopedEnvironment xdg("XDG_DATA_HOME", "/data/of/player");
        EXPECT_EQ(SettingsStore::defaultDataFolder(), "/data/of/player/brenvik");
    }
    ScopedEnvironment home("HOME", "/home/player");
    // A relative path is passed over because it would make the data folder depend on the directory
    // the program was started in.
    for (const char* ignored : {"", "relative/folder"}) {
        ScopedEnvironment xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(SettingsStore::defaultDataFolder(), "/home/player/.local/share/brenvik");
    }
}

TEST_F(SettingsStoreTest, TheDataFolderIsNamedByTheApplicationInfoElseByTheProgram) {
    ScopedEnvironment xdg("XDG_DATA_HOME", "/data/of/player");
    // With no application info the folder takes the name of the running program, so this
    // expectation holds as long as the test binary is called engine_tests.
    EXPECT_EQ(SettingsStore::defaultDataFolder(), "/data/of/player/engine_tests");
    testing_support::ScopedApplicationInfo game(
        {.name = "Some game", .dataFolderName = "some-game", .designSize = {}, .iconFile = ""});
    EXPECT_EQ(SettingsStore::defaultDataFolder(), "/data/of/player/some-game");
}

// Whether the shared store, first used after the info was handed over, lives in the info's folder; what it
// found goes to standard error.
bool sharedStoreLivesInTheInfosFolder() {
    ScratchFolder dataHome;
    ScopedEnvironment xdg("XDG_DATA_HOME", dataHome.path().string());
    testing_support::ScopedApplicationInfo game(
        {.name = "Some game", .dataFolderName = "some-game", .designSize = {}, .iconFile = ""});
    SettingsStore::shared().setInt("MyLanguageCode", 4);
    const bool flushed = SettingsStore::shared().flush();
    const std::filesystem::path folder = SettingsStore::dataFolder();
    // A separate store opened on the expected path shows that the value reached the file there and
    // is not merely held in the shared store's memory.
    const int stored =
        SettingsStore(dataHome.path() / "some-game" / SettingsStore::kFileName).intForKey("MyLanguageCode");
    // gtest prints the child's standard error when a death test fails, so these values show which
    // of the three conditions did not hold.
    std::fprintf(stderr, "flushed %d, data folder %s, stored %d\n", flushed, folder.c_str(), stored);
    return flushed && folder == dataHome.path() / "some-game" && stored == 4;
}

// The shared store takes its folder when it is first needed, after the program has said who it is: seen in a
// fresh process, as an earlier test in this one may have used the store already.
TEST(SharedSettingsStore, LivesInTheFolderOfTheInfoHandedOverBeforeItsFirstUse) {
    // In this style gtest starts the test binary again for the child instead of only forking, so
    // the child does not inherit a shared store that is already in use.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(sharedStoreLivesInTheInfosFolder() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(SettingsStoreTest, TheSharedStoreMovesWithItsDataFolderAndLosesNothing) {
    const std::filesystem::path first = folder_ / "first";
    const std::filesystem::path second = folder_ / "second";
    SettingsStore::setDataFolder(first);
    SettingsStore::shared().setInt("MyLanguageCode", 8);

    // Nothing has been flushed so far. Changing the folder must itself write what the shared store
    // still holds, which the read from the first folder below confirms; the second folder has no
    // file, so the key reads 0 there.
    SettingsStore::setDataFolder(second);
    EXPECT_EQ(SettingsStore::dataFolder(), second);
    EXPECT_EQ(SettingsStore::shared().intForKey("MyLanguageCode"), 0);
    EXPECT_EQ(SettingsStore(first / SettingsStore::kFileName).intForKey("MyLanguageCode"), 8);

    SettingsStore::setDataFolder(first);
    EXPECT_EQ(SettingsStore::shared().intForKey("MyLanguageCode"), 8);
}

// A child process flushes in a loop, every key holding the same generation number, and is killed at a
// random moment. The file must then hold one whole generation: the last one flushed or the one before.
TEST_F(SettingsStoreTest, AKillInTheMiddleOfFlushingLeavesTheOldOrTheNewFile) {
    // The more keys there are, the longer a write takes and the likelier a kill is to land inside
    // one.
    constexpr int kKeys = 300;
    constexpr int kRounds = 40;
    const auto writeGeneration = [](SettingsStore& store, int generation) {
        store.setInt("generation", generation);
        for (int key = 0; key < kKeys; ++key)
            store.setInt("key" + std::to_string(key), generation);
        store.flush();
    };
    {
        SettingsStore store(file_);
        // Generation 0 gives the first child a file to start from: it goes on with 1, which is
        // above the 0 in lastSeen.
        writeGeneration(store, 0);
    }
    std::mt19937 random(2024);
    int lastSeen = 0;
    for (int round = 0; round < kRounds; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            SettingsStore store(file_);
            // The child never leaves this loop, so it cannot run on into the parent's code or the
            // rest of the tests; the kill ends it. Starting from the stored number makes
            // generations rise from round to round.
            for (int generation = store.intForKey("generation") + 1;; ++generation) {
                writeGeneration(store, generation);
                // Tells the parent once that a flush is complete. The descriptor is then closed
                // and set to -1, so later turns of the loop skip the write.
                if (ready[1] >= 0 && write(ready[1], "!", 1) == 1) {
                    close(ready[1]);
                    ready[1] = -1;
                }
            }
        }
        // The parent must give up its own write end, or the read below would wait forever if the
        // child died before writing. With it closed the read returns 0 and flushedOnce is false.
        close(ready[1]);
        char signal = 0;
        const bool flushedOnce = read(ready[0], &signal, 1) == 1;
        close(ready[0]);
        // Waiting 0 to 4000 microseconds lets the kill fall at different points of a flush. The
        // seed is fixed, but the child's timing is not, so rounds do not repeat exactly.
        if (flushedOnce)
            usleep(std::uniform_int_distribution<unsigned>(0, 4000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // Comes before the asserts, since a failed assert returns from the test and would leave
        // the child unreaped. It also makes sure that the child has stopped writing before the
        // file is read.
        waitpid(child, &status, 0);
        ASSERT_TRUE(flushedOnce) << "the child never flushed";
        ASSERT_TRUE(WIFSIGNALED(status));

        SettingsStore after(file_);
        ASSERT_EQ(after.loadResult(), LoadResult::Read) << "round " << round;
        const int generation = after.intForKey("generation");
        // The child reported at least one finished flush, so the number must have grown since the
        // last round.
        EXPECT_GT(generation, lastSeen) << "round " << round;
        for (int key = 0; key < kKeys; ++key) {
            // An assert, not an expectation, so that one mixed file gives one failure and not
            // hundreds.
            ASSERT_EQ(after.intForKey("key" + std::to_string(key)), generation) << "round " << round;
        }
        lastSeen = generation;
        EXPECT_EQ(namesBesideTheFile(folder_.path()), std::vector<std::string>{})
            << "round " << round << ": reading the file again removes what a killed flush left";
    }
}

TEST_F(SettingsStoreTest, OnlyTheTemporaryFilesOfAFlushThatDiedAreRemoved) {
    // A leftover is named settings.xml, a dot and exactly six letters or digits. The other names
    // break this in one way each: three, five or seven characters, a hyphen or a dot among the
    // six, no dot before them, another file name, or a further ending. The last two fit the
    // pattern but stay, one because it is locked and one because it is a folder.
    const std::vector<std::string> leftovers = {"settings.xml.a1B2c3", "settings.xml.ZZZZZZ"};
    const std::vector<std::string> others = {
        "settings.xml.bak",    "settings.xml.abc12",  "settings.xml.abcdefg", "settings.xml.ab-def",
        "settings.xml.ab.def", "settings.xmlXabcdef", "other.xml.abcdef",     "settings.xml.abcdef.tmp",
        "settings.xml.held00", "settings.xml.folder"};
    const auto lay = [&] {
        for (const std::string& name : leftovers)
            writeBytes(folder_ / name, "<settings");
        for (const std::string& name : others) {
            if (name.ends_with("folder")) {
                // On the second call the folder is already there; create_directory then returns
                // false and does not throw.
                std::filesystem::create_directory(folder_ / name);
            } else {
                // Writing truncates the file in place, so the held one remains the same file and
                // its lock stays in force.
                writeBytes(folder_ / name, "kept");
            }
        }
    };
    // A flush under way in another process holds a lock on its temporary file.
    writeBytes(folder_ / "settings.xml.held00", "");
    const int held = open((folder_ / "settings.xml.held00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    // A flock lock belongs to the open file description, so the store, which opens the file anew,
    // meets it even within this process. That lets the test play the part of the other process.
    ASSERT_EQ(flock(held, LOCK_EX), 0);

    std::vector<std::string> kept = others;
    std::sort(kept.begin(), kept.end());
    lay();
    CapturedLog log;
    SettingsStore store(file_);
    EXPECT_EQ(namesBesideTheFile(folder_.path()), kept) << "after the load";
    EXPECT_EQ(log.countContaining("removed 2 temporary file(s)"), 1);
    // Laid out again because the load has already removed the two leftovers and the flush must
    // clean up on its own.
    lay();
    store.setInt("MyLanguageCode", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(namesBesideTheFile(folder_.path()), kept) << "after the flush";
    close(held);
}

}  // namespace
