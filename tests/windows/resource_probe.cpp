// Reads what Windows reads from a screen saver file without running it:
// the display name (string resource 1, what Display settings lists), the
// icon and the version information.
//
//   resource_probe.exe SAVER REPORT
//
// REPORT receives "name=<string 1>", "icon=<1 when there is one>" and
// "version=<product version of the version information>".
#include <windows.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: resource_probe SAVER REPORT\n");
        return 2;
    }
    HMODULE saver = LoadLibraryExA(argv[1], nullptr, LOAD_LIBRARY_AS_DATAFILE);
    std::FILE* report = std::fopen(argv[2], "w");
    if (!saver || !report) return 2;
    char name[256] = "";
    LoadStringA(saver, 1, name, sizeof name);
    std::fprintf(report, "name=%s\n", name);
    std::fprintf(report, "icon=%d\n", FindResourceA(saver, MAKEINTRESOURCEA(1), RT_GROUP_ICON) ? 1 : 0);
    FreeLibrary(saver);

    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(argv[1], &ignored);
    std::vector<char> info(size ? size : 1);
    char* version = nullptr;
    UINT length = 0;
    if (size && GetFileVersionInfoA(argv[1], 0, size, info.data()) &&
        VerQueryValueA(info.data(), "\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&version),
                       &length) &&
        version)
        std::fprintf(report, "version=%s\n", version);
    else
        std::fprintf(report, "version=\n");
    std::fclose(report);
    return 0;
}
