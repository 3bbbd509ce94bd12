/*
 * Holds the application's name, taken from the argument or else from the running program's own
 * file name, and its registry key; the default hooks do nothing.
 */
#include "platform/win_app.h"

#ifdef _WIN32
#include <cstdlib>
#else
#include <errno.h>
#endif

CWinApp::CWinApp(const char* appName) {
    if (appName)
        appName_ = appName;
#ifdef _WIN32
    else if (_pgmptr) {
        appName_ = _pgmptr;
        // Keeps only what follows the last separator, so "C:\x\s.exe" becomes "s.exe"; with no
        // separator, npos + 1 wraps to 0 and nothing is erased.
        appName_.erase(0, appName_.find_last_of("\\/") + 1);
    }
#else
    else if (program_invocation_short_name)
        appName_ = program_invocation_short_name;
#endif
}

CWinApp::~CWinApp() = default;

BOOL CWinApp::InitInstance() { return TRUE; }

BOOL CWinApp::PreTranslateMessage(MSG*) { return FALSE; }

void CWinApp::SetRegistryKey(const char* key) { registryKey_ = key ? key : ""; }
