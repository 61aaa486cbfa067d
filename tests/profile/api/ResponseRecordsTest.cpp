// The backend's answers read into the wire records with the backend's settings (as the
// clients read them): snake_case keys, nested objects null when absent, the A/B tables
// absent rather than empty when the server leaves them out.
#include <gtest/gtest.h>

#include "app/profile/api/CommonConfigResponseData.h"
#include "app/profile/api/ProfileResponseData.h"
#include "framework/json/JsonConverter.h"

using namespace Vornek::Quintar;
using Vornek::Framework::Serialization::JsonConverter;
using Vornek::Framework::Serialization::JsonSettings;

namespace {

// Literal JSON goes through one shared helper into the configuration and profile records, and the
// tests compare the resulting fields. No server, clock or fixture is involved: each test builds
// its own text and its own record. The full answers check key mapping, number conversion and map
// contents. The sparse ones check what a record holds when a key is missing, null or an empty
// object, which tells callers what they must test before they dereference.
template <class T>
T Read(const std::string& json) {
  // T cannot be deduced from the text, so each caller names the record. The settings map
  // snake_case keys to the fields, so "free_tournament_id" fills freeTournamentId.
  return JsonConverter::DeserializeFromJson<T>(json, JsonSettings::SnakeCaseSerializerSettings());
}

TEST(CommonConfigAnswer, ReadsEveryPart) {
  auto config = Read<CommonConfigGetResponseData>(R"({
    "tournament_id": "main", "free_tournament_id": "free", "pro_tournament_id": "pro",
    "active_participation_limit": 3,
    "group_tournament_map": {"GroupB": "t-b", "group_a": "t-a"},
    "min_version": {"android": {"hard": "1.2.0", "soft": "1.3.0"}, "ios": {"hard": "2.0", "soft": "2.1"}},
    "ab": {
      "default": {"ad": {"before_game": {"type": "interstitial", "count": 1, "games_count": 2},
                         "in_game": null,
                         "after_game": {"type": "rewarded", "count": "2", "games_count": 1}},
                  "tournament": {"id": "seg-0"}},
      "groups": {"ad": {"SegA": {"before_game": {"type": "banner", "count": 1, "games_count": 1}}},
                 "tournament": {"SegA": {"id": "seg-a"}, "SegB": {}}}
    }})");

  EXPECT_EQ(config.tournamentId, "main");
  EXPECT_EQ(config.freeTournamentId, "free");
  EXPECT_EQ(config.proTournamentId, "pro");
  EXPECT_EQ(config.activeParticipationLimit, 3);
  // Keys read as sent, in the server's order.
  ASSERT_EQ(config.groupTournamentMap.Count(), 2u);
  // The capitals in "GroupB" survive because the snake_case rule covers field names and not map
  // keys. Rewriting the keys would break lookups by the group name the server uses.
  EXPECT_EQ(config.groupTournamentMap.begin()->first, "GroupB");
  EXPECT_EQ(config.groupTournamentMap.At("group_a"), "t-a");
  ASSERT_TRUE(config.minVersion && config.minVersion->android && config.minVersion->ios);
  EXPECT_EQ(config.minVersion->android->hard, "1.2.0");
  EXPECT_EQ(config.minVersion->ios->soft, "2.1");

  // The field is called default_ because default is a C++ keyword, while the JSON key is plain
  // "default". Each level is an optional object, so the chain is tested from the outside in.
  ASSERT_TRUE(config.ab && config.ab->default_ && config.ab->default_->ad);
  const auto& ad = *config.ab->default_->ad;
  ASSERT_TRUE(ad.beforeGame && ad.afterGame);
  EXPECT_EQ(ad.beforeGame->type, "interstitial");
  EXPECT_EQ(ad.beforeGame->gamesCount, 2u);
  // An explicit null in the JSON leaves the part absent, just as a missing key would.
  EXPECT_FALSE(ad.inGame);
  EXPECT_EQ(ad.afterGame->count, 2u);  // a number sent as text
  EXPECT_EQ(config.ab->default_->tournament->id, "seg-0");
  ASSERT_TRUE(config.ab->groups && config.ab->groups->ad && config.ab->groups->tournament);
  EXPECT_EQ(config.ab->groups->ad->At("SegA")->beforeGame->type, "banner");
  EXPECT_EQ(config.ab->groups->tournament->At("SegA")->id, "seg-a");
  // "SegB" was sent as {}, so its entry exists and At finds it, but the id inside is absent. A
  // listed group is therefore no promise of an id.
  EXPECT_FALSE(config.ab->groups->tournament->At("SegB")->id);
}

TEST(CommonConfigAnswer, MissingPartsStayAbsent) {
  auto bare = Read<CommonConfigGetResponseData>(R"({"tournament_id": "main"})");
  EXPECT_FALSE(bare.minVersion);
  EXPECT_FALSE(bare.ab);
  // Unlike the nested objects, the map is held by value: with no key in the answer it is simply
  // empty and can be read without a presence check.
  EXPECT_EQ(bare.groupTournamentMap.Count(), 0u);

  // An empty "groups" object still produces a record, and only the two tables within it stay
  // absent. Code that reads them has to check groups first and then the table.
  auto noTables = Read<CommonConfigGetResponseData>(R"({"ab": {"groups": {}}})");
  ASSERT_TRUE(noTables.ab && noTables.ab->groups);
  EXPECT_FALSE(noTables.ab->default_);
  EXPECT_FALSE(noTables.ab->groups->ad);
  EXPECT_FALSE(noTables.ab->groups->tournament);
}

TEST(ProfileAnswer, ReadsEveryField) {
  auto profile = Read<ProfileGetResponseData>(R"({
    "name": "Neo", "items": {"ticket": 4, "token": 12.75}, "tours": 2, "validated": true,
    "tutor_passed": false, "withdraw": 1, "lang": "en", "avatar_image": "avatar_3", "games_count": 17,
    "onboarding_status": "configured", "tournament_pass": {"tournament_id": "t-9", "ad_payment": true},
    "is_payer": true, "is_cheater": false, "payment_sum": 9.99, "withdraw_sum": 5, "ads_viewed": 8,
    "lifetime_ads_revenue": 0.125,
    "custom_properties": {"WAITING_SCREEN_TUTORIAL_SAVE": "true", "AgeConfirmed": "false"}})");

  EXPECT_EQ(profile.name, "Neo");
  ASSERT_TRUE(profile.items);
  EXPECT_EQ(profile.items->ticket, 4u);
  // Exact comparison works here because 12.75 has an exact binary form.
  EXPECT_EQ(profile.items->token, 12.75);
  EXPECT_TRUE(profile.validated);
  EXPECT_EQ(profile.avatarImage, "avatar_3");
  EXPECT_EQ(profile.gamesCount, 17u);
  EXPECT_EQ(profile.onboardingStatus, "configured");
  ASSERT_TRUE(profile.tournamentPass);
  EXPECT_EQ(profile.tournamentPass->tournamentId, "t-9");
  EXPECT_TRUE(profile.tournamentPass->adPayment);
  EXPECT_TRUE(profile.isPayer);
  // 9.99 has no exact binary form, but the parsed text and the literal round to the same double. A
  // field of lower precision would fail this line.
  EXPECT_EQ(profile.paymentSum, 9.99);
  // Sent as the integer 5 and read into a fractional field.
  EXPECT_EQ(profile.withdrawSum, 5.0);
  EXPECT_EQ(profile.adsViewed, 8u);
  EXPECT_EQ(profile.lifetimeAdsRevenue, 0.125);
  // Property keys are the store's own keys: read exactly as sent.
  ASSERT_EQ(profile.customProperties.Count(), 2u);
  // Both spellings, upper case with underscores and mixed case, must come through unchanged. The
  // values stay text, so "true" here is a string and not a bool.
  EXPECT_EQ(profile.customProperties.At("WAITING_SCREEN_TUTORIAL_SAVE"), "true");
  EXPECT_EQ(profile.customProperties.At("AgeConfirmed"), "false");

  // Two ways to be absent in one answer: the pass is sent as null and the items are left out. Both
  // must read as no object.
  auto fresh = Read<ProfileGetResponseData>(R"({"name": "", "tournament_pass": null})");
  EXPECT_FALSE(fresh.tournamentPass);
  EXPECT_FALSE(fresh.items);
}

}  // namespace
