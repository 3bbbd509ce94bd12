// The options xscreensaver-settings offers (hacks/config/flurrydale.xml)
// against the hack's own command line: every command line the controls can
// write is one the hack reads, each setting can be set either way or left to
// the saved settings, and a command line survives being read back into the
// controls the way xscreensaver-settings does it (the first control in the
// file that writes an option takes it).
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/hack_options.h"

namespace {

// One control and what each of its states writes ("" for nothing).
struct Control {
    std::string name;
    std::string numberArg;  // a number's "--option %", else empty
    std::vector<std::string> states;
};

std::string attr(const tinyxml2::XMLElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

std::string withValue(const std::string& arg, long value) {
    std::string out = arg;
    out.replace(out.find('%'), 1, std::to_string(value));
    return out;
}

// A number writes nothing at its default; the states sampled are both
// ends, the default and a value beside each end.
Control numberControl(const tinyxml2::XMLElement* e) {
    Control c{attr(e, "id"), attr(e, "arg"), {}};
    const long low = std::atol(attr(e, "low").c_str());
    const long high = std::atol(attr(e, "high").c_str());
    const long fallback = std::atol(attr(e, "default").c_str());
    EXPECT_NE(c.numberArg.find('%'), std::string::npos) << c.name;
    EXPECT_TRUE(low <= fallback && fallback <= high) << c.name;
    for (long v : {low, low + 1, fallback, high - 1, high}) {
        const std::string state = v == fallback ? "" : withValue(c.numberArg, v);
        bool known = false;
        for (const std::string& s : c.states) known = known || s == state;
        if (!known) c.states.push_back(state);
    }
    return c;
}

void collectControls(const tinyxml2::XMLElement* parent, std::vector<Control>* out) {
    for (const tinyxml2::XMLElement* e = parent->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string kind = e->Name();
        if (kind == "vgroup" || kind == "hgroup") {
            collectControls(e, out);
        } else if (kind == "number") {
            out->push_back(numberControl(e));
        } else if (kind == "boolean") {
            out->push_back({attr(e, "id"), "", {attr(e, "arg-set"), attr(e, "arg-unset")}});
        } else if (kind == "select") {
            Control c{attr(e, "id"), "", {}};
            for (const tinyxml2::XMLElement* o = e->FirstChildElement("option"); o; o = o->NextSiblingElement("option"))
                c.states.push_back(attr(o, "arg-set"));
            out->push_back(c);
        } else if (kind == "command") {
            out->push_back({"command", "", {attr(e, "arg")}});
        }
    }
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Every combination of the controls' states, each as the list of what the
// controls write, in the file's order.
void combinations(const std::vector<Control>& controls, std::size_t from, std::vector<std::string>& written,
                  std::vector<std::vector<std::string>>* out) {
    if (from == controls.size()) {
        out->push_back(written);
        return;
    }
    for (const std::string& state : controls[from].states) {
        written.push_back(state);
        combinations(controls, from + 1, written, out);
        written.pop_back();
    }
}

// What xscreensaver-settings makes of a command line written by the
// controls: each option goes to the first control that writes it (a
// number takes any value), and the controls write their new states again.
std::vector<std::string> readBack(const std::vector<Control>& controls, const std::vector<std::string>& written) {
    std::vector<std::string> states(controls.size());
    for (const std::string& option : written) {
        if (option.empty()) continue;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const std::string name = words(option)[0];
            const bool takes = c.numberArg.empty()
                                   ? std::find(c.states.begin(), c.states.end(), option) != c.states.end()
                                   : words(c.numberArg)[0] == name;
            if (takes) {
                states[i] = option;
                break;
            }
        }
    }
    return states;
}

std::string text(const std::vector<std::string>& written) {
    std::string out;
    for (const std::string& w : written)
        if (!w.empty()) out += (out.empty() ? "" : " ") + w;
    return out;
}

std::string shown(const std::optional<int32_t>& v) { return v ? std::to_string(*v) : "saved"; }

class HackConfig : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = std::string(FLURRY_SOURCE_DIR) + "/hacks/config/flurrydale.xml";
        ASSERT_EQ(doc_.LoadFile(path.c_str()), tinyxml2::XML_SUCCESS) << path;
        const tinyxml2::XMLElement* root = doc_.FirstChildElement("screensaver");
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(attr(root, "name"), "flurrydale");
        collectControls(root, &controls);
        ASSERT_GE(controls.size(), 2u);
    }
    tinyxml2::XMLDocument doc_;
    std::vector<Control> controls;
};

}  // namespace

TEST_F(HackConfig, EveryCommandLineTheControlsWriteIsReadBackAsWritten) {
    std::vector<std::vector<std::string>> all;
    std::vector<std::string> written;
    combinations(controls, 0, written, &all);
    ASSERT_GT(all.size(), 1000u);

    // What each setting can be made to be, over every command line.
    std::set<std::string> wind, change, frequency, aspect, delay, fps;
    for (const std::vector<std::string>& line : all) {
        const CommandLine parsed = parseCommandLine(words(text(line)));
        ASSERT_EQ(parsed.kind, CommandLineKind::Hack) << text(line) << ": " << parsed.error;
        ASSERT_TRUE(parsed.hack.root) << text(line);
        const RunOverrides& o = parsed.hack.overrides;
        wind.insert(shown(o.xSpeed));
        change.insert(shown(o.changeSkyDuring));
        frequency.insert(shown(o.changeFrequency));
        aspect.insert(shown(o.KeepAspect_1_6));
        delay.insert(std::to_string(parsed.hack.delayMicros));
        fps.insert(parsed.hack.showFps ? "on" : "off");
        ASSERT_EQ(text(readBack(controls, line)), text(line)) << "read back differently";
    }
    using Set = std::set<std::string>;
    // Left to the saved settings, or set here to either end and to the middle.
    for (const char* v : {"saved", "0", "1", "50", "99", "100"}) EXPECT_EQ(wind.count(v), 1u) << "wind " << v;
    EXPECT_EQ(change, (Set{"saved", "0", "1"}));
    for (const char* v : {"saved", "1", "5", "9"}) EXPECT_EQ(frequency.count(v), 1u) << "frequency " << v;
    EXPECT_EQ(aspect, (Set{"saved", "0", "1"}));
    // The slider's default is the hack's own: the frame rate it shows at
    // its default is the one the hack runs with when nothing is written.
    for (const char* v : {"0", "30000", "100000"}) EXPECT_EQ(delay.count(v), 1u) << "delay " << v;
    EXPECT_EQ(fps, (Set{"on", "off"}));
}

TEST_F(HackConfig, EachControlsStatesAreDistinctAndEachOneParsesAlone) {
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        std::set<std::string> seen;
        for (const std::string& state : c.states) {
            EXPECT_TRUE(seen.insert(state).second) << "two states write \"" << state << "\"";
            const CommandLine parsed = parseCommandLine(words("--root " + state));
            EXPECT_EQ(parsed.kind, CommandLineKind::Hack) << state << ": " << parsed.error;
        }
        EXPECT_GE(c.states.size(), c.name == "command" ? 1u : 2u);
    }
}

TEST_F(HackConfig, TheFrameRateSliderIsXscreensaversUsualOne) {
    const tinyxml2::XMLElement* delay = nullptr;
    for (const tinyxml2::XMLElement* e = doc_.FirstChildElement("screensaver")->FirstChildElement("number"); e;
         e = e->NextSiblingElement("number"))
        if (attr(e, "id") == "delay") delay = e;
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(attr(delay, "arg"), "--delay %");
    EXPECT_EQ(attr(delay, "_label"), "Frame rate");
    EXPECT_EQ(attr(delay, "_low-label"), "Low");
    EXPECT_EQ(attr(delay, "_high-label"), "High");
    EXPECT_EQ(attr(delay, "low"), "0");
    EXPECT_EQ(attr(delay, "high"), "100000");
    EXPECT_EQ(attr(delay, "default"), std::to_string(kDefaultHackDelayMicros));
    EXPECT_EQ(attr(delay, "convert"), "invert");
}
