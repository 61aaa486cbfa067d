/*
 * Follows a key through the sprite store's sources: the memory of one store, then the disk cache
 * under the persistent data folder, then the packaged table. The fixture gives each test an empty
 * data folder and a runtime that points at it. Several tests build a second store over the same
 * folder to stand for a later run, so what they share is only what reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/profile/avatars/RemoteSpritesStorage.h"
#include "LogCapture.h"
#include "engine/Runtime.h"

namespace fs = std::filesystem;
using namespace Vornek::Quintar;

namespace {

const std::string KEY = "https://static.quintar.example/avatars/avatar_01.png";
const std::string OTHER_KEY = "https://static.quintar.example/avatars/avatar_02.png";

class RemoteSpritesStorageTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time out of each other's folder. It
  // is emptied first because an aborted run may have left files there.
  RemoteSpritesStorageTest() : _dataDir(fs::temp_directory_path() / ("quintar_avatars_" + std::to_string(::getpid()))) {
    fs::remove_all(_dataDir);
    Engine::RuntimeOptions options;
    options.persistentDataPath = _dataDir;
    _runtime = std::make_unique<Engine::Runtime>(options);
    _table = RemoteFakeImages::Load(QUINTAR_ASSETS_DIR);
  }
  ~RemoteSpritesStorageTest() override {
    // The runtime goes first, so it no longer exists when its data folder is deleted.
    _runtime.reset();
    fs::remove_all(_dataDir);
  }

  std::shared_ptr<RemoteSpritesStorage> Store(RemoteFakeImages table) {
    return std::make_shared<RemoteSpritesStorage>(std::move(table));
  }
  // The lookup has to finish inside the call, with no frame stepped. GetResult throws when the
  // lookup failed, which ErrorOf relies on.
  static SpritePtr Get(RemoteSpritesStorage& store, const std::string& key) {
    auto task = store.GetSpriteAsync(key);
    EXPECT_TRUE(task.IsCompleted());
    return task.GetResult();
  }
  // A lookup that succeeds gives no text, so a test that expects a message fails then too.
  static std::string ErrorOf(RemoteSpritesStorage& store, const std::string& key) {
    try {
      Get(store, key);
    } catch (const std::exception& ex) {
      return ex.what();
    }
    return "";
  }
  fs::path CacheFolder() const { return _dataDir / SpriteCache::SAVE_FOLDER; }

  fs::path _dataDir;
  std::unique_ptr<Engine::Runtime> _runtime;
  RemoteFakeImages _table;
};

}  // namespace

TEST_F(RemoteSpritesStorageTest, PackagedTableIsServedThenCachedOnDisk) {
  EXPECT_EQ(_table.images.Count(), 8u);
  auto store = Store(_table);
  auto sprite = Get(*store, KEY);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->name, KEY);
  EXPECT_EQ(sprite->width, 32u);
  // Cyrillic "с" in the folder name, then the URL path, then ".png".
  auto file = CacheFolder() / "avatars" / "avatar_01.png.png";
  // The literal is split because a hex escape takes every hex digit after it: \x81 would otherwise
  // swallow the a and c of "ache".
  EXPECT_EQ(CacheFolder().string(), (_dataDir / "\xd1\x81" "ache" / "images" / "avatars").string());
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(store->GetSpriteAsync("").GetResult(), nullptr);
}

TEST_F(RemoteSpritesStorageTest, MemoryHitDoesNotTouchTheDisk) {
  auto store = Store(_table);
  auto first = Get(*store, KEY);
  // With the file gone, a second lookup that went to the disk would return another object or write
  // the file again.
  fs::remove_all(CacheFolder());
  EXPECT_EQ(Get(*store, KEY), first);
  EXPECT_FALSE(fs::exists(CacheFolder() / "avatars" / "avatar_01.png.png"));
}

TEST_F(RemoteSpritesStorageTest, DiskCacheServesKeysTheTableNoLongerHas) {
  Get(*Store(_table), KEY);  // an earlier run cached it
  auto later = Store({});    // a table without the key
  auto sprite = Get(*later, KEY);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->png, (*_table.images.Find(KEY))->png);
}

TEST_F(RemoteSpritesStorageTest, UnknownKeyFailsWithSpriteNotFoundEachTime) {
  auto store = Store(_table);
  const std::string unknown = "https://static.quintar.example/avatars/nobody.png";
  EXPECT_EQ(ErrorOf(*store, unknown), "Sprite not found");
  EXPECT_EQ(ErrorOf(*store, unknown), "Sprite not found");
}

TEST_F(RemoteSpritesStorageTest, DamagedCacheFileIsDeletedAndResolvedAgain) {
  // This store lives only for the statement, so the lookup below has to start from the file and
  // not from a picture held in memory.
  Get(*Store(_table), OTHER_KEY);
  auto file = CacheFolder() / "avatars" / "avatar_02.png.png";
  auto good = (*_table.images.Find(OTHER_KEY))->png;
  // The temporary stream closes at the end of the statement, so the half picture is on disk before
  // the next lookup.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 2);
  auto sprite = Get(*Store(_table), OTHER_KEY);
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->png, good);
  std::ifstream in(file, std::ios::binary);
  std::string rewritten((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(rewritten, good);
}

TEST_F(RemoteSpritesStorageTest, AnUnusableCacheIsLoggedAndThePackagedPictureStillServed) {
  const auto file = CacheFolder() / "avatars" / "avatar_01.png.png";
  const std::pair<const char*, std::function<void()>> cases[] = {
      // The cache folder cannot be created: a file stands where it should be.
      {"folder blocked", [&] {
         fs::create_directories(CacheFolder().parent_path());
         std::ofstream(CacheFolder()) << "not a folder";
       }},
      // The key's file cannot be written: a folder stands in its place.
      {"file blocked", [&] { fs::create_directories(file); }},
  };
  for (const auto& [name, block] : cases) {
    // Clears the previous case's obstacle: the plain file left at the cache folder's path would
    // stop the second case from creating its folders.
    fs::remove_all(_dataDir / "\xd1\x81" "ache");
    block();
    LogCapture log;
    auto store = Store(_table);
    auto sprite = Get(*store, KEY);
    ASSERT_TRUE(sprite) << name;
    EXPECT_EQ(sprite->png, (*_table.images.Find(KEY))->png) << name;
    EXPECT_GE(log.Count(Engine::LogLevel::Error), 1u) << name;
    EXPECT_EQ(Get(*store, KEY), sprite) << name;  // from memory now
  }
}

TEST_F(RemoteSpritesStorageTest, TraversalKeysAreRefusedAndWriteNothingOutside) {
  // A table entry under a hostile key: the store must refuse it rather than write outside.
  RemoteFakeImages hostile;
  const std::string key = "https://evil.example/%2e%2e/%2e%2e/%2e%2e/escaped";
  // The picture is in the table under this key, so a failure can only come from the key itself and
  // not from a missing entry.
  hostile.images.Set(key, *_table.images.Find(KEY));
  auto store = Store(hostile);
  EXPECT_NE(ErrorOf(*store, key).find("not a safe absolute URL"), std::string::npos);
  // This key is not in the table, yet the refusal is reported instead of "Sprite not found".
  EXPECT_NE(ErrorOf(*store, "https://evil.example/../../escaped").find("not a safe absolute URL"), std::string::npos);
  // Two levels above the cache folder is _dataDir, where ../../escaped would have ended up as
  // escaped.png.
  EXPECT_FALSE(fs::exists(_dataDir / "escaped.png"));
  EXPECT_FALSE(fs::exists(_dataDir / "\xd1\x81" "ache" / "escaped.png"));
}
