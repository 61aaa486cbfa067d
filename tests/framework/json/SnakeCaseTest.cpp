/*
 * Checks how declared names become JSON names, first through the plain snake_case conversion and
 * then through the resolvers of the two shared settings. Backend settings rewrite members and
 * dictionary keys, stored settings leave them alone, and both take an explicit name as given.
 */
#include <gtest/gtest.h>

#include "framework/json/JsonConverter.h"

using namespace Vornek::Framework::Serialization;

namespace {

TEST(SnakeCaseTest, NamesTable) {
  // A capital opens a new word after a lowercase letter or before one: HTTPStatusCode splits ahead
  // of the S that "tatus" follows, and ABc becomes a_bc. An existing underscore is not doubled.
  const std::pair<const char*, const char*> cases[] = {
      {"userId", "user_id"},
      {"imageURL", "image_url"},
      {"URLValue", "url_value"},
      {"id", "id"},
      {"already_snake", "already_snake"},
      {"session_id", "session_id"},
      {"Name", "name"},
      {"iOSConfiguration", "i_os_configuration"},
      {"minSoftVersion", "min_soft_version"},
      {"medalsMultiplayer", "medals_multiplayer"},
      {"isAdPayed", "is_ad_payed"},
      {"top10Players", "top10_players"},
      {"level2Boss", "level2_boss"},
      {"ABC", "abc"},
      {"ABc", "a_bc"},
      {"ID2", "id2"},  // a digit does not end a run of capitals
      {"HTTPStatusCode", "http_status_code"},
      {"Already_Snake", "already_snake"},
      {"", ""},
  };
  for (const auto& [declared, snake] : cases) EXPECT_EQ(JsonSettings::ToSnakeCase(declared), snake) << declared;
}

TEST(SnakeCaseTest, ResolversOfTheTwoSettings) {
  const auto& backend = JsonSettings::SnakeCaseSerializerSettings().contractResolver;
  const auto& stored = JsonSettings::DefaultSettings().contractResolver;
  const struct {
    const char* declared;
    // Null means the member has no explicit name, so the resolver works from the declared one.
    const char* explicitName;
    const char* backendName;
    const char* storedName;
  } cases[] = {
      {"userId", nullptr, "user_id", "userId"},
      {"startDateTime", nullptr, "start_date_time", "startDateTime"},
      {"imageURL", nullptr, "image_url", "imageURL"},
      {"afStatus", "af_status", "af_status", "af_status"},
      {"mediaSource", "media_source", "media_source", "media_source"},
      {"campaign", "Campaign", "Campaign", "Campaign"},  // explicit names are never rewritten
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backend.ResolvePropertyName(c.declared, c.explicitName), c.backendName);
    EXPECT_EQ(stored.ResolvePropertyName(c.declared, c.explicitName), c.storedName);
  }
  EXPECT_EQ(backend.ResolveDictionaryKey("myKey"), "my_key");
  EXPECT_EQ(stored.ResolveDictionaryKey("myKey"), "myKey");
  // Comparing addresses shows that repeated calls return one object, so references into it can be
  // kept.
  EXPECT_EQ(&JsonSettings::DefaultSettings(), &JsonSettings::DefaultSettings());
}

}  // namespace
