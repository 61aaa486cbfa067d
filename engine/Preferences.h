#pragma once
// Engine::Preferences: the engine's device key-value store (int, float, string), kept in an
// SQLite file in the persistent data folder. Reads and writes go to an in-memory copy, so a
// burst of Set calls in a frame is cheap; Save() writes the changes in one transaction and is
// the point where they become durable (the runtime also saves when it shuts down).
//
// Values are typed: a key holds one int, float or string, and reading it as another type gives
// the caller's default (as the engine's store does); setting a key with another type replaces
// it. Keys and string values are stored literally (any bytes, quotes included). An unreadable
// or corrupt file is moved aside, logged as an error, and the store starts empty. A file that is
// locked at load is left alone and retried (without waiting) at every later call; until it has
// been read, changes are kept in memory, and once it is read its stored values win over changes
// made to the same keys meanwhile (those were decided on defaults). The file and its SQLite
// side files are readable by the user only (0600): the store keeps credentials.
// Main thread only.

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Preferences {

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0.0f);
std::string GetString(std::string_view key, std::string defaultValue = "");

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Writes every change since the last save to disk. A failed write is logged and the changes
// stay pending, so the next Save tries again.
void Save();

// The database file of the current persistent data folder ("preferences.sqlite" in it).
std::filesystem::path FilePath();

// Saves and drops the in-memory copy, closing the file; the next call loads again. The runtime
// calls it when it shuts down, so a new runtime (or another data folder) starts from disk.
void Shutdown();

}  // namespace Engine::Preferences
