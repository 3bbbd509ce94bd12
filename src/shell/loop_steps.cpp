/*
 * Forwards one removed message to the application's hook, then translation, then dispatch.
 */
#include "shell/loop_steps.h"

#include "platform/window.h"
#include "shell/screensaver_app.h"

void passOn(CScreensaverApp& app, MSG& msg) {
    app.PreTranslateMessage(&msg);
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}
