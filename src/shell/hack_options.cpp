/*
 * Turns the arguments after the program's name into a CommandLine in two passes. First
 * readOptionWords decides whether the tail reads as xscreensaver options at all. Then
 * parseCommandLine walks it again: it splits each argument into a name and a value (inline after
 * "=" or taken from the next argument), looks the name up in kOptions, and passes both to apply.
 * apply checks the value and writes it into HackOptions. The first failure stops the walk with an
 * Invalid result and a message, and a repeated option overwrites its earlier value.
 */
#include "shell/hack_options.h"

#include "platform/ascii.h"
#include "shell/frame_pacing.h"
#include "shell/screensaver_app.h"

namespace {

enum class Opt {
    Root, Window, WindowId, Geometry, Fps, Delay, Visual, Install,
    Wind, Change, NoChange, Frequency, KeepAspect, NoKeepAspect, Help,
};

struct OptionDef {
    const char* name;
    Opt opt;
    bool takesValue;
};
// Names are stored without dashes, and "help" and "h" share one action. takesValue decides whether
// a value is required and whether the next argument is consumed.
const OptionDef kOptions[] = {
    {"root", Opt::Root, false},
    {"window", Opt::Window, false},
    {"window-id", Opt::WindowId, true},
    {"geometry", Opt::Geometry, true},
    {"fps", Opt::Fps, false},
    {"delay", Opt::Delay, true},
    {"visual", Opt::Visual, true},
    {"install", Opt::Install, false},
    {"wind", Opt::Wind, true},
    {"change", Opt::Change, false},
    {"no-change", Opt::NoChange, false},
    {"frequency", Opt::Frequency, true},
    {"keep-aspect", Opt::KeepAspect, false},
    {"no-keep-aspect", Opt::NoKeepAspect, false},
    {"help", Opt::Help, false},
    {"h", Opt::Help, false},
};

// Bounds both the size and the offsets that --geometry accepts.
const int kMaxWindowSide = 16384;
// Ten seconds in microseconds, which fits in int32_t after the range check.
const int32_t kMaxDelayMicros = 10 * 1000 * 1000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A whole argument as a decimal number within [low, high]: digits only
// (a leading minus where low allows it), nothing before or after.
bool readNumber(const std::string& text, int64_t low, int64_t high, int64_t* out) {
    std::size_t i = 0;
    bool negative = false;
    if (!text.empty() && text[0] == '-') {
        negative = true;
        i = 1;
    }
    // Rejects an empty text or a lone "-". The 12-digit cap keeps value at most 999999999999, so
    // value * 10 cannot overflow int64_t before the range check.
    if (i == text.size() || text.size() - i > 12) return false;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    // A negative value below low fails here. For example, "-5" against low 0 is read as -5 and
    // rejected. "-0" reads as 0 and passes.
    if (value < low || value > high) return false;
    *out = value;
    return true;
}

// "WxH" or "WxH+X+Y".
bool readGeometry(const std::string& text, HackOptions* options) {
    // For "800x600+10+20", cross is 3 and plus is 7, so w is "800" and h is "600". second is 10,
    // giving x "10" and y "20".
    std::size_t cross = text.find_first_of("xX");
    if (cross == std::string::npos) return false;
    // '+' is searched for only after the cross, so a '+' inside the width part makes readNumber
    // fail instead of being read as a position.
    std::size_t plus = text.find('+', cross);
    std::string w = text.substr(0, cross);
    std::string h = text.substr(cross + 1, plus == std::string::npos ? std::string::npos : plus - cross - 1);
    int64_t width = 0, height = 0;
    if (!readNumber(w, 1, kMaxWindowSide, &width) || !readNumber(h, 1, kMaxWindowSide, &height)) return false;
    int64_t x = 0, y = 0;
    if (plus != std::string::npos) {
        std::size_t second = text.find('+', plus + 1);
        // A single "+X" without "+Y" is rejected.
        if (second == std::string::npos) return false;
        if (!readNumber(text.substr(plus + 1, second - plus - 1), 0, kMaxWindowSide, &x) ||
            !readNumber(text.substr(second + 1), 0, kMaxWindowSide, &y))
            return false;
    }
    // Fields are written only after every part has been read, so a bad geometry leaves the earlier
    // values untouched.
    options->width = static_cast<int>(width);
    options->height = static_cast<int>(height);
    // Clearing this when there is no '+' means a later --geometry without a position drops an
    // earlier one.
    options->hasPosition = plus != std::string::npos;
    options->x = static_cast<int>(x);
    options->y = static_cast<int>(y);
    return true;
}

const OptionDef* findOption(const std::string& name) {
    for (const OptionDef& def : kOptions)
        if (name == def.name) return &def;
    return nullptr;
}

// The option an argument names: one dash or two, then a known name, then
// "=" and a value or nothing. Null for anything else.
const OptionDef* optionNamedBy(const std::string& arg) {
    std::size_t dashes = 0;
    while (dashes < arg.size() && dashes < 2 && arg[dashes] == '-') ++dashes;
    if (dashes == 0) return nullptr;
    std::string name = arg.substr(dashes);
    const std::size_t equals = name.find('=');
    // The value after "=" is ignored here; only the name decides the option.
    if (equals != std::string::npos) name.resize(equals);
    return findOption(name);
}

// How the arguments read as xscreensaver options: whether each of them is
// an option or the value that follows one, and whether any is an option.
struct OptionWords {
    // all starts true, so an empty argument list gives all true but any false, which
    // parseCommandLine treats as classic.
    bool all = true;
    bool any = false;
};
OptionWords readOptionWords(const std::vector<std::string>& args) {
    OptionWords words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const OptionDef* def = optionNamedBy(args[i]);
        if (!def) {
            words.all = false;
            continue;
        }
        words.any = true;
        // The next argument is skipped as the value even when it looks like an option: in "--delay
        // --root", --root is counted as the delay. When the option is last, i steps past the end
        // and the loop stops.
        if (def->takesValue && args[i].find('=') == std::string::npos) ++i;  // its value, whatever it is
    }
    return words;
}

std::string joinedTail(const std::vector<std::string>& args) {
    std::string tail;
    // Joins the arguments with single spaces so that holdsRunModeSwitch can search one string.
    for (const std::string& arg : args) tail += (tail.empty() ? "" : " ") + arg;
    return tail;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Applies one option with its value; an empty result means it was fine.
std::string apply(const OptionDef& def, const std::string& arg, const std::string& value, HackOptions* o,
                  CommandLineKind* kind) {
    int64_t n = 0;
    switch (def.opt) {
        case Opt::Root: o->root = true; break;
        case Opt::Window: o->ownWindow = true; break;
        case Opt::WindowId:
            // Messages name the option as the user wrote it, without any "=value", and quote the
            // rejected value.
            if (!parseWindowId(value, &o->windowId)) return arg + " needs a window id (0x... or decimal), not " + quoted(value);
            o->hasWindowId = true;
            break;
        case Opt::Geometry:
            if (!readGeometry(value, o)) return arg + " needs a size WIDTHxHEIGHT (optionally +X+Y), not " + quoted(value);
            break;
        case Opt::Fps: o->showFps = true; break;
        case Opt::Delay:
            if (!readNumber(value, 0, kMaxDelayMicros, &n)) return arg + " needs microseconds from 0 to 10000000, not " + quoted(value);
            o->delayMicros = static_cast<int32_t>(n);
            break;
        case Opt::Visual:
        case Opt::Install:
            break;  // the window we are given already has its visual and colour map
        case Opt::Wind:
            if (!readNumber(value, 0, 100, &n)) return arg + " needs a number from 0 to 100, not " + quoted(value);
            o->overrides.xSpeed = static_cast<int32_t>(n);
            break;
        // Both switches write the same field, so the last of --change and --no-change wins.
        case Opt::Change: o->overrides.changeSkyDuring = 1; break;
        case Opt::NoChange: o->overrides.changeSkyDuring = 0; break;
        case Opt::Frequency:
            if (!readNumber(value, 1, 9, &n)) return arg + " needs a number from 1 to 9, not " + quoted(value);
            o->overrides.changeFrequency = static_cast<int32_t>(n);
            break;
        case Opt::KeepAspect: o->overrides.KeepAspect_1_6 = 1; break;
        case Opt::NoKeepAspect: o->overrides.KeepAspect_1_6 = 0; break;
        // Help does not stop the walk. It is passed back through kind, and a later bad option
        // still makes the result Invalid.
        case Opt::Help: *kind = CommandLineKind::Help; break;
    }
    return std::string();
}

}  // namespace

bool parseWindowId(const std::string& text, uintptr_t* out) {
    // "0x" alone (size 2) is not taken as hex, and then fails as decimal on the 'x'.
    const bool hex = text.size() > 2 && text[0] == '0' && platform::asciiLower(text[1]) == 'x';
    const std::size_t start = hex ? 2 : 0;
    // At most 8 hex or 10 decimal digits keeps value below 2^34, so uint64_t cannot overflow.
    // "4294967296" passes this length check but is rejected by the range check below.
    if (text.size() == start || text.size() - start > (hex ? 8u : 10u)) return false;
    uint64_t value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        const char c = platform::asciiLower(text[i]);
        int digit;
        if (isDigit(c))
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else
            return false;
        value = value * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    }
    // X window ids are 32-bit; 0 is no window.
    if (value == 0 || value > 0xFFFFFFFFu) return false;
    *out = static_cast<uintptr_t>(value);
    return true;
}

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine result;
    // Options and their values alone make an xscreensaver command line.
    // Otherwise the screen saver switches rule, found anywhere in the tail;
    // only a tail without any of them that names an option is taken for a
    // mistyped xscreensaver command line, so that the mistake is reported
    // instead of a dialog opening under the screen locker.
    const OptionWords words = readOptionWords(args);
    // With no option word, the result stays Classic with default HackOptions.
    if (!words.any) return result;
    // A mixed tail that holds a run-mode switch stays Classic. A mixed tail without one falls
    // through and is reported as Invalid.
    if (!words.all && holdsRunModeSwitch(joinedTail(args))) return result;

    result.kind = CommandLineKind::Hack;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::size_t dashes = 0;
        while (dashes < arg.size() && dashes < 2 && arg[dashes] == '-') ++dashes;
        std::string name = arg.substr(dashes);
        std::string value;
        const std::size_t equals = name.find('=');
        const bool inlineValue = equals != std::string::npos;
        if (inlineValue) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        // An argument without dashes is never looked up, so a stray word gives "unexpected
        // argument".
        const OptionDef* def = dashes > 0 ? findOption(name) : nullptr;
        if (!def) {
            result.kind = CommandLineKind::Invalid;
            result.error = dashes > 0 ? "unknown option " + quoted(arg) : "unexpected argument " + quoted(arg);
            return result;
        }
        // For "--delay=5", shown is "--delay". Without "=", shown is the whole argument.
        const std::string shown = arg.substr(0, inlineValue ? dashes + name.size() : std::string::npos);
        if (def->takesValue && !inlineValue) {
            if (i + 1 >= args.size()) {
                result.kind = CommandLineKind::Invalid;
                result.error = shown + " needs a value";
                return result;
            }
            // The next argument is taken verbatim as the value, even if it starts with dashes,
            // matching how readOptionWords skipped it.
            value = args[++i];
        } else if (!def->takesValue && inlineValue) {
            result.kind = CommandLineKind::Invalid;
            result.error = shown + " takes no value";
            return result;
        }
        // apply gets a copy so that it can report Help. Only Help is copied back, so result.kind
        // stays Hack otherwise.
        CommandLineKind kind = result.kind;
        const std::string error = apply(*def, shown, value, &result.hack, &kind);
        if (!error.empty()) {
            result.kind = CommandLineKind::Invalid;
            result.error = error;
            return result;
        }
        if (kind == CommandLineKind::Help) result.kind = kind;
    }
    return result;
}

std::string usageText(const std::string& program) {
    return "usage: " + program + " [/s | /c | /p HANDLE | /a | /testpreview]\n"
           "       " + program + " [OPTION]...\n"
           "As an xscreensaver hack (options with one dash or two):\n"
           "  --root                   draw into the window XSCREENSAVER_WINDOW names,\n"
           "                           else onto the desktop\n"
           "  --window-id ID           draw into window ID (0x... or decimal); wins over --root\n"
           "  --window                 draw into a window of its own (the default when\n"
           "                           XSCREENSAVER_WINDOW is not set)\n"
           "  --geometry WxH[+X+Y]     the size and place of that window (640x400)\n"
           "  --fps                    show the frame rate in a corner\n"
           "  --delay USECS            the least time between frames (30000); the snow\n"
           "                           keeps its speed at any frame rate\n"
           "  --visual VISUAL, --install\n"
           "                           accepted and ignored\n"
           "Settings for this run only (nothing is saved):\n"
           "  --wind N                 the wind, 0 to 100 (50 is calm)\n"
           "  --change, --no-change    whether the picture changes\n"
           "  --frequency N            how long each scene is shown, 1 (often) to 9 (rare)\n"
           "  --keep-aspect, --no-keep-aspect\n"
           "                           whether the picture keeps a 1:1.6 ratio\n"
           "  --help                   show this text\n"
           "An option given twice counts as given last.\n";
}

HackTarget chooseHackTarget(const HackOptions& options, const char* environment, uintptr_t rootWindow) {
    HackTarget target;
    // Checked first, so --window-id wins over --root and --window in any order.
    if (options.hasWindowId) {
        target.given = true;
        target.window = options.windowId;
    } else if (options.root || (!options.ownWindow && environment && *environment)) {
        target.given = true;
        if (environment && *environment) {
            target.fromEnvironment = true;
            // On a failed parse, given stays true with window 0 and the error set, so the caller
            // must check error.
            if (!parseWindowId(environment, &target.window))
                target.error = std::string("XSCREENSAVER_WINDOW names no window: ") + quoted(environment);
        } else {
            target.window = rootWindow;
        }
    }
    return target;
}

int32_t hackFrameGapMillis(int32_t delayMicros) {
    // Rounds up to whole milliseconds: 30000 gives 30, 10500 gives 11, and 0 gives 0. The result
    // is then raised to at least kFrameGapMillis.
    const int32_t asked = delayMicros / 1000 + (delayMicros % 1000 != 0 ? 1 : 0);
    return asked > kFrameGapMillis ? asked : kFrameGapMillis;
}
