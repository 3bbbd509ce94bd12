// The data files on Windows: only plain disk files are read, sizes are
// limited, and saves replace a file in one step without leaving temporary
// files behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

// A named pipe with a server end waiting: opening it as a data file would
// succeed, and reading would wait for the server for good.
class NamedPipe {
public:
    NamedPipe() : name_("\\\\.\\pipe\\flurrydale-test-" + std::to_string(GetCurrentProcessId())) {
        handle_ = CreateNamedPipeA(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 4, 512, 512, 0,
                                   nullptr);
    }
    ~NamedPipe() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    bool ok() const { return handle_ != INVALID_HANDLE_VALUE; }
    const std::string& name() const { return name_; }

private:
    std::string name_;
    HANDLE handle_;
};

void setAge(const std::string& path, int seconds) {
    HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER t;
    t.LowPart = now.dwLowDateTime;
    t.HighPart = now.dwHighDateTime;
    t.QuadPart -= static_cast<ULONGLONG>(seconds) * 10000000ull;
    FILETIME then = {t.LowPart, t.HighPart};
    SetFileTime(h, nullptr, nullptr, &then);
    CloseHandle(h);
}

}  // namespace

TEST(Win32Files, OnlyPlainDiskFilesAreRead) {
    TempDir dir;
    NamedPipe pipe;
    ASSERT_TRUE(pipe.ok());
    const std::string plain = dir.write("plain.xml", "<a/>");
    const std::string folder = dir.mkdir("folder");
    struct Case {
        const char* name;
        std::string path;
        bool readable;
    };
    const Case cases[] = {
        {"plain file", plain, true},
        {"plain file, forward and back separators", dir.path() + "\\plain.xml", true},
        {"folder", folder, false},
        {"named pipe", pipe.name(), false},
        {"null device", "NUL", false},
        {"missing", dir.file("missing.xml"), false},
        {"empty path", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::fileReadable(c.path), c.readable);
        std::string bytes = "stale";
        EXPECT_EQ(platform::readWholeFile(c.path, bytes, 1024),
                  c.readable ? platform::ReadResult::Ok : platform::ReadResult::CannotOpen);
        EXPECT_EQ(bytes, c.readable ? "<a/>" : "");
        std::FILE* f = platform::openForReading(c.path);
        EXPECT_EQ(f != nullptr, c.readable);
        if (f) std::fclose(f);
    }
}

TEST(Win32Files, FilesOverTheLimitAreRefused) {
    TempDir dir;
    const std::string path = dir.write("big.xml", std::string(2048, 'x'));
    std::string bytes;
    EXPECT_EQ(platform::readWholeFile(path, bytes, 2047), platform::ReadResult::TooLarge);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(platform::readWholeFile(path, bytes, 2048), platform::ReadResult::Ok);
    EXPECT_EQ(bytes.size(), 2048u);
}

TEST(Win32Files, SavesReplaceTheFileAndLeaveNoTemporaries) {
    TempDir dir;
    const std::string path = dir.write("options.xml", "old content that is longer");
    // Left behind by saves that were killed: an old one, and one that may
    // belong to a save in progress.
    const std::string stale = dir.write("options.xml.tmpabc123", "killed long ago");
    setAge(stale, 3600);
    const std::string recent = dir.write("options.xml.tmpxyz789", "another save");

    ASSERT_TRUE(platform::writeFileAtomically(path, "new"));
    EXPECT_EQ(readFileOrEmpty(path), "new");
    EXPECT_FALSE(fileExists(stale));
    EXPECT_TRUE(fileExists(recent));

    ASSERT_TRUE(platform::writeFileAtomically(path, std::string(100000, 'y')));
    EXPECT_EQ(readFileOrEmpty(path), std::string(100000, 'y'));
    // Only the files above are there: the saves' own temporaries are gone.
    int count = 0;
    WIN32_FIND_DATAA entry;
    HANDLE find = FindFirstFileA((dir.path() + "\\*").c_str(), &entry);
    ASSERT_NE(find, INVALID_HANDLE_VALUE);
    do
        if (std::string(entry.cFileName) != "." && std::string(entry.cFileName) != "..") ++count;
    while (FindNextFileA(find, &entry));
    FindClose(find);
    EXPECT_EQ(count, 2);
}

TEST(Win32Files, SavesThatCannotBeMadeFail) {
    TempDir dir;
    EXPECT_FALSE(platform::writeFileAtomically("", "x"));
    EXPECT_FALSE(platform::writeFileAtomically(dir.file("no-such-folder/options.xml"), "x"));
    // A folder in the way is not replaced.
    const std::string folder = dir.mkdir("options.xml");
    EXPECT_FALSE(platform::writeFileAtomically(folder, "x"));
    const DWORD attributes = GetFileAttributesA(folder.c_str());
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}
