// The files and folders the tests put in a temporary folder
// (support/temp_dir.h): the same on every system; making and removing the
// folder itself is each system's (temp_dir.cpp, tests/windows/temp_dir_win32.cpp).
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_dir.h"

std::string TempDir::write(const std::string& relative, const std::string& content) const {
    std::string full = file(relative);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream out(full, std::ios::binary);
    out << content;
    return full;
}

std::string TempDir::mkdir(const std::string& relative) const {
    std::string full = file(relative);
    std::filesystem::create_directories(full);
    return full;
}

std::string readFileOrEmpty(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
