/*
 * Fills one list entry's SceneInfo, which Scenario::load requests for each scene, from the Title,
 * Author, Url and Description attributes of the Info element in that folder's scene.xml in the
 * data directory.
 */
#include <tinyxml2.h>

#include "catalogue/scenario.h"
#include "data/data_dir.h"
#include "data/xml_file.h"

void Scenario::readSceneInfo(const char* folderName, SceneInfo& info) {
    // The reset comes first, so every early return below leaves all four texts empty; only an
    // over-long path or an unloadable file is reported.
    info = SceneInfo();
    // A list entry without a folder name has no scene to describe.
    if (!folderName || !*folderName) return;
    std::string shown;
    const std::string path = dataPath(std::string(folderName) + "/scene.xml", &shown);
    tinyxml2::XMLDocument doc;
    if (shown.size() > catalogue::kMaxXmlPathChars || !catalogue::loadXmlFile(path, doc)) {
        catalogue::reportUnreadableFile(shown);
        return;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement();
    const tinyxml2::XMLElement* e = root ? root->FirstChildElement("Info") : nullptr;
    if (!e) return;
    auto text = [e](const char* name) {
        const char* v = e->Attribute(name);
        return std::string(v ? v : "");
    };
    info.title = text("Title");
    info.author = text("Author");
    info.url = text("Url");
    info.description = text("Description");
}
