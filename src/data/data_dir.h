// The data directory: the installation directory recorded in the registry
// (value "Dir" of Software\Quillbrook\Flurrydale, local machine first, then
// the current user), followed by "/data/". Every data file is joined to it.
#pragma once

#include <string>

// Empty until a lookup succeeds; always ends with "/" afterwards.
extern std::string DataDir;

// The path of name in the data directory: DataDir followed directly by name
// (a name starting with "/" gives the doubled separator some files have).
// Empty while no data directory is known, so that nothing is read, listed
// or written relative to the root or the current folder: the file access
// refuses an empty path. shown, when given, receives DataDir followed by
// name in every case: the text that messages about the file show.
std::string dataPath(const std::string& name, std::string* shown = nullptr);

// Looks the directory up again, showing the registry error boxes when the
// keys are missing; a failed lookup leaves DataDir as it was.
void LookUpDataDir();
