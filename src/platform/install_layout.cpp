/*
 * Works out, from where the running program lies, the path of the registry hive and of installed
 * help pages. machineHiveForProgram and buildFolderHive both split the path with programFolder and
 * then divide programs by isBinFolder, so for a given path at most one of them gives a non-empty
 * answer. defaultMachineHive tries both, in that order, on the path that /proc/self/exe links to.
 */
#include "platform/install_layout.h"

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "platform/file_url.h"

namespace platform {

namespace {

// The folder holding the program at programPath, without trailing "/"s;
// false when the path names no folder or no file.
bool programFolder(const std::string& programPath, std::string& folder) {
    // For example, /usr/bin/prog gives /usr/bin; a path that has no "/" or that ends in one is
    // refused.
    std::size_t nameStart = programPath.rfind('/');
    if (nameStart == std::string::npos || nameStart + 1 == programPath.size()) return false;
    folder = programPath.substr(0, nameStart);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return true;
}

bool isBinFolder(const std::string& folder) {
    std::size_t nameStart = folder.rfind('/');
    return nameStart != std::string::npos && folder.compare(nameStart + 1, std::string::npos, "bin") == 0;
}

}  // namespace

std::string machineHiveForProgram(const std::string& programPath) {
    std::string folder;
    if (!programFolder(programPath, folder) || !isBinFolder(folder)) return std::string();
    std::size_t binStart = folder.rfind('/');
    std::string prefix = folder.substr(0, binStart);
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // For example, /usr/local/bin/prog gives the prefix /usr/local and so /usr/local/etc, while
    // /usr/bin/prog and /bin/prog (an empty prefix) give /etc.
    std::string sysconf = prefix.empty() || prefix == "/usr" ? "/etc" : prefix + "/etc";
    return sysconf + "/flurrydale/registry.ini";
}

std::string buildFolderHive(const std::string& programPath) {
    std::string folder;
    if (!programFolder(programPath, folder) || isBinFolder(folder)) return std::string();
    if (folder == "/") folder.clear();
    return folder + "/etc/flurrydale/registry.ini";
}

std::string defaultMachineHive() {
    std::vector<char> buf(4096);
    // readlink writes no terminating null, so the returned length n bounds the string.
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    if (n > 0) {
        const std::string program(buf.data(), static_cast<std::size_t>(n));
        for (const std::string& hive : {machineHiveForProgram(program), buildFolderHive(program)})
            if (!hive.empty() && ::access(hive.c_str(), R_OK) == 0) return hive;
    }
    return "/etc/flurrydale/registry.ini";
}

std::string installedHelpPage(const std::string& dataDir, const std::string& page) {
    if (dataDir.empty() || page.empty()) return std::string();
    // Goes up two levels from <prefix>/share/flurrydale/data to <prefix>/share; realpath resolves
    // the ".." parts and fails when the file does not exist.
    std::string candidate = dataDir + "/../../doc/flurrydale/" + page;
    char resolved[PATH_MAX];
    if (!::realpath(candidate.c_str(), resolved) || ::access(resolved, R_OK) != 0) return std::string();
    return fileUrl(resolved);
}

}  // namespace platform
