#pragma once
// Engine::CacheFile: the one way to keep a cache file under the persistent data folder.
// A cache file is named by an id (or a relative path of ids) that may come from outside (a
// player id, a URL path), so every name part is made safe for the file system and the result
// is refused unless it stays inside its root folder. Writes replace the file atomically (a
// temporary file in the same folder, then a rename), so a crash mid-write leaves the old
// content; the temporary such a crash leaves behind is removed (logged) the first time the
// process names a cache file in that folder. A file the caller finds corrupt is logged and
// deleted with Discard().
//
//   auto file = Engine::CacheFile::ForName("tournaments_cache_" + playerId);
//   if (auto text = file->Read()) { ... parse; on failure: file->Discard(error) }
//   file->Write(json);
//
// Name scheme (reversible): bytes A-Z a-z 0-9 '-' '_' '.' are kept, every other byte becomes
// "%XX" (upper-case hex), and a leading '.' becomes "%2E" (so no ".", "..", hidden or temporary
// name can result). Ordinary ids therefore keep their readable names. A name whose safe form
// would exceed 200 bytes is cut and ends in "%~" and a 64-bit hash of the whole id (the only
// case that cannot be decoded). Callable from any thread while the runtime lives; one writer per file at a time.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class CacheFile {
 public:
  // `name` directly in the persistent data folder. Null when there is no persistent data
  // folder or the name is empty.
  static std::optional<CacheFile> ForName(std::string_view name);
  // `relativePath` under `folder`, which must be the persistent data folder or below it.
  // The path is split at '/'; empty parts are skipped and each part is made safe, so ".."
  // cannot climb out. Null when the folder lies outside the persistent data folder (or there
  // is none) or the path has no parts.
  static std::optional<CacheFile> At(const std::filesystem::path& folder, std::string_view relativePath);

  const std::filesystem::path& Path() const { return path_; }
  const std::filesystem::path& Root() const { return root_; }

  bool Exists() const;
  // The whole content (binary-safe); nullopt when the file is missing or cannot be read.
  std::optional<std::string> Read() const;
  // Creates missing folders, writes a temporary file next to the target and renames it over
  // the target. A failure is logged and returns false; the old content is then unchanged.
  bool Write(std::string_view content) const;
  // Deletes the file without a log line (a missing file is not an error).
  bool Delete() const;
  // Logs `reason` verbatim as an error (callers pass their own message), then deletes the file.
  void Discard(std::string_view reason) const;

  // The same for a path obtained elsewhere: refused (logged, nothing deleted) unless it lies
  // inside the persistent data folder.
  static void Discard(const std::filesystem::path& path, std::string_view reason);

  static std::string SafeName(std::string_view id);
  // The id a SafeName came from; nullopt for a hashed long name or text that no id produces.
  static std::optional<std::string> IdFromSafeName(std::string_view safeName);

 private:
  CacheFile(std::filesystem::path root, std::filesystem::path path)
      : root_(std::move(root)), path_(std::move(path)) {}

  std::filesystem::path root_;
  std::filesystem::path path_;
};

}  // namespace Engine
