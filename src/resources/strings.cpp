/*
 * Maps string resource ids to fixed text, nullptr for any other id.
 */
#include "resources/strings.h"

#include "resources/resource_ids.h"

namespace res {

const char* loadString(int id) {
    switch (id) {
        case IDS_SAVER_NAME: return "Flurrydale";
        default: return nullptr;
    }
}

}  // namespace res
