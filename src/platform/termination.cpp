// SIGTERM and SIGINT become a flag and a byte in a pipe, so that a run ends
// through its own loop (windows closed, settings intact, status 0) and a
// loop waiting for messages wakes at once.
//
// No call may keep the run from seeing the flag: the handler does not ask
// for interrupted calls to be restarted, so a write blocked on a standard
// output or error that nobody reads returns, and from then on such pipes no
// longer block at all (what does not fit is lost; the run is ending).
// Output to a closed pipe fails quietly instead of ending the process.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/window_internal.h"

namespace platform {
namespace {

volatile std::sig_atomic_t g_requested = 0;
int g_pipe[2] = {-1, -1};

// Only pipes and sockets: a file never stays blocked, and a terminal's
// description is shared with the shell that started us.
void stopBlockingOnFullPipe(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))) return;
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

extern "C" void onTerminationSignal(int) {
    const int savedErrno = errno;
    g_requested = 1;
    stopBlockingOnFullPipe(STDOUT_FILENO);
    stopBlockingOnFullPipe(STDERR_FILENO);
    if (g_pipe[1] >= 0) {
        char byte = 1;
        // The pipe is non-blocking; a full pipe already wakes every wait.
        ssize_t ignored = write(g_pipe[1], &byte, 1);
        (void)ignored;
    }
    errno = savedErrno;
}

}  // namespace

void installTerminationHandler() {
    if (g_pipe[0] < 0) {
        if (pipe2(g_pipe, O_NONBLOCK | O_CLOEXEC) != 0) g_pipe[0] = g_pipe[1] = -1;
    }
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // see above: blocked calls return
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    // A reader of our output that has gone away is no reason to end: the
    // write fails and what it said is lost, nothing more. Programs started
    // from here get the default back (see ShellExecuteA).
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

bool terminationRequested() { return g_requested != 0; }

namespace detail {
// The byte stays in the pipe, so every later wait returns at once too.
int terminationWakeFd() { return g_pipe[0]; }
}  // namespace detail

}  // namespace platform
