#include "shell/test_screensaver.h"

#include "config_ui/configure.h"
#include "data/data_dir.h"
#ifdef _WIN32
#include "dialog_win32/win32_toolkit.h"
#else
#include "dialog_fltk/fltk_toolkit.h"
#endif
#include "settings/options.h"
#include "shell/frame_pacing.h"
#include "shell/saver_window.h"

namespace {

// The dialog's toolkit on this system: the native controls on Windows, FLTK
// on the X11 desktop.
dlg::Toolkit& dialogToolkit() {
#ifdef _WIN32
    return dlg::win32Toolkit();
#else
    return dlg::fltkToolkit();
#endif
}

}  // namespace

CTestScreensaver::CTestScreensaver() : saverWindow_(nullptr) {
    LookUpDataDir();
    g_options.load("options.xml");
}

HWND CTestScreensaver::CreateFullScreenWindow() {
    // Set first: the window's creation message already depends on it.
    IsFullScreen = true;
    saverWindow_ = CreateSaverWindow(true, nullptr);
    return saverWindow_;
}

void CTestScreensaver::TickFullScreen() { DrawFrameIfDue(); }

void CTestScreensaver::EndFullScreen() {}

void CTestScreensaver::ResumeFullScreen() {}

void CTestScreensaver::Configure() { runConfigurationDialog(dialogToolkit()); }

HWND CTestScreensaver::CreatePreviewWindow(HWND parent) {
    IsFullScreen = false;
    saverWindow_ = CreateSaverWindow(false, parent);
    return saverWindow_;
}

void CTestScreensaver::TickPreview() { DrawFrameIfDue(); }

void CTestScreensaver::EndPreview() {}

void CTestScreensaver::ResumePreview() {}

const char* CTestScreensaver::GetCompanyName() { return "Quillbrook"; }
