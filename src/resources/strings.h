// The string table.
#pragma once

namespace res {

// The text of string resource id, or nullptr when there is none.
const char* loadString(int id);

}  // namespace res
