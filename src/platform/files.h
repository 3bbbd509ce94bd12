// File access for the data directory. Every data file the saver reads or
// writes goes through here, so that size limits, atomic replacement, the
// per-user store of a read-only installation and the refusal of anything
// but regular files are handled in one place.
//
// Every reader here opens through openRegularFile: a FIFO, socket, device or
// folder (or a link to one) where a file is expected is refused at once,
// exactly like a file that cannot be opened, instead of blocking the
// program in open() or read(). An empty path names no file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace platform {

enum class ReadResult { Ok, CannotOpen, TooLarge };

// Opens path (the user's copy when there is one) for reading without ever
// blocking; returns the descriptor, in blocking mode, or -1 when the path
// is empty, cannot be opened or is not a regular file after following links.
int openRegularFile(const std::string& path);

// Reads the whole file as bytes into out. Files larger than maxBytes are
// refused without reading them.
ReadResult readWholeFile(const std::string& path, std::string& out, std::size_t maxBytes);

// Replaces the file with data: written to a temporary file in the same
// folder, flushed to disk and renamed over the old one, so that a crash or a
// full disk leaves either the old or the new content, never a mixture.
// Temporary files that killed saves of the same file left behind more than
// a minute ago are removed first. An empty path is refused.
bool writeFileAtomically(const std::string& path, const std::string& data);

// Opens a file for reading raw bytes (the picture readers use stdio); null
// where openRegularFile refuses.
std::FILE* openForReading(const std::string& path);

// True when the file is a regular file that can be opened for reading.
bool fileReadable(const std::string& path);

}  // namespace platform
