/*
 * Checks how ForKey turns a sprite key into a relative file name, or gives an empty result when it
 * refuses the key. Both tests walk a table of literal keys and print the key on failure, which
 * identifies the broken row.
 */
#include <gtest/gtest.h>

#include "app/profile/avatars/AvatarCachePath.h"

using Vornek::Quintar::AvatarCachePath::ForKey;

// The query and fragment are dropped, escapes are decoded, and .png is added even to a path that
// already ends in it.
TEST(AvatarCachePath, FileIsTheUrlPathPlusPng) {
  struct Case {
    const char* key;
    const char* file;
  } cases[] = {
      {"https://cdn.example/avatars/a1.png", "avatars/a1.png.png"},
      {"https://cdn.example/a1", "a1.png"},
      {"https://cdn.example/avatars/a1.png?size=64#top", "avatars/a1.png.png"},
      {"https://cdn.example/my%20avatar.png", "my avatar.png.png"},
      {"https://cdn.example/dir/", "dir/.png"},
      {"https://cdn.example", ".png"},
      {"https://cdn.example/...", "....png"},
  };
  for (const auto& c : cases) {
    auto file = ForKey(c.key);
    ASSERT_TRUE(file) << c.key;
    EXPECT_EQ(*file, c.file) << c.key;
  }
}

TEST(AvatarCachePath, RefusesKeysThatCouldLeaveOrAliasTheFolder) {
  const char* refused[] = {
      "https://cdn.example/../../prefs.sqlite",
      "https://cdn.example/a/../../b.png",
      "https://cdn.example/%2e%2e/%2E%2E/b.png",
      "https://cdn.example/.%2e/b.png",
      "https://cdn.example/a%2fb.png",
      "https://cdn.example/a%5c..%5cb.png",
      "https://cdn.example/a\\..\\b.png",
      "https://cdn.example//etc/passwd",
      "https://cdn.example/a/./b.png",
      "https://cdn.example/a%00.png",
      "https://cdn.example/a%zz.png",
      "https://cdn.example/a%2",
      "/etc/passwd",
      "../avatars/a.png",
      "avatar_01",
      "",
      "https:///a.png",
      "1ttp://cdn.example/a.png",
  };
  for (const char* key : refused) EXPECT_FALSE(ForKey(key)) << key;
}
