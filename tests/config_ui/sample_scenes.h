// The three scenes the dialog tests open the dialog on, whatever toolkit
// they drive: folder, title and author (with a character XML must escape).
#pragma once

#include <string>

struct SampleScene {
    const char* folder;
    const char* title;
    const char* author;
};

inline const SampleScene kSampleScenes[] = {
    {"Alpine", "Alpine Night", "Ann"}, {"Birches", "Birch Wood", "Bo & Co"}, {"Coast", "Frozen Coast", "Cy"}};

// Its scene.xml: an Info element with a description made of the title.
inline std::string sampleSceneXml(const SampleScene& s) {
    return std::string("<SCENE><Info Title=\"") + s.title + "\" Author=\"" + s.author + "\" Description=\"About " +
           s.title + "\"/></SCENE>";
}
