/*
 * Gives each OpenGL context handle a number from a counter that only grows. The handle-to-number
 * map is looked up on each call. forgetGlContext drops a handle, so a later context that reuses
 * the same address gets a fresh number.
 */
#include "platform/gl_context_id.h"

#include <map>

namespace platform {

namespace {

struct Ids {
    std::map<const void*, unsigned long> byContext;
    unsigned long last = 0;
};

Ids& ids() {
    static Ids* all = new Ids;  // kept to the end: contexts outlive statics
    return *all;
}

}  // namespace

unsigned long currentGlContextId() {
    const void* context = currentGlContextHandle();
    if (!context) return 0;
    Ids& all = ids();
    auto it = all.byContext.find(context);
    if (it != all.byContext.end()) return it->second;
    // The number is incremented before use, so the first context gets 1 and 0 stays free to mean
    // "none current".
    const unsigned long id = ++all.last;
    all.byContext.emplace(context, id);
    return id;
}

// Erasing a handle that never got a number does nothing.
void forgetGlContext(const void* context) { ids().byContext.erase(context); }

}  // namespace platform
