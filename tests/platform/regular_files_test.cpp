// Reading a data file: only regular files (after following links) are read.
// A FIFO, socket, device or folder where a file is expected is refused at
// once, as a file that cannot be opened is, and never blocks the caller.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "platform/files.h"
#include "support/temp_dir.h"

namespace {

// What a reader accepted, one bit per entry point of the files API.
enum Accepted { kReadWhole = 1, kOpenForReading = 2, kReadable = 4, kAll = 7 };

int acceptedBy(const std::string& path) {
    int accepted = 0;
    std::string text;
    if (platform::readWholeFile(path, text, 1 << 20) == platform::ReadResult::Ok) accepted |= kReadWhole;
    if (std::FILE* f = platform::openForReading(path)) {
        accepted |= kOpenForReading;
        std::fclose(f);
    }
    if (platform::fileReadable(path)) accepted |= kReadable;
    const int fd = platform::openRegularFile(path);
    if (fd >= 0) ::close(fd);
    if ((fd >= 0) != (accepted == kAll)) accepted |= 8;  // the entry points disagree
    return accepted;
}

// Runs call in a child process, so that a call that blocks for good fails
// its case instead of hanging the whole test program. Returns the child's
// exit status, or -1 when it had not ended after a generous wait.
int inChild(const std::function<int()>& call) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(call());
    if (pid < 0) return -2;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

void makeSocket(const std::string& path) {
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path) << path;
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
    ::close(s);  // the socket file stays
}

TEST(RegularFiles, OnlyRegularFilesAreReadAndNothingBlocks) {
    TempDir tmp;
    tmp.write("plain.xml", "<x/>");
    ASSERT_EQ(::symlink(tmp.file("plain.xml").c_str(), tmp.file("link-to-plain.xml").c_str()), 0);
    ASSERT_EQ(::mkfifo(tmp.file("fifo.xml").c_str(), 0644), 0);
    ASSERT_EQ(::symlink(tmp.file("fifo.xml").c_str(), tmp.file("link-to-fifo.xml").c_str()), 0);
    tmp.mkdir("folder.xml");
    ASSERT_EQ(::symlink("/dev/null", tmp.file("link-to-null.jpg").c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", tmp.file("link-to-zero.jpg").c_str()), 0);
    makeSocket(tmp.file("socket.xml"));
    ASSERT_EQ(::symlink(tmp.file("socket.xml").c_str(), tmp.file("link-to-socket.xml").c_str()), 0);
    ASSERT_EQ(::symlink(tmp.file("missing.xml").c_str(), tmp.file("dangling.xml").c_str()), 0);

    struct Case {
        std::string path;
        int accepted;
    };
    const Case cases[] = {
        {tmp.file("plain.xml"), kAll},
        {tmp.file("link-to-plain.xml"), kAll},
        {tmp.file("fifo.xml"), 0},
        {tmp.file("link-to-fifo.xml"), 0},
        {tmp.file("folder.xml"), 0},
        {"/dev/null", 0},
        {tmp.file("link-to-null.jpg"), 0},
        {tmp.file("link-to-zero.jpg"), 0},
        {tmp.file("socket.xml"), 0},
        {tmp.file("link-to-socket.xml"), 0},
        {tmp.file("missing.xml"), 0},
        {tmp.file("dangling.xml"), 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(inChild([&] { return acceptedBy(c.path); }), c.accepted) << c.path;
}

}  // namespace
