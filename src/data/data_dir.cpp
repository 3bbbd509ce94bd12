#include "data/data_dir.h"

// Initialised before every ordinary static object: the application object,
// constructed during static initialisation in another file, looks the data
// directory up in its constructor.
std::string DataDir __attribute__((init_priority(101)));

std::string dataPath(const std::string& name, std::string* shown) {
    if (shown) *shown = DataDir + name;
    return DataDir.empty() ? std::string() : DataDir + name;
}
