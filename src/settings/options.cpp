#include "settings/options.h"

#include <tinyxml2.h>

#include <string>

#include "data/data_dir.h"
#include "data/int_text.h"
#include "data/xml_file.h"
#include "platform/files.h"

// Constant-initialised (the record has only constant member initialisers),
// so it holds its initial values before any static constructor runs.
RunOptions g_options;

namespace {

struct Field {
    const char* element;
    const char* attribute;
    int32_t Options::*member;
    int32_t absentDefault;  // stored when the element has no such attribute
};

// In the order the file holds them. The last two share the Date element.
const Field kFields[] = {
    {"KeepAspect_1_6", "v", &Options::KeepAspect_1_6, 0},
    {"SoundsEnabled", "v", &Options::SoundsEnabled, 0},
    {"DoNotUseAccumBuffer", "v", &Options::DoNotUseAccumBuffer, 0},
    {"SleepEnabled", "v", &Options::SleepEnabled, 1},
    {"IgnoreMouseMove", "v", &Options::IgnoreMouseMove, 1},
    {"RunCount", "v", &Options::RunCount, 0},
    {"xSpeed", "v", &Options::xSpeed, 0},
    {"zSpeed", "v", &Options::zSpeed, 0},
    {"changeSkyAtStartUp", "v", &Options::changeSkyAtStartUp, 0},
    {"changeSkyDuring", "v", &Options::changeSkyDuring, 0},
    {"changeFrequency", "v", &Options::changeFrequency, 0},
    {"Date", "Day", &Options::Day, 0},
    {"Date", "Month", &Options::Month, 0},
};

// DataDir, a separator and the file name; empty when there is no data
// directory or the result is longer than a data file's path may be.
std::string settingsPath(const char* fileName, std::string* shown) {
    std::string joined;
    const std::string path = dataPath(std::string("/") + (fileName ? fileName : ""), &joined);
    if (shown) *shown = joined;
    return joined.size() > catalogue::kMaxXmlPathChars ? std::string() : path;
}

// Reads the file into record; on failure every field keeps its value and,
// when report is set, the file's box is shown.
bool readInto(Options& record, const char* fileName, bool report) {
    std::string shown;
    const std::string path = settingsPath(fileName, &shown);
    tinyxml2::XMLDocument doc;
    if (path.empty() || !catalogue::loadXmlFile(path, doc)) {
        if (report) catalogue::reportUnreadableFile(shown);
        return false;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    if (!root) return true;
    for (const Field& f : kFields) {
        const tinyxml2::XMLElement* element = root->FirstChildElement(f.element);
        if (!element) continue;
        const char* value = element->Attribute(f.attribute);
        if (!value)
            record.*f.member = f.absentDefault;
        else
            readDecimalInt(value, &(record.*f.member));  // unreadable text keeps the field
    }
    return true;
}

}  // namespace

void Options::load(const char* fileName) { readInto(*this, fileName, true); }

bool readOptionsQuietly(Options& record, const char* fileName) { return readInto(record, fileName, false); }

void Options::save(const char* fileName) const {
    // Without a data directory there is nowhere to keep the settings; like
    // any other failed save this is not reported.
    const std::string path = settingsPath(fileName, nullptr);
    if (path.empty()) return;
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\""));
    tinyxml2::XMLElement* root = doc.NewElement("OPTIONS");
    doc.InsertEndChild(root);
    tinyxml2::XMLElement* element = nullptr;
    for (const Field& f : kFields) {
        if (!element || std::string(element->Name()) != f.element) {
            element = doc.NewElement(f.element);
            root->InsertEndChild(element);
        }
        element->SetAttribute(f.attribute, static_cast<int>(this->*f.member));
    }
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    platform::writeFileAtomically(path, std::string(printer.CStr()));
}
