/*
 * Sends every MessageBoxA call through the host, after refusing any button type other than OK,
 * Yes/No or Retry/Cancel. This machine's host shows an interactive box when the chosen backend
 * says so. Otherwise it writes one descriptive line to standard error and returns the answer a box
 * nobody sees would give. The backend is the forced value if one was set, else Stderr when
 * FLURRYDALE_MESSAGEBOX is "stderr", else whichever one the availability of an X display selects.
 */
#include "platform/message_box.h"

#ifndef _WIN32
#include <X11/Xlib.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host.h"
#include "platform/visible_text.h"

namespace platform {
namespace {

MessageBoxBackend g_forced = MessageBoxBackend::Automatic;

bool displayAvailable() {
#ifdef _WIN32
    return true;  // a Windows session always has its desktop
#else
    // The display is tried only once per process: -1 means untested, 0 none, 1 available.
    static int known = -1;
    if (known < 0) {
        Display* d = XOpenDisplay(nullptr);
        known = d ? 1 : 0;
        if (d) XCloseDisplay(d);
    }
    return known == 1;
#endif
}

MessageBoxBackend chosenBackend() {
    if (g_forced != MessageBoxBackend::Automatic) return g_forced;
    const char* env = std::getenv("FLURRYDALE_MESSAGEBOX");
    // Only the exact value "stderr" counts; any other value falls through to the display test.
    if (env && std::strcmp(env, "stderr") == 0) return MessageBoxBackend::Stderr;
    return displayAvailable() ? MessageBoxBackend::Interactive : MessageBoxBackend::Stderr;
}

const char* buttonsName(UINT type) {
    switch (type & MB_TYPEMASK) {
        case MB_OK: return "OK";
        case MB_YESNO: return "YESNO";
        case MB_RETRYCANCEL: return "RETRYCANCEL";
        default: return nullptr;
    }
}

const char* answerName(int answer) {
    switch (answer) {
        case IDOK: return "OK";
        case IDCANCEL: return "CANCEL";
        case IDRETRY: return "RETRY";
        case IDYES: return "YES";
        case IDNO: return "NO";
        default: return "NONE";
    }
}

}  // namespace

void setMessageBoxBackend(MessageBoxBackend backend) { g_forced = backend; }

int nonInteractiveAnswer(UINT type) {
    // For example, MB_YESNO answers IDNO, MB_RETRYCANCEL answers IDCANCEL, and MB_OK or any other
    // type answers IDOK.
    switch (type & MB_TYPEMASK) {
        case MB_YESNO: return IDNO;
        case MB_RETRYCANCEL: return IDCANCEL;
        default: return IDOK;
    }
}

std::string describeMessageBox(const char* text, const char* caption, UINT type, int answer) {
    std::string line = "flurrydale: message box: caption=\"";
    // Null texts are described as empty.
    line += visibleText(caption ? caption : "");
    line += "\" text=\"";
    line += visibleText(text ? text : "");
    line += "\" buttons=";
    const char* b = buttonsName(type);
    line += b ? b : "?";
    line += " answer=";
    line += answerName(answer);
    return line;
}

}  // namespace platform

int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type) {
    using namespace platform;
    // Checked before any host is asked, so no host ever sees an unsupported type, and the caller
    // gets 0.
    if (!buttonsName(type)) {
        std::fprintf(stderr, "flurrydale: MessageBoxA: unsupported type 0x%x\n", type);
        return 0;
    }
    return host().messageBox(owner, text ? text : "", caption ? caption : "", type);
}

int platform::SystemHost::messageBox(HWND owner, const char* text, const char* caption, UINT type) {
    if (chosenBackend() == MessageBoxBackend::Interactive) return showInteractiveMessageBox(owner, text, caption, type);
    // The answer is fixed first so that the line reports the value returned; stderr is flushed so
    // the line is written at once.
    int answer = nonInteractiveAnswer(type);
    std::string line = describeMessageBox(text, caption, type, answer);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    return answer;
}
