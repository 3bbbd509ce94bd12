#include "shell/screensaver_app.h"

#include "data/int_text.h"
#include "platform/ascii.h"
#include "platform/system_state.h"
#include "platform/window.h"

namespace {

CScreensaverApp* g_instance = nullptr;

bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

// The switches in the order they are tested; each later hit overrides the
// earlier ones. "/c" and "-c" give the mode that no switch gives as well.
struct Switch {
    const char* text;
    RunMode mode;
};
const Switch kSwitches[] = {
    {"/c", RunMode::ConfigureDialog}, {"-c", RunMode::ConfigureDialog},
    {"/s", RunMode::FullScreen},      {"-s", RunMode::FullScreen},
    {"/a", RunMode::PasswordChange},  {"-a", RunMode::PasswordChange},
    {"/p", RunMode::Preview},         {"-p", RunMode::Preview},
    {"/testpreview", RunMode::TestPreview},
};

}  // namespace

RunMode chooseRunMode(const std::string& commandTail) {
    const std::string tail = platform::asciiLowered(commandTail);
    RunMode mode = RunMode::ConfigureDialog;
    for (const Switch& s : kSwitches)
        if (contains(tail, s.text)) mode = s.mode;
    return mode;
}

bool holdsRunModeSwitch(const std::string& commandTail) {
    const std::string tail = platform::asciiLowered(commandTail);
    for (const Switch& s : kSwitches)
        if (contains(tail, s.text)) return true;
    return false;
}

HWND previewParentFromTail(const std::string& commandTail) {
    const std::string tail = platform::asciiLowered(commandTail);
    std::size_t at = tail.find("/p");
    if (at == std::string::npos) at = tail.find("-p");
    if (at == std::string::npos) return nullptr;
    // The switch and exactly one separator character are skipped; a tail
    // that ends before the number gives 0.
    const std::size_t start = at + 3;
    if (start > tail.size()) return nullptr;
    int32_t number = 0;
    if (!readDecimalInt(tail.c_str() + start, &number)) return nullptr;
    return hwndFromId(static_cast<uintptr_t>(static_cast<intptr_t>(number)));
}

CScreensaverApp::CScreensaverApp() : CWinApp(nullptr) { g_instance = this; }

CScreensaverApp::~CScreensaverApp() {
    if (g_instance == this) g_instance = nullptr;
}

CScreensaverApp* CScreensaverApp::instance() { return g_instance; }

BOOL CScreensaverApp::InitInstance() { return InitInstance(m_lpCmdLine); }

BOOL CScreensaverApp::InitInstance(const std::string& commandTail) {
    m_lpCmdLine = commandTail;
    // The common control classes and control containment of the desktop
    // framework have no counterpart here: the dialog's toolkit needs no
    // registration.
    CWinApp::InitInstance();
    SetRegistryKey("Local AppWizard-Generated Applications");
    const RunMode mode = chooseRunMode(commandTail);

    int previous = 0;  // receives the flag's old state; not used
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 1, &previous, 0);
    switch (mode) {
        case RunMode::FullScreen:
            RunFullScreen();
            break;
        case RunMode::ConfigureDialog:
            Configure();
            break;
        case RunMode::Preview:
            RunPreview(previewParentFromTail(commandTail));
            break;
        case RunMode::TestPreview: {
            HWND host = CreateTestPreviewHost();
            RunPreview(host);
            if (host) DestroyWindow(host);  // it may already be gone
            break;
        }
        case RunMode::PasswordChange:
            ChangePassword();
            break;
    }
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, 0, &previous, 0);
    return FALSE;
}
