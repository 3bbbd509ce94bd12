/*
 * Picks the host in force: the one given to setHost, otherwise one function-local SystemHost.
 */
#include "platform/host.h"

namespace platform {
namespace {
Host* g_host = nullptr;
}  // namespace

SystemHost& systemHost() {
    static SystemHost h;
    return h;
}

Host& host() { return g_host ? *g_host : systemHost(); }

void setHost(Host* h) { g_host = h; }

}  // namespace platform
