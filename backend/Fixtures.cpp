/*
 * Loads the backend's JSON fixtures into one Fixtures object and answers lookups on it. Load reads
 * file after file; each loader walks its document through a Reader, which checks presence, type
 * and range and throws a FixtureError naming the exact field. Checked values go into typed fields,
 * while many records also keep their JSON in a wire member. Later files refer to games by id, so
 * games.json must be loaded before the files that name a game. The lookups are linear searches
 * that return a pointer into the loaded vectors, or null.
 */
#include "backend/Fixtures.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Backend {

namespace {

// Field access that names the file and the field path in its errors.
class Reader {
 public:
  // Keeps a reference to the JSON, not a copy, so a Reader must not outlive the document it walks.
  // The path is its own string and grows with each nested Reader.
  Reader(const Json& json, std::string where) : _json(json), _where(std::move(where)) {}

  // Joins path, key and complaint: for the key "id" in the first product the text reads
  // "products.json.products[0].id must not be empty". An empty key blames the value itself and
  // adds no dot. It never returns, so callers can use the value right after their check.
  [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
    throw FixtureError(_where + (key.empty() ? "" : "." + key) + " " + what);
  }
  const Json& Value() const { return _json; }
  // Tests for an object first, so a scalar or an array in its place is also reported as a missing
  // field instead of raising the JSON library's own error.
  const Json& Field(const std::string& key) const {
    if (!_json.is_object() || !_json.contains(key)) Fail(key, "is missing");
    return _json.at(key);
  }
  Reader Object(const std::string& key) const {
    const Json& value = Field(key);
    if (!value.is_object()) Fail(key, "must be an object");
    return Reader(value, _where + "." + key);
  }
  std::string String(const std::string& key) const {
    const Json& value = Field(key);
    if (!value.is_string()) Fail(key, "must be a string");
    return value.get<std::string>();
  }
  // The fallback covers only an absent key; a present value of another type, null included, still
  // fails in String.
  std::string OptionalString(const std::string& key, std::string fallback = "") const {
    return _json.contains(key) ? String(key) : fallback;
  }
  double Number(const std::string& key) const {
    const Json& value = Field(key);
    if (!value.is_number()) Fail(key, "must be a number");
    return value.get<double>();
  }
  // The parser marks only non-negative whole numbers as unsigned, so -1 and 5.0 are both refused.
  // The type test comes first because the range test reads the value as uint64_t, which keeps
  // 4294967296 from being cut to 0.
  uint32_t UInt(const std::string& key) const {
    const Json& value = Field(key);
    if (!value.is_number_unsigned() || value.get<uint64_t>() > UINT32_MAX) Fail(key, "must be an unsigned integer");
    return value.get<uint32_t>();
  }
  // Money is kept in whole cents; a number that CentsFromDouble cannot turn into cents is an
  // error, not something to round here.
  Cents Amount(const std::string& key) const {
    auto cents = CentsFromDouble(Number(key));
    if (!cents) Fail(key, "must be an amount with at most two decimals");
    return *cents;
  }
  // As with OptionalString, the fallback stands in for an absent key and does not excuse a wrong
  // type.
  bool Bool(const std::string& key, bool fallback) const {
    if (!_json.contains(key)) return fallback;
    if (!Field(key).is_boolean()) Fail(key, "must be true or false");
    return Field(key).get<bool>();
  }
  // Hands f a Reader per element whose path carries the index, so an error inside the third entry
  // says "[2]". The elements may be of any type; f has to check that itself. An empty array passes
  // without a call.
  template <class F>
  void Each(const std::string& key, F f) const {
    const Json& value = Field(key);
    if (!value.is_array()) Fail(key, "must be an array");
    for (size_t i = 0; i < value.size(); ++i) f(Reader(value[i], _where + "." + key + "[" + std::to_string(i) + "]"));
  }

 private:
  const Json& _json;
  std::string _where;
};

// Turns a file that cannot be opened and a text that cannot be parsed into the same FixtureError,
// so callers handle one kind of failure. The parser's message is kept because it tells where the
// text breaks.
Json ReadFile(const std::filesystem::path& dir, const char* name) {
  auto file = dir / name;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw FixtureError(file.string() + " cannot be opened");
  std::stringstream text;
  text << in.rdbuf();
  try {
    return Json::parse(text.str());
  } catch (const Json::exception& ex) {
    throw FixtureError(file.string() + " is not valid JSON: " + ex.what());
  }
}

Place ReadPlace(const Reader& r) { return {r.String("country"), r.OptionalString("region")}; }

void LoadConfig(Fixtures& f, const Json& json) {
  Reader r(json, "config.json");
  if (!json.is_object()) r.Fail("", "must be an object");
  // Reads whose result is dropped are checks: they throw if the field is absent or has the wrong
  // type. The document itself is then kept whole.
  r.String("tournament_id");
  Reader versions = r.Object("min_version");
  for (const char* platform : {"android", "ios"}) {
    Reader minimum = versions.Object(platform);
    minimum.String("soft");
    minimum.String("hard");
  }
  f.commonConfig = json;
}

void LoadProducts(Fixtures& f, const Json& json) {
  Reader(json, "products.json").Each("products", [&](const Reader& r) {
    Product product;
    product.id = r.String("id");
    if (product.id.empty()) r.Fail("id", "must not be empty");
    // Searches the products accepted so far, so the second of two equal ids is the one reported.
    if (f.FindProduct(product.id)) r.Fail("id", "repeats " + product.id);
    Reader items = r.Object("items");
    // A product without a "token" item is valid and leaves product.tokens at its default. If the
    // item is there it must be worth more than zero.
    if (items.Value().contains("token")) {
      auto tokens = CentsFromDecimalText(items.String("token"));
      if (!tokens || *tokens == 0) items.Fail("token", "must be a positive decimal text");
      product.tokens = *tokens;
    }
    // Covers every item, not just the token, since the whole record is kept as JSON below.
    for (const auto& [key, value] : items.Value().items())
      if (!value.is_string()) items.Fail(key, "must be a string");
    auto price = CentsFromDecimalText(r.String("local_price"));
    if (!price) r.Fail("local_price", "must be a decimal text such as 4.99");
    product.price = *price;
    product.currency = r.String("currency");
    Reader iap = r.Object("iap");
    product.appStoreId = iap.String("app_store_product_id");
    product.googlePlayId = iap.String("google_play_product_id");
    // Copies the full record, including fields that were not checked here.
    product.wire = r.Value();
    f.products.push_back(std::move(product));
  });
}

void LoadGames(Fixtures& f, const Json& json) {
  Reader file(json, "games.json");
  file.Each("games", [&](const Reader& r) {
    r.String("id");
    r.String("name");
    r.String("game_type");
    if (!r.Field("gameplay").is_object()) r.Fail("gameplay", "must be an object (the game's tuning)");
  });
  // Kept as plain JSON. The loop above has proved that each entry has a text "id", which the later
  // at("id") lookups rely on.
  f.games = json.at("games");
}

// Needs f.games already filled, as the tutorial's game is looked up there.
void LoadOnboarding(Fixtures& f, const Json& json) {
  Reader r(json, "onboarding.json");
  f.onboardingGameId = r.String("game_id");
  bool known = false;
  for (const auto& game : f.games) known |= game.at("id") == f.onboardingGameId;
  if (!known) r.Fail("game_id", "names no game of games.json");
  r.Each("bots", [&](const Reader& bot) {
    double factor = bot.Number("score_factor");
    // Below 1, so the player always leads the tutorial table.
    if (!(factor >= 0 && factor < 1)) bot.Fail("score_factor", "must be at least 0 and below 1");
    f.onboardingBots.push_back({bot.String("id"), bot.String("name"), factor});
  });
  // The prize ranges must start at place 0 and follow each other without gap or overlap, both ends
  // included: 0-0, 1-2, 3-9 is accepted, while 0-0 followed by 2-4 fails because next is 1.
  // PrizeFor can therefore match at most one range.
  uint32_t next = 0;
  r.Each("prizes", [&](const Reader& prize) {
    Prize p{prize.UInt("from_place"), prize.UInt("to_place"), prize.Amount("tokens"), prize.UInt("medals")};
    if (p.fromPlace != next || p.toPlace < p.fromPlace) prize.Fail("from_place", "must continue the previous range");
    next = p.toPlace + 1;
    f.onboardingPrizes.push_back(p);
  });
}

void LoadLocation(Fixtures& f, const Json& json) {
  Reader r(json, "location.json");
  // The place reported for the caller's address is a country with an optional region; without a
  // region the text is left empty, which IsBlacklisted reads in a blacklist entry as the whole
  // country.
  f.ipPlace = ReadPlace(r.Object("ip_place"));
  r.Each("blacklist", [&](const Reader& place) { f.blacklist.push_back(ReadPlace(place)); });
  r.Each("regions", [&](const Reader& region) {
    Region g{ReadPlace(region), region.Number("south"), region.Number("west"), region.Number("north"),
             region.Number("east")};
    // Both axes must ascend, so a box cannot be written across the 180th meridian; such an area
    // takes two boxes. Equal edges are allowed.
    if (!(g.south <= g.north) || !(g.west <= g.east)) region.Fail("south", "must describe a box (south <= north, west <= east)");
    f.regions.push_back(std::move(g));
  });
}

// The record's "game_id" must name a game of games.json.
void RequireGame(const Reader& record, const Json& games) {
  const std::string game = record.String("game_id");
  bool known = false;
  for (const auto& g : games) known |= g.at("id") == game;
  if (!known) record.Fail("game_id", "names no game of games.json");
}

// An absent key and an explicit null both mean no entries; any other value must be an array, or
// Each fails.
template <class F>
void EachOptional(const Reader& r, const std::string& key, F f) {
  if (r.Value().contains(key) && !r.Value().at(key).is_null()) r.Each(key, f);
}

void LoadMultipass(Fixtures& f, const Json& json) {
  Reader r(json, "multipass.json");
  Reader opponents = r.Object("opponents");
  f.opponentSeed = opponents.UInt("seed");
  opponents.Each("names", [&](const Reader& name) {
    // These elements are plain strings, not objects, so the complaint uses an empty key and reads
    // like "multipass.json.opponents.names[2] must be a name".
    if (!name.Value().is_string() || name.Value().get<std::string>().empty()) name.Fail("", "must be a name");
    f.opponentNames.push_back(name.Value().get<std::string>());
  });
  if (f.opponentNames.empty()) opponents.Fail("names", "must not be empty");
  size_t index = 0;
  r.Each("tournaments", [&](const Reader& entry) {
    // The record reader is a public method that gets its path as text, so the index is counted
    // here to give the same path that Each would build. Repeated ids are checked here because the
    // method sees one record at a time.
    auto tournament = f.ReadMultipassTournament(entry.Value(), "multipass.json.tournaments[" + std::to_string(index++) + "]");
    for (const auto& known : f.multipassTournaments)
      if (known.Id() == tournament.Id()) entry.Fail("tournament.id", "repeats " + tournament.Id());
    f.multipassTournaments.push_back(std::move(tournament));
  });
}

// Works like LoadMultipass: ReadLeaderboard checks the record alone, and this loop refuses an id
// that an earlier leaderboard already has.
void LoadLeaderboards(Fixtures& f, const Json& json) {
  Reader r(json, "leaderboards.json");
  size_t index = 0;
  r.Each("leaderboards", [&](const Reader& entry) {
    auto leaderboard =
        f.ReadLeaderboard(entry.Value(), "leaderboards.json.leaderboards[" + std::to_string(index++) + "]");
    for (const auto& known : f.leaderboards)
      if (known.Id() == leaderboard.Id()) entry.Fail("leaderboard.id", "repeats " + leaderboard.Id());
    f.leaderboards.push_back(std::move(leaderboard));
  });
}

// Does the whole check inline. The fields read without using the result are only validated; what
// is kept is the room's timing and score range and the "tournament" JSON. It needs f.games loaded.
void LoadSingle(Fixtures& f, const Json& json) {
  Reader r(json, "single.json");
  r.Each("tournaments", [&](const Reader& entry) {
    if (!entry.Value().is_object()) entry.Fail("", "must be an object");
    Reader t = entry.Object("tournament");
    SingleTournament tournament;
    if (t.String("id").empty()) t.Fail("id", "must not be empty");
    for (const auto& known : f.singleTournaments)
      if (known.Id() == t.String("id")) t.Fail("id", "repeats " + known.Id());
    t.String("system_name");
    t.String("name");
    const std::string game = t.String("game");
    bool knownGame = false;
    for (const auto& g : f.games) knownGame |= g.at("id") == game;
    if (!knownGame) t.Fail("game", "names no game of games.json");
    t.String("state");
    t.Number("start_unix_time");
    t.Number("end_unix_time");
    // Counted by hand because Each accepts an empty array, while a tournament needs at least one
    // round.
    size_t rounds = 0;
    t.Each("rounds", [&](const Reader& round) {
      ++rounds;
      Reader price = round.Object("start_price");
      price.UInt("ticket");
      price.Amount("token");
      if (!price.Field("ad_allowed").is_boolean()) price.Fail("ad_allowed", "must be true or false");
      price.UInt("ad_count");
      const uint32_t size = round.UInt("max_players");
      if (size == 0 || size > 1000) round.Fail("max_players", "must be between 1 and 1000");
      const uint32_t winners = round.UInt("winners");
      if (winners == 0 || winners > size) round.Fail("winners", "must be between 1 and max_players");
      round.Number("lb_score_rate");
      if (!round.Field("can_restart").is_boolean()) round.Fail("can_restart", "must be true or false");
      // Signed and starting at -1 so that place 0 can be the first low place; it starts over for
      // each round. With max_players 10, low places 0, 1, 5 pass, 0, 5, 5 fail for not rising, and
      // 10 fails because the last place is 9.
      int64_t previous = -1;
      round.Each("rewards", [&](const Reader& range) {
        const uint32_t low = range.UInt("low_place");
        if (static_cast<int64_t>(low) <= previous || low >= size)
          range.Fail("low_place", "must rise and stay below max_players");
        previous = low;
        range.UInt("ticket");
        range.Amount("token");
        range.UInt("lb_medals_ad");
      });
    });
    if (rounds == 0) t.Fail("rounds", "must not be empty");
    Reader room = entry.Object("room");
    tournament.roomDurationSeconds = room.UInt("duration_seconds");
    tournament.opponentIntervalSeconds = room.UInt("opponent_interval_seconds");
    if (tournament.roomDurationSeconds == 0) room.Fail("duration_seconds", "must be positive");
    if (tournament.opponentIntervalSeconds == 0) room.Fail("opponent_interval_seconds", "must be positive");
    tournament.scoreMin = room.UInt("score_min");
    tournament.scoreMax = room.UInt("score_max");
    if (tournament.scoreMin > tournament.scoreMax) room.Fail("score_min", "must not exceed score_max");
    // Only the "tournament" part goes into the wire copy; the room settings stay in their own
    // fields.
    tournament.wire = entry.Value().at("tournament");
    f.singleTournaments.push_back(std::move(tournament));
  });
}

// Fills f.rules section by section. Each section must be present, even "store", whose only setting
// read here may be left out and then counts as false. Equal minimum and maximum withdrawals are
// allowed.
void LoadRules(Fixtures& f, const Json& json) {
  Reader r(json, "service.json");
  ServiceRules& rules = f.rules;
  Reader account = r.Object("new_account");
  rules.namePrefix = account.String("name_prefix");
  rules.newAccountTokens = account.Amount("tokens");
  rules.newAccountTickets = account.UInt("tickets");
  Reader withdraw = r.Object("withdraw");
  rules.withdrawMinTokens = withdraw.Amount("min_tokens");
  rules.withdrawMaxTokens = withdraw.Amount("max_tokens");
  if (rules.withdrawMinTokens > rules.withdrawMaxTokens) withdraw.Fail("min_tokens", "must not exceed max_tokens");
  rules.debugPurchasesAllowed = r.Object("store").Bool("debug_purchases_allowed", false);
  rules.paypalReturnUrl = r.Object("paypal").String("return_url");
}

}  // namespace

std::filesystem::path Fixtures::DefaultDir() { return QUINTAR_BACKEND_FIXTURES_DIR; }

// The order matters: onboarding, multipass, leaderboards and single look up their game ids in
// f.games, so games.json comes before them. The first bad file throws and no partly filled
// Fixtures is returned.
Fixtures Fixtures::Load(const std::filesystem::path& dir) {
  Fixtures f;
  LoadConfig(f, ReadFile(dir, "config.json"));
  LoadProducts(f, ReadFile(dir, "products.json"));
  LoadGames(f, ReadFile(dir, "games.json"));
  LoadOnboarding(f, ReadFile(dir, "onboarding.json"));
  LoadLocation(f, ReadFile(dir, "location.json"));
  LoadRules(f, ReadFile(dir, "service.json"));
  LoadMultipass(f, ReadFile(dir, "multipass.json"));
  LoadLeaderboards(f, ReadFile(dir, "leaderboards.json"));
  LoadSingle(f, ReadFile(dir, "single.json"));
  return f;
}

// Checks one record and builds the tournament without adding it, so it can serve for a record that
// did not come from the file. The caller supplies the path for error texts and handles repeated
// ids. The games must already be loaded, since the game id is checked against them.
MultipassTournament Fixtures::ReadMultipassTournament(const Json& entry, const std::string& where) const {
  Reader r(entry, where);
  if (!entry.is_object()) r.Fail("", "must be an object");
  Reader t = r.Object("tournament");
  MultipassTournament tournament;
  if (t.String("id").empty()) t.Fail("id", "must not be empty");
  t.String("name");
  t.String("system_name");
  RequireGame(t, games);
  if (!t.Field("enabled").is_boolean()) t.Fail("enabled", "must be true or false");
  Reader price = t.Object("start_price");
  price.UInt("ticket");
  price.Amount("token");
  if (!price.Field("ad_allowed").is_boolean()) price.Fail("ad_allowed", "must be true or false");
  price.UInt("ad_count");
  // The entry variants are optional, but one that is listed must multiply the medals by at least
  // 2.
  EachOptional(price, "options", [](const Reader& option) {
    option.Amount("token");
    if (option.UInt("medal_multiplier") < 2) option.Fail("medal_multiplier", "must be at least 2");
  });
  const uint32_t size = t.UInt("room_size");
  if (size == 0 || size > 1000) t.Fail("room_size", "must be between 1 and 1000");
  // The passes of one participant cannot outnumber the places: a room of 10 accepts 1 to 10.
  const uint32_t passes = t.UInt("max_participant_passes");
  if (passes == 0 || passes > size) t.Fail("max_participant_passes", "must be between 1 and room_size");
  int64_t previous = -1;
  t.Each("rewards", [&](const Reader& range) {
    const uint32_t low = range.UInt("low_place");
    if (static_cast<int64_t>(low) <= previous || low >= size)
      range.Fail("low_place", "must rise and stay below room_size");
    previous = low;
    range.UInt("ticket");
    range.Amount("token");
    range.UInt("lb_medals_ad");
    // Begins empty for each range, so the same multiplier may appear in different ranges but not
    // twice in one.
    std::vector<uint32_t> multipliers;
    EachOptional(range, "options", [&](const Reader& option) {
      option.Amount("token");
      const uint32_t multiplier = option.UInt("medal_multiplier");
      // The app refuses a range with two variants for one multiplier.
      if (std::find(multipliers.begin(), multipliers.end(), multiplier) != multipliers.end())
        option.Fail("medal_multiplier", "repeats " + std::to_string(multiplier));
      multipliers.push_back(multiplier);
      option.UInt("lb_medals");
    });
  });
  // Still -1 only if no range was read, so this demands at least one reward. Single tournament
  // rounds have no such demand.
  if (previous < 0) t.Fail("rewards", "must not be empty");
  Reader room = r.Object("room");
  tournament.roomDurationSeconds = room.UInt("duration_seconds");
  tournament.opponentIntervalSeconds = room.UInt("opponent_interval_seconds");
  if (tournament.roomDurationSeconds == 0) room.Fail("duration_seconds", "must be positive");
  if (tournament.opponentIntervalSeconds == 0) room.Fail("opponent_interval_seconds", "must be positive");
  tournament.scoreMin = room.UInt("score_min");
  tournament.scoreMax = room.UInt("score_max");
  if (tournament.scoreMin > tournament.scoreMax) room.Fail("score_min", "must not exceed score_max");
  tournament.wire = entry.at("tournament");
  return tournament;
}

// Checks one leaderboard record and joins its "schedule" with the "leaderboard" JSON, which alone
// becomes the wire copy. As with tournaments, adding it and refusing repeated ids is left to the
// caller, and the games must be loaded first.
Leaderboard Fixtures::ReadLeaderboard(const Json& entry, const std::string& where) const {
  Reader r(entry, where);
  if (!entry.is_object()) r.Fail("", "must be an object");
  Reader l = r.Object("leaderboard");
  if (l.String("id").empty()) l.Fail("id", "must not be empty");
  l.String("name");
  l.String("description");
  l.String("image");
  RequireGame(l, games);
  if (l.UInt("type") > 1) l.Fail("type", "must be 0 (game score) or 1 (medals)");
  if (!l.Field("best_score").is_boolean()) l.Fail("best_score", "must be true or false");
  if (l.UInt("state") > 4) l.Fail("state", "must be between 0 and 4");
  // Low places must strictly rise from 0 or more, as in the tournaments, but no upper bound is set
  // here, and an empty list passes.
  int64_t previous = -1;
  l.Each("rewards", [&](const Reader& band) {
    const uint32_t low = band.UInt("low_place");
    if (static_cast<int64_t>(low) <= previous) band.Fail("low_place", "must rise");
    previous = low;
    band.UInt("ticket");
    band.Amount("token");
  });
  Reader schedule = r.Object("schedule");
  Leaderboard leaderboard;
  leaderboard.periodSeconds = schedule.UInt("period_seconds");
  if (leaderboard.periodSeconds < 60) schedule.Fail("period_seconds", "must be at least 60");
  leaderboard.players = schedule.UInt("players");
  // Zero players is accepted, whereas the join interval below must be at least 1.
  if (leaderboard.players > 10000) schedule.Fail("players", "must be at most 10000");
  leaderboard.joinIntervalSeconds = schedule.UInt("join_interval_seconds");
  if (leaderboard.joinIntervalSeconds == 0) schedule.Fail("join_interval_seconds", "must be positive");
  leaderboard.scoreMin = schedule.UInt("score_min");
  leaderboard.scoreMax = schedule.UInt("score_max");
  if (leaderboard.scoreMin > leaderboard.scoreMax) schedule.Fail("score_min", "must not exceed score_max");
  leaderboard.wire = entry.at("leaderboard");
  return leaderboard;
}

// The pointer leads into the products vector, so it holds only until that vector changes;
// LoadProducts uses it just for the null test before adding.
const Product* Fixtures::FindProduct(std::string_view id) const {
  for (const auto& product : products)
    if (product.id == id) return &product;
  return nullptr;
}

// An entry without a region blocks its whole country; one with a region blocks only that region. A
// place whose own region is empty is therefore matched only by a country-wide entry. The
// comparison is exact, letter case included.
bool Fixtures::IsBlacklisted(const Place& place) const {
  for (const auto& entry : blacklist)
    if (entry.country == place.country && (entry.region.empty() || entry.region == place.region)) return true;
  return false;
}

// The edges belong to the box. Where boxes overlap or share an edge, the one listed first in the
// file wins, so their order there matters. Null means the point lies in no listed region.
const Region* Fixtures::RegionAt(double latitude, double longitude) const {
  for (const auto& region : regions)
    if (latitude >= region.south && latitude <= region.north && longitude >= region.west && longitude <= region.east)
      return &region;
  return nullptr;
}

const SingleTournament* Fixtures::FindSingleTournament(std::string_view id) const {
  for (const auto& tournament : singleTournaments)
    if (tournament.Id() == id) return &tournament;
  return nullptr;
}

// Places count from 0 and both ends of a range are included: with ranges 0-0 and 1-2, place 2 gets
// the second prize and place 3 gets null.
const Prize* Fixtures::PrizeFor(uint32_t place) const {
  for (const auto& prize : onboardingPrizes)
    if (place >= prize.fromPlace && place <= prize.toPlace) return &prize;
  return nullptr;
}

}  // namespace Backend
