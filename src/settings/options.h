// The user's settings and two bookkeeping values, kept in options.xml in the
// data directory. One process-wide record, g_options; every part of the
// program reads its fields directly, the dialog pages write them. g_options
// is the run's record: the stored settings with those given for this run
// only over them.
#pragma once

#include <cstdint>

struct Options {
    int32_t SoundsEnabled = 0;
    int32_t KeepAspect_1_6 = 0;
    int32_t DoNotUseAccumBuffer = 0;
    int32_t SleepEnabled = 1;
    int32_t IgnoreMouseMove = 0;
    int32_t RunCount = 0;
    int32_t Day = 0;
    int32_t Month = 0;
    int32_t xSpeed = 50;
    int32_t zSpeed = 50;
    int32_t changeSkyAtStartUp = 1;
    int32_t changeSkyDuring = 1;
    int32_t changeFrequency = 5;

    // Reads DataDir + "/" + fileName into this record as the file holds it;
    // every caller passes "options.xml".
    void load(const char* fileName);
    // Writes this record to DataDir + "/" + fileName, replacing the file.
    void save(const char* fileName) const;
};

// The settings of this run: what the user has stored, with the settings
// given for this run only (settings/run_overrides.h) laid over them.
struct RunOptions : Options {
    using Options::operator=;

    // Reads the file as Options::load does; the run's settings then go over
    // what it holds.
    void load(const char* fileName);
    // Writes the user's stored values in place of the run's own settings.
    void save(const char* fileName) const;
};

extern RunOptions g_options;

// Reads DataDir + "/" + fileName into record as the file holds it, the way
// Options::load does, but shows no box: false (every field kept) when the
// file cannot be read.
bool readOptionsQuietly(Options& record, const char* fileName);
