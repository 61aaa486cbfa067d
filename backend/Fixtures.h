// The stand-in's data, read once at start from readable JSON files (backend/fixtures/ by
// default): the common configuration, shop products, games with their tuning, the
// onboarding bots and prize table, the location blacklist, the service's rules and the
// multipass and single tournaments with their simulated opponents and the leaderboards
// with their schedules.
// A missing or malformed file raises FixtureError naming the file and the field.
//
//   Fixtures fixtures = Fixtures::Load(Fixtures::DefaultDir());
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/core/Money.h"
#include "backend/core/Types.h"

namespace Backend {

class FixtureError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Product {
  std::string id;
  Cents tokens = 0;  // the "token" item; 0 when the product grants none
  Cents price = 0;   // "local_price"
  std::string currency;
  std::string appStoreId;
  std::string googlePlayId;
  Json wire;  // the record as "shop/list" sends it
};

struct Place {
  std::string country;
  std::string region;
};

struct Region {
  Place place;
  double south = 0, west = 0, north = 0, east = 0;
};

struct OnboardingBot {
  std::string id;
  std::string name;
  double scoreFactor = 0;  // the bot's score is the player's times this, rounded down
};

// One range of the prize table: places [fromPlace, toPlace], zero-based, inclusive.
struct Prize {
  uint32_t fromPlace = 0;
  uint32_t toPlace = 0;
  Cents tokens = 0;
  uint32_t medals = 0;
};

// A multipass tournament: its record as the multipass paths send it, and how its rooms run
// (opened at a player's first commit, joined by a simulated opponent every interval, closed
// and rewarded after the duration).
struct MultipassTournament {
  Json wire;
  uint32_t roomDurationSeconds = 0;
  uint32_t opponentIntervalSeconds = 0;
  uint32_t scoreMin = 0;  // an opponent's score lies in [scoreMin, scoreMax]
  uint32_t scoreMax = 0;

  std::string Id() const { return wire.at("id").get<std::string>(); }
};

// A leaderboard (league): its record as "leaderboard/list" sends it (without the period's
// times) and its schedule: back-to-back periods of `periodSeconds` counted from the Unix
// epoch, each joined by `players` simulated players, one every `joinIntervalSeconds`.
struct Leaderboard {
  Json wire;
  uint32_t periodSeconds = 0;
  uint32_t players = 0;
  uint32_t joinIntervalSeconds = 0;
  uint32_t scoreMin = 0;  // a simulated player's score lies in [scoreMin, scoreMax]
  uint32_t scoreMax = 0;

  std::string Id() const { return wire.at("id").get<std::string>(); }
};

// A single (round-based) tournament: its record as "tournament/list" sends it, and how its
// rooms run (opened by a round's start, joined by a simulated opponent every interval until
// the round's room is full, ranked when the duration is over).
struct SingleTournament {
  Json wire;
  uint32_t roomDurationSeconds = 0;
  uint32_t opponentIntervalSeconds = 0;
  uint32_t scoreMin = 0;
  uint32_t scoreMax = 0;

  std::string Id() const { return wire.at("id").get<std::string>(); }
};

struct ServiceRules {
  std::string namePrefix = "Player";
  Cents newAccountTokens = 0;
  uint32_t newAccountTickets = 0;
  Cents withdrawMinTokens = 0;
  Cents withdrawMaxTokens = MAX_CENTS;
  bool debugPurchasesAllowed = false;
  std::string paypalReturnUrl;  // the app's link prefix PayPal returns to ("quintar://")
};

struct Fixtures {
  Json commonConfig;  // the "config/common" result
  std::vector<Product> products;
  Json games;  // array of game records with their "gameplay" tuning
  std::string onboardingGameId;
  std::vector<OnboardingBot> onboardingBots;
  std::vector<Prize> onboardingPrizes;
  Place ipPlace;  // where the network address is taken to be
  std::vector<Place> blacklist;  // a place with an empty region blocks the whole country
  std::vector<Region> regions;
  ServiceRules rules;
  std::vector<MultipassTournament> multipassTournaments;
  std::vector<std::string> opponentNames;
  uint64_t opponentSeed = 0;
  std::vector<Leaderboard> leaderboards;
  std::vector<SingleTournament> singleTournaments;

  static std::filesystem::path DefaultDir();
  static Fixtures Load(const std::filesystem::path& dir);

  const Product* FindProduct(std::string_view id) const;
  bool IsBlacklisted(const Place& place) const;
  // The first region holding the point; nullptr when none does.
  const Region* RegionAt(double latitude, double longitude) const;
  // The prize range holding a place; nullptr when the place wins nothing.
  const Prize* PrizeFor(uint32_t place) const;
  const SingleTournament* FindSingleTournament(std::string_view id) const;
  // Checks one {"tournament", "room"} entry (its game must be one of `games`); FixtureError
  // names `where` and the field.
  MultipassTournament ReadMultipassTournament(const Json& entry, const std::string& where) const;
  // Checks one {"leaderboard", "schedule"} entry the same way.
  Leaderboard ReadLeaderboard(const Json& entry, const std::string& where) const;
};

}  // namespace Backend
