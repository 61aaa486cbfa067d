/*
 * Maps ids to files below the persistent data folder and reads, replaces and deletes them there. A
 * factory escapes the name, resolves links, checks that the result is still inside its root and
 * sweeps leftovers; later methods then use the stored path without checking it again. File system
 * failures come back as a return value, in most cases with a log line. Objects hold two paths and
 * no open file, while the write counter and the set of swept folders are shared by the whole
 * process.
 */
#include "engine/CacheFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"

namespace Engine {

namespace {

namespace fs = std::filesystem;

// A shortened name takes at most 180 + 2 + 16 = 198 bytes. The limit of 200 also leaves room for
// the temporary's prefix, pid and serial within the 255 bytes many file systems allow.
constexpr size_t kMaxSafeNameBytes = 200;
constexpr size_t kHashedPrefixBytes = 180;
constexpr char kHex[] = "0123456789ABCDEF";

void LogError(const std::string& message) { Log::Write(LogLevel::Error, "CacheFile: " + message); }

bool IsKept(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.';
}

// Lower-case digits give -1, since SafeName writes only upper-case ones.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// FNV-1a, with the multiplication wrapping at 64 bits. The result becomes part of file names on
// disk, so a changed constant would lose the files of long ids.
uint64_t Fnv1a64(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    hash ^= c;
    hash *= 0x100000001b3ull;
  }
  return hash;
}

// Lexical containment of two normalised absolute paths, component by component.
bool IsInside(const fs::path& path, const fs::path& root) {
  // Comparing whole components keeps "/data/app2" outside "/data/app", which a plain prefix test
  // would accept. Equal paths count as inside, so callers that need a file below the root test for
  // equality themselves.
  auto p = path.begin();
  for (auto r = root.begin(); r != root.end(); ++r, ++p) {
    if (r->empty() && std::next(r) == root.end()) break;  // trailing separator of the root
    if (p == path.end() || *p != *r) return false;
  }
  return true;
}

// Absolute, with "..", "." and existing symlinks resolved, so a link cannot lead outside.
std::optional<fs::path> Resolve(const fs::path& path) {
  std::error_code ec;
  // The weak form accepts a path whose last parts do not exist yet, as with a cache file before
  // its first write.
  fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) return std::nullopt;
  return resolved.lexically_normal();
}

// The root is resolved like the paths checked against it; with a link left in it, IsInside would
// find no match.
std::optional<fs::path> DataRoot() {
  const fs::path folder = Application::PersistentDataPath();
  if (folder.empty()) return std::nullopt;
  return Resolve(folder);
}

// A write may take only part of the data: if 4 of 10 bytes go out, the next round starts at byte 4
// with 6 left. On failure errno is left for the caller's message.
bool WriteAll(int fd, std::string_view content) {
  const char* data = content.data();
  size_t left = content.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// The rename changes the folder, not the file, so the folder is synced too. This is best effort:
// the new content is already in place.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

constexpr std::string_view kTempPrefix = ".~";

// For "a.json", pid 42 and serial 7 this gives ".~a.json.42.7". The pid separates processes, the
// serial separates writes within one.
std::string TempName(const fs::path& target, uint64_t serial) {
  return std::string(kTempPrefix) + target.filename().string() + "." + std::to_string(::getpid()) + "." +
         std::to_string(serial);
}

// The writer's pid in a temporary's name ".~<file>.<pid>.<serial>"; 0 when it has none.
pid_t WriterOf(const std::string& name) {
  // Parsed from the right, because the file name may hold dots itself: in ".~a.json.42.7" the last
  // two dots enclose "42".
  const size_t serialDot = name.rfind('.');
  if (serialDot == std::string::npos || serialDot == 0) return 0;
  const size_t pidDot = name.rfind('.', serialDot - 1);
  if (pidDot == std::string::npos) return 0;
  const std::string digits = name.substr(pidDot + 1, serialDot - pidDot - 1);
  // Nine digits at most keep the number within the range of stol and a 32-bit pid.
  if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return static_cast<pid_t>(std::stol(digits));
}

// Taken from the file clock so that it compares directly with a file's last write time.
const fs::file_time_type kProcessStart = fs::file_time_type::clock::now();

// A temporary is left by a write that never finished when its writer is gone: another
// process that no longer runs, or this pid before this process started (a pid reused after
// a restart). A live writer's temporary is left alone.
bool IsStale(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename().string();
  const pid_t writer = WriterOf(name);
  if (writer <= 0) return true;
  std::error_code ec;
  if (writer == ::getpid()) {
    // If the time cannot be read, the file is kept.
    const auto written = entry.last_write_time(ec);
    return !ec && written < kProcessStart;
  }
  // Signal 0 sends nothing and only probes the pid. Another error such as EPERM means the process
  // exists, so ESRCH alone counts as gone.
  return ::kill(writer, 0) != 0 && errno == ESRCH;
}

// Once per folder and process, the first time a cache file in it is named.
void SweepStaleTemporaries(const fs::path& folder) {
  static std::mutex mutex;
  static std::set<fs::path> swept;
  std::lock_guard lock(mutex);
  // The folder is marked before the scan, and the lock is held throughout, so a second thread
  // waits for the sweep instead of repeating it.
  if (!swept.insert(folder).second) return;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.compare(0, kTempPrefix.size(), kTempPrefix) != 0 || !it->is_regular_file(ec) || !IsStale(*it)) continue;
    // A separate error code, as the loop condition reads ec and one failed removal must not end
    // the sweep.
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) {
      LogError("removed '" + it->path().string() + "', left by a write that did not finish");
    }
  }
}

}  // namespace

// "a/b" becomes "a%2Fb" and "../x" becomes "%2E.%2Fx". A '%' is escaped as well ("%25"), so each
// '%' in an uncut result starts an escape.
std::string CacheFile::SafeName(std::string_view id) {
  std::string safe;
  safe.reserve(id.size());
  for (size_t i = 0; i < id.size(); ++i) {
    const auto c = static_cast<unsigned char>(id[i]);
    if (IsKept(c) && !(i == 0 && c == '.')) {
      safe.push_back(static_cast<char>(c));
    } else {
      safe.push_back('%');
      safe.push_back(kHex[c >> 4]);
      safe.push_back(kHex[c & 0xF]);
    }
  }
  if (safe.size() <= kMaxSafeNameBytes) return safe;
  // An escape starting at byte 179 moves the cut to 179 and one at 178 moves it to 178; one at 177
  // ends exactly at 180 and stays whole.
  size_t cut = kHashedPrefixBytes;
  // Never cut inside an escape.
  if (safe[cut - 1] == '%') cut -= 1;
  else if (safe[cut - 2] == '%') cut -= 2;
  safe.resize(cut);
  // Hashing the id rather than the cut text tells apart long ids that share their beginning. Since
  // '~' is no hex digit, IdFromSafeName rejects the marker.
  const uint64_t hash = Fnv1a64(id);
  safe += "%~";
  for (int shift = 60; shift >= 0; shift -= 4) safe.push_back(kHex[(hash >> shift) & 0xF]);
  return safe;
}

// Decodes first, then encodes the result again to check the spelling: "%41" decodes to "A", whose
// safe name is "A", so it is refused.
std::optional<std::string> CacheFile::IdFromSafeName(std::string_view safeName) {
  std::string id;
  id.reserve(safeName.size());
  for (size_t i = 0; i < safeName.size(); ++i) {
    if (safeName[i] != '%') {
      id.push_back(safeName[i]);
      continue;
    }
    if (i + 2 >= safeName.size()) return std::nullopt;
    const int high = HexValue(safeName[i + 1]);
    const int low = HexValue(safeName[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    id.push_back(static_cast<char>(high * 16 + low));
    i += 2;
  }
  // Only the canonical spelling decodes, so a name maps to exactly one id and back.
  if (SafeName(id) != safeName) return std::nullopt;
  return id;
}

std::optional<CacheFile> CacheFile::ForName(std::string_view name) {
  if (name.empty()) return std::nullopt;
  const auto root = DataRoot();
  if (!root) {
    LogError("no persistent data folder for cache file '" + SafeName(name) + "'");
    return std::nullopt;
  }
  // A '/' is escaped here rather than splitting the name. What the check below can still catch is
  // an existing link of this name that leads elsewhere or back to the folder.
  const auto path = Resolve(*root / SafeName(name));
  if (!path || !IsInside(*path, *root) || *path == *root) {
    LogError("refused cache file '" + SafeName(name) + "': it resolves outside '" + root->string() + "'");
    return std::nullopt;
  }
  SweepStaleTemporaries(path->parent_path());
  return CacheFile(*root, *path);
}

std::optional<CacheFile> CacheFile::At(const std::filesystem::path& folder, std::string_view relativePath) {
  const auto dataRoot = DataRoot();
  const auto root = Resolve(folder);
  if (!dataRoot || !root || !IsInside(*root, *dataRoot)) {
    LogError("refused cache folder '" + folder.string() + "': it is not inside the persistent data folder");
    return std::nullopt;
  }
  fs::path path = *root;
  bool hasPart = false;
  size_t start = 0;
  // For "img//7" the parts are "img", an empty one that is skipped, and "7"; start then becomes 7,
  // past the size of 6, and the loop ends.
  while (start <= relativePath.size()) {
    size_t end = relativePath.find('/', start);
    if (end == std::string_view::npos) end = relativePath.size();
    const std::string_view part = relativePath.substr(start, end - start);
    if (!part.empty()) {
      path /= SafeName(part);
      hasPart = true;
    }
    start = end + 1;
  }
  if (!hasPart) return std::nullopt;
  const auto resolved = Resolve(path);
  // Checked against the given folder, not just the data root, so a link cannot lead into a
  // neighbouring cache folder.
  if (!resolved || !IsInside(*resolved, *root) || *resolved == *root) {
    LogError("refused cache file '" + path.string() + "': it resolves outside '" + root->string() + "'");
    return std::nullopt;
  }
  SweepStaleTemporaries(resolved->parent_path());
  return CacheFile(*root, *resolved);
}

bool CacheFile::Exists() const {
  std::error_code ec;
  return fs::is_regular_file(path_, ec);
}

std::optional<std::string> CacheFile::Read() const {
  std::error_code ec;
  const auto status = fs::status(path_, ec);
  // A missing file is an ordinary cache miss and is not logged.
  if (status.type() == fs::file_type::not_found) return std::nullopt;
  if (status.type() != fs::file_type::regular) {
    // A folder opens as a stream here, and reading it throws.
    LogError("'" + path_.string() + "' is not a regular file");
    return std::nullopt;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in) {
    // The file may have vanished since the status check, which is again a silent miss.
    if (Exists()) LogError("cannot open '" + path_.string() + "' for reading");
    return std::nullopt;
  }
  try {
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.bad()) return content;
    LogError("reading '" + path_.string() + "' failed");
  } catch (const std::exception& e) {  // the stream buffer throws on a read error
    LogError("reading '" + path_.string() + "' failed: " + e.what());
  }
  return std::nullopt;
}

bool CacheFile::Write(std::string_view content) const {
  static std::atomic<uint64_t> counter{0};
  const fs::path folder = path_.parent_path();
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    LogError("cannot create folder '" + folder.string() + "': " + ec.message());
    return false;
  }
  // A leading '.' never starts a safe name, so the temporary cannot collide with a cache file.
  const fs::path temp = folder / TempName(path_, counter.fetch_add(1));
  // O_EXCL makes the call fail if the name already exists, so no other file is overwritten.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError("cannot create '" + temp.string() + "': " + std::strerror(errno));
    return false;
  }
  // The data is synced before the rename; otherwise a power loss could leave the final name on a
  // file whose content never reached the disk.
  const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
  // Saved because close may overwrite errno. The descriptor is closed even after a failed write.
  const int writeErrno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    LogError("writing '" + temp.string() + "' failed: " + std::strerror(written ? errno : writeErrno));
    fs::remove(temp, ec);
    return false;
  }
  // Both names are in one folder, so readers see either the old file or the complete new one.
  fs::rename(temp, path_, ec);
  if (ec) {
    LogError("cannot replace '" + path_.string() + "': " + ec.message());
    fs::remove(temp, ec);
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool CacheFile::Delete() const {
  std::error_code ec;
  fs::remove(path_, ec);
  if (ec) {
    LogError("cannot delete '" + path_.string() + "': " + ec.message());
    return false;
  }
  return true;
}

// The result of Delete is not needed, as it logs its own failure.
void CacheFile::Discard(std::string_view reason) const {
  Log::Write(LogLevel::Error, reason);
  Delete();
}

// The reason is logged even when deletion is refused. A link is followed first, so its target is
// what gets checked and deleted.
void CacheFile::Discard(const std::filesystem::path& path, std::string_view reason) {
  const auto root = DataRoot();
  const auto resolved = Resolve(path);
  if (!root || !resolved || !IsInside(*resolved, *root) || *resolved == *root) {
    Log::Write(LogLevel::Error, reason);
    LogError("refused to delete '" + path.string() + "': it is not inside the persistent data folder");
    return;
  }
  CacheFile(*root, *resolved).Discard(reason);
}

}  // namespace Engine
