#pragma once
// File access for data made on Windows: `\` separators become `/`, and each
// path component is matched case-insensitively when the exact name is
// missing (several matches: the first in byte order, so the pick is stable).
// Replacing writes go through a temporary file renamed over the old one, so
// no failure leaves a short or empty file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The path to use on disk for `path`: the existing file or folder when one
// matches, else the path with its existing leading folders resolved (so a new
// file is created beside them).
std::string ResolvePath(const std::string& path);
// True for an existing regular file (not a folder).
bool FileExists(const std::string& path);
// True when nothing at all stands at `path` (not even a link, a folder or a
// FIFO): a read that failed there found no file, rather than one it cannot
// read.
bool PathIsAbsent(const std::string& path);
// Names a file the program could not use on standard error:
// "<path written with '/'>: warning: <what>".
void WarnAboutFile(const std::string& path, const std::string& what);
// The same for what stays true of a file however often it is used (missing,
// unreadable, not writable): said once a run for each path and text, so a
// file both fighters or every match use is named once.
void WarnAboutFileOnce(const std::string& path, const std::string& what);
// A new run: every file may be named again.
void ForgetFileWarnings();
// True when `path` cannot be reached because of a folder on the way to it (no
// search permission, a looping link): every file in that folder fails alike.
bool FolderOfPathIsUnreachable(const std::string& path);
// Opens `path` (resolved) with `flags` when it is a regular file; O_NONBLOCK
// keeps a FIFO from hanging the open. Otherwise -1, and `why` says why in
// the words every line uses: the system's reason ("Permission denied",
// "Is a directory" for a folder), or "not a regular file".
int OpenRegularFile(const std::string& path, int flags, std::string* why, int mode = 0666);
inline constexpr size_t kLargestFileRead = size_t{256} << 20;
// Reads the whole regular file; false when it cannot be opened or read, and
// `why` (when given) says why, as OpenRegularFile does. `maxBytes` guards
// against absurd files.
bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out,
                   size_t maxBytes = kLargestFileRead, std::string* why = nullptr);
// Writes `size` bytes to a temporary file beside `path`, flushes it and
// renames it over `path` (keeping an existing file's real name and mode, with
// read and write for its owner added).
// On failure the temporary is removed, the old file stays as it was, and
// `why` (when given) gets the system's reason.
bool WriteFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                     std::string* why = nullptr);


// Creates the folder and any missing parents; true when it exists after.
bool MakeDirectories(const std::string& path);

// Every replacing write goes through a temporary file beside its target named
// "." + the target's name + ".tmp" + six random characters. Creates one for
// the (resolved) `target` and returns its descriptor (mode 0600), or -1;
// `*temporary` gets its path. The descriptor holds a lock on the file for as
// long as it is open, which tells a sweep that the write is still running.
int CreateTemporaryBeside(const std::string& target, std::string* temporary);
// True for a file name of that form.
bool IsTemporaryName(const std::string& name);
// Removes the temporaries in `folder` of the files named in `targets`
// (matched ignoring case, as ResolvePath matches names): what a write killed
// before its rename leaves behind. A temporary whose write is still running
// in some process (its lock is held) stays, and so does anything that is not
// a regular file. Never waits. Returns how many went.
int RemoveStaleTemporariesOf(const std::string& folder, const std::vector<std::string>& targets);
// The names of the folders in `folder` (links to folders too), in byte order.
std::vector<std::string> SubfolderNames(const std::string& folder);
// The last steps of a replacing write, for writers that produce their data
// over time (WriteFileAtomic uses them too), both while the temporary's
// descriptor is still open, so that its lock covers the file until it has
// its real name. First: gives it the mode of the file it replaces (or the
// usual one), always with its owner's read and write, and makes its data
// durable.
bool SyncReplacement(int fd, const std::string& target);
// Then: renames the temporary over the target; on failure the temporary is
// removed and the target stays as it was. The descriptor is closed after.
bool PutReplacementInPlace(const std::string& temporary, const std::string& target);
