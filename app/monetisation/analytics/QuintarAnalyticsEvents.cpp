// The typed event operations of the facade: each writes its fields in a fixed order and
// hands them to Track. Optional fields go through the Add*IfValid helpers (set only when
// the text is not empty or the number not 0).
#include <utility>

#include "app/monetisation/analytics/QuintarAnalyticsConstants.h"
#include "app/monetisation/analytics/QuintarAnalyticsService.h"
#include "engine/Time.h"
#include "framework/ui/extensions/TimeExtensions.h"

namespace Vornek::Quintar::Analytics {

namespace {

using Framework::Analytics::AnalyticsValue;
using Framework::Extensions::TimeExtensions::ToAnalyticsUniversalTime;
using AnalyticsDictionary = QuintarAnalyticsService::AnalyticsDictionary;
namespace Constants = QuintarAnalyticsConstants;

// What an earned and a spent amount of a currency both report first.
AnalyticsDictionary CurrencyMoveData(const std::string& source, double amount, const std::string& type,
                                     double balanceBefore, double balanceAfter) {
  // Every field goes through Set, so an empty source or type and a zero amount or balance still
  // appear. The balances are taken as passed in and nothing here checks them against the amount:
  // an earn of 5 on a balance of 10 reads amount 5, balance_old 10, balance_new 15 only because
  // the caller gave those three numbers.
  AnalyticsDictionary data;
  data.Set("source", AnalyticsValue(source));
  data.Set("amount", AnalyticsValue(amount));
  data.Set(Constants::Fields::CURRENCY_TYPE, AnalyticsValue(type));
  data.Set("balance_old", AnalyticsValue(balanceBefore));
  data.Set("balance_new", AnalyticsValue(balanceAfter));
  return data;
}

// The remote-config segment events differ only in their name.
AnalyticsDictionary SegmentData(const std::string& segment) {
  // An empty segment is still written, so a segment event has this key whatever the remote config
  // gave.
  AnalyticsDictionary data;
  data.Set("segment", AnalyticsValue(segment));
  return data;
}

}  // namespace

// ---- parameter helpers -----------------------------------------------------------------

void QuintarAnalyticsService::AddStringParameterIfValid(AnalyticsDictionary& data, const std::string& key,
                                                        const std::string& value) {
  // An empty text skips the Set and does not erase: a value already held under the key stays. That
  // matters when the target is the long-lived user property cache, which WriteConversionFields
  // fills through this helper.
  if (!value.empty()) data.Set(key, AnalyticsValue(value));
}

// Only the list itself is tested, not its items: an empty list adds no key, while a list holding
// one empty string is sent as it is.
void QuintarAnalyticsService::AddStringArrayParameterIfValid(AnalyticsDictionary& data, const std::string& key,
                                                             const std::vector<std::string>& value) {
  if (!value.empty()) data.Set(key, AnalyticsValue(value));
}

// Zero means "nothing to report" here, while negative numbers pass: an error code of -1 is sent, 0
// leaves the key out. A counter for which 0 is a real reading has to use Set directly, as the
// scores do.
void QuintarAnalyticsService::AddIntParameterIfValid(AnalyticsDictionary& data, const std::string& key,
                                                     int32_t value) {
  if (value != 0) data.Set(key, AnalyticsValue(value));
}

void QuintarAnalyticsService::AddDoubleParameterIfValid(AnalyticsDictionary& data, const std::string& key,
                                                        double value) {
  if (value != 0) data.Set(key, AnalyticsValue(value));
}

// Copies the ad network's statistics into an event that already has its own fields. Each field is
// optional by itself, so the set of keys varies with what the network filled in: a watch with
// revenue 0.02 and error code 0 reports "revenue" and no "error_code". It needs no facade
// instance, which lets the free function AdWatchData call it.
void QuintarAnalyticsService::ApplyAdvertisementStatsToProperties(
    AnalyticsDictionary& data, const Framework::Advertisements::AdvertisementWatchStats& stats) {
  AddStringParameterIfValid(data, "auction_id", stats.auctionId);
  AddStringParameterIfValid(data, "ad_unit", stats.adUnit);
  AddStringParameterIfValid(data, "country", stats.country);
  AddStringParameterIfValid(data, "ab", stats.ab);
  AddStringParameterIfValid(data, "segment_name", stats.segmentName);
  AddStringParameterIfValid(data, "ad_network", stats.adNetwork);
  AddStringParameterIfValid(data, "instance_name", stats.instanceName);
  AddStringParameterIfValid(data, "instance_id", stats.instanceId);
  AddDoubleParameterIfValid(data, "revenue", stats.revenue);
  AddStringParameterIfValid(data, "precision", stats.precision);
  // This key differs from "lifetime_ads_revenue", which AdWatchData writes from its own argument;
  // one event can hold both figures, and merging the names would make one hide the other.
  AddDoubleParameterIfValid(data, "network_lifetime_revenue", stats.lifetimeRevenue);
  AddIntParameterIfValid(data, "error_code", stats.errorCode);
  AddStringParameterIfValid(data, "error_description", stats.errorDescription);
}

// ---- catalogue ---------------------------------------------------------------------------

void QuintarAnalyticsService::FirstLoadingTime(const std::string& stepName, double duration, double durationTotal,
                                               AnalyticEventType eventType) {
  // Startup steps are reported only while the context asks for them; otherwise nothing is built or
  // sent.
  if (!_ctx.isStartupAnalyticsCollect) return;
  AnalyticsDictionary data;
  data.Set("step", AnalyticsValue(stepName));
  data.Set("duration", AnalyticsValue(duration));
  data.Set("duration_total", AnalyticsValue(durationTotal));
  // Fixed in the constructor from a flag kept on the device, so it is the same for every loading
  // step of one run and does not depend on the player.
  data.Set("first_launch", AnalyticsValue(_isFirstLaunch));
  // Narrowed to single precision on purpose of the field's type: the value handed to the receivers
  // is a float, while both durations above stay doubles.
  data.Set("time", AnalyticsValue(static_cast<float>(Engine::Time::RealtimeSinceStartup())));
  // Known only after SetUserId has run. Steps reported before that go out without the key, so a
  // missing "first_session" means "not known yet", not false.
  if (_isFirstSession) data.Set("first_session", AnalyticsValue(*_isFirstSession));
  Track("first_loading_time", eventType, std::move(data));
}

// Source and result are always present; the rest depends on how far the location check came. The
// status argument is sent under the key "result", the same key NotificationRequest uses for its
// status.
void QuintarAnalyticsService::CheckLocation(const std::string& source, const std::string& status,
                                            const std::string& method, const std::string& country,
                                            const std::string& region, float latitude, float longitude,
                                            double rawTimestamp, Framework::DateTime timestamp) {
  AnalyticsDictionary data;
  data.Set("source", AnalyticsValue(source));
  data.Set("result", AnalyticsValue(status));
  AddStringParameterIfValid(data, "method", method);
  AddStringParameterIfValid(data, "country", country);
  AddStringParameterIfValid(data, "region", region);
  // Coordinates keep their single precision on the wire.
  if (latitude != 0) data.Set("latitude", AnalyticsValue(latitude));
  // Each coordinate is tested alone and 0 counts as not given: latitude 0 with longitude 32.5
  // sends only the longitude.
  if (longitude != 0) data.Set("longitude", AnalyticsValue(longitude));
  // The raw number decides for both time fields. With a raw timestamp of 0 the converted one is
  // left out too, whatever the timestamp argument holds, so the two keys appear together or not at
  // all.
  if (rawTimestamp != 0) {
    data.Set("timestamp_raw", AnalyticsValue(rawTimestamp));
    data.Set("timestamp", AnalyticsValue(ToAnalyticsUniversalTime(timestamp)));
  }
  Track("check_location", AnalyticEventType::USER, std::move(data));
}

// The SKU is the one optional field; price and currency code are always written side by side,
// because a local price means nothing without its currency. The price is passed on as a Decimal
// and is not turned into a floating-point number here.
void QuintarAnalyticsService::PurchaseStart(const std::string& type, const std::string& productId,
                                            const std::string& source, Framework::Decimal localPrice,
                                            const std::string& localCurrencyCode, const std::string& skuId) {
  AnalyticsDictionary data;
  data.Set("type", AnalyticsValue(type));
  data.Set(Constants::Fields::PURCHASE_PRODUCT_ID, AnalyticsValue(productId));
  data.Set("source", AnalyticsValue(source));
  data.Set(Constants::Fields::PURCHASE_LOCAL_PRICE, AnalyticsValue(localPrice));
  data.Set(Constants::Fields::PURCHASE_LOCAL_CURRENCY, AnalyticsValue(localCurrencyCode));
  AddStringParameterIfValid(data, Constants::Fields::PURCHASE_SKU_ID, skuId);
  Track("purchase_start", AnalyticEventType::USER, std::move(data));
}

// Reports the outcome of a purchase with the same product, price, currency and SKU keys as
// PurchaseStart, so the two events can be compared field by field. Unlike the start event it has
// no source. The status is sent unchecked; the shared vocabulary holds "success" and "decline" for
// it.
void QuintarAnalyticsService::PurchaseBank(const std::string& type, const std::string& productId,
                                           Framework::Decimal localPrice, const std::string& localCurrencyCode,
                                           const std::string& status, const std::string& transactionId,
                                           const std::string& skuId) {
  AnalyticsDictionary data;
  data.Set("type", AnalyticsValue(type));
  data.Set(Constants::Fields::PURCHASE_PRODUCT_ID, AnalyticsValue(productId));
  data.Set(Constants::Fields::PURCHASE_LOCAL_PRICE, AnalyticsValue(localPrice));
  data.Set(Constants::Fields::PURCHASE_LOCAL_CURRENCY, AnalyticsValue(localCurrencyCode));
  data.Set(Constants::Fields::PURCHASE_STATUS, AnalyticsValue(status));
  AddStringParameterIfValid(data, Constants::Fields::PURCHASE_SKU_ID, skuId);
  // Left out when there is no transaction id, so a purchase without one does not report an empty
  // id.
  AddStringParameterIfValid(data, Constants::Fields::PURCHASE_TRANSACTION_ID, transactionId);
  Track(Constants::Events::PURCHASE_BANK, AnalyticEventType::USER, std::move(data));
}

// Asks the filter in the context whether the step may be reported, and sends the event from the
// filter's answer, not from this call. With no filter bound no tutorial step is tracked at all.
void QuintarAnalyticsService::TutorialStep(const std::string& refStepName) {
  if (!_ctx.tryTrackTutorialStep) return;
  // Not cached yet (no games count bound): the filter is asked with 0 games.
  uint32_t gamesCount = 0;
  // The count is read as uint32_t, the type SetGamesCount stores. After SetGamesCount(3) the
  // filter is asked with 3; a value cached under another type would not match and the filter would
  // see 0.
  if (const AnalyticsValue* cached = _userPropertiesCache.Find(Constants::Common::GAMES_COUNT)) {
    if (const uint32_t* count = cached->TryGet<uint32_t>()) gamesCount = *count;
  }
  // The filter may answer later: bind weakly.
  std::weak_ptr<QuintarAnalyticsService> weak = WeakSelf(this);
  TutorialStepAnswer answer = [weak](bool allowed, const std::string& stepName) {
    // A refusal ends here without an event.
    if (!allowed) return;
    // Two separate checks: the facade may be gone by the time the answer comes, or still be held
    // by someone although it has been disposed of. The locked pointer also keeps it alive until
    // Track returns.
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    AnalyticsDictionary data;
    // The name comes from the answer, not from refStepName, so the filter decides which step name
    // is reported.
    data.Set(Constants::Fields::TUTORIAL_STEP, AnalyticsValue(stepName));
    self->Track(Constants::Events::TUTORIAL_STEP_COMPLETE, AnalyticEventType::USER, std::move(data));
  };
  // The answer is moved into the call and must not be used afterwards. It may run inside Notify or
  // later; the lambda holds its own weak pointer and no reference to this function's locals, so
  // both work.
  _ctx.tryTrackTutorialStep->Notify(TutorialAnalyticsData{refStepName, gamesCount}, std::move(answer));
}

// The start knows only the tournament; the id of the single try first appears in GameEnd. The
// multiplier is always written, whatever its value.
void QuintarAnalyticsService::GameStart(const std::string& tournamentId, const std::string& startOption,
                                        uint32_t medalsMultiplier) {
  AnalyticsDictionary data;
  data.Set("tour_id", AnalyticsValue(tournamentId));
  data.Set("start_option", AnalyticsValue(startOption));
  data.Set("medals_multiplyer", AnalyticsValue(medalsMultiplier));
  Track(Constants::Events::GAME_START, AnalyticEventType::USER, std::move(data));
}

// The participation id is sent as "tour_try_id" here and in GameStats, but as "participation_id"
// in the room events. Whoever joins game and room events has to match these two keys.
void QuintarAnalyticsService::GameEnd(const std::string& tournamentId, const std::string& participationId,
                                      uint32_t score) {
  AnalyticsDictionary data;
  data.Set("tour_id", AnalyticsValue(tournamentId));
  data.Set("tour_try_id", AnalyticsValue(participationId));
  // Written directly and not through the helpers, so a game lost with score 0 still reports its
  // score.
  data.Set("score", AnalyticsValue(score));
  Track(Constants::Events::GAME_END, AnalyticEventType::USER, std::move(data));
}

// Completes statistics gathered by the game itself. Without a dictionary there is no event, but an
// empty dictionary still sends one with the three common fields. The dictionary is taken by value,
// so the additions do not reach the caller's copy.
void QuintarAnalyticsService::GameStats(const std::string& tournamentId, const std::string& participationId,
                                        const std::string& gameName, uint32_t score,
                                        std::optional<AnalyticsDictionary> data) {
  if (!data) return;
  // The common fields are written after the game's own, under the same keys as in GameEnd, so both
  // events of one try can be matched.
  data->Set("tour_id", AnalyticsValue(tournamentId));
  data->Set("tour_try_id", AnalyticsValue(participationId));
  data->Set("score", AnalyticsValue(score));
  // Every game gets its own event name: a gameName of "blocks" gives "game_stats_blocks". The name
  // is joined as it is, so a changed game name starts a new event for the providers.
  Track("game_stats_" + gameName, AnalyticEventType::USER, std::move(data));
}

// The number is passed on as the caller counts it; nothing is counted or remembered here.
void QuintarAnalyticsService::GameBlocksClearField(uint32_t clearNum) {
  AnalyticsDictionary data;
  data.Set("clear_num", AnalyticsValue(clearNum));
  Track("game_blocks_clear_field", AnalyticEventType::USER, std::move(data));
}

// The event has no fields of its own: its name is the message. Track still adds the "user"
// category.
void QuintarAnalyticsService::GameFreeModeRestricted() {
  Track("game_free_mode_restricted", AnalyticEventType::USER, AnalyticsDictionary{});
}

// Describes the room as it is when the player enters. The room's start time passes through
// ToAnalyticsUniversalTime, as all dates in these events do, so dates from different events share
// one form.
void QuintarAnalyticsService::RoomStart(const std::string& tournamentId, const std::string& participationId,
                                        const std::string& roomId, Framework::DateTime startTime, bool isRoomClosed,
                                        int32_t usersCount, uint32_t usersMaxCount) {
  AnalyticsDictionary data;
  data.Set("tour_id", AnalyticsValue(tournamentId));
  data.Set("participation_id", AnalyticsValue(participationId));
  data.Set("room_id", AnalyticsValue(roomId));
  data.Set("room_start_date", AnalyticsValue(ToAnalyticsUniversalTime(startTime)));
  // The closed flag is reported as a word: true gives "end", false gives "waiting". An open room
  // with 3 of 5 players reads "waiting", users_count 3, users_max_count 5.
  data.Set("room_state", AnalyticsValue(isRoomClosed ? "end" : "waiting"));
  data.Set("users_count", AnalyticsValue(usersCount));
  data.Set("users_max_count", AnalyticsValue(usersMaxCount));
  Track("room_start", AnalyticEventType::USER, std::move(data));
}

// Repeats the three ids and the start date of RoomStart under the same keys, so the two events can
// be paired, and adds the result. Rewards are always written: a place without a prize reports
// token_reward 0 and medal_reward 0 rather than missing keys.
void QuintarAnalyticsService::RoomEnd(const std::string& tournamentId, const std::string& participationId,
                                      const std::string& roomId, Framework::DateTime startTime,
                                      Framework::DateTime finishTime, uint32_t score, uint32_t place,
                                      double tokensReward, uint32_t medalsReward) {
  AnalyticsDictionary data;
  data.Set("tour_id", AnalyticsValue(tournamentId));
  data.Set("participation_id", AnalyticsValue(participationId));
  data.Set("room_id", AnalyticsValue(roomId));
  data.Set("room_start_date", AnalyticsValue(ToAnalyticsUniversalTime(startTime)));
  data.Set("room_end_date", AnalyticsValue(ToAnalyticsUniversalTime(finishTime)));
  data.Set("score", AnalyticsValue(score));
  data.Set("final_place", AnalyticsValue(place));
  data.Set("token_reward", AnalyticsValue(tokensReward));
  data.Set("medal_reward", AnalyticsValue(medalsReward));
  Track("room_end", AnalyticEventType::USER, std::move(data));
}

// The leaderboard is called a league in everything that is sent, from the event name to the id and
// dates. "league_id" is also the key CurrencyEarn uses, which ties the payout to the leaderboard
// it came from.
void QuintarAnalyticsService::LeaderboardEnd(const std::string& leaderboardId, Framework::DateTime startTime,
                                             Framework::DateTime finishTime, const std::string& gameId,
                                             const std::string& scoreType, bool isBestScore, uint32_t place,
                                             double tokensReward, uint32_t tryCount) {
  AnalyticsDictionary data;
  data.Set("league_id", AnalyticsValue(leaderboardId));
  data.Set("league_start_date", AnalyticsValue(ToAnalyticsUniversalTime(startTime)));
  data.Set("league_end_date", AnalyticsValue(ToAnalyticsUniversalTime(finishTime)));
  data.Set("game_id", AnalyticsValue(gameId));
  data.Set("score_type", AnalyticsValue(scoreType));
  data.Set("best_score", AnalyticsValue(isBestScore));
  data.Set("try_count", AnalyticsValue(tryCount));
  // Place and token reward use the same keys as RoomEnd, so results of rooms and leaderboards can
  // be read alike; there is no medal reward in this event.
  data.Set("final_place", AnalyticsValue(place));
  data.Set("token_reward", AnalyticsValue(tokensReward));
  Track("league_end_reward", AnalyticEventType::USER, std::move(data));
}

// The optional ids tell where the money came from: a room prize may carry tour_id and room_id with
// no league_id. All of them are plain strings in a row, so two swapped arguments still compile;
// note that roomId comes before leaderboardId in the signature although it is written last.
void QuintarAnalyticsService::CurrencyEarn(const std::string& source, double amount, const std::string& type,
                                           double balanceBefore, double balanceAfter, const std::string& tournamentId,
                                           const std::string& tournamentSystemName, const std::string& roomId,
                                           const std::string& leaderboardId, const std::string& productId) {
  AnalyticsDictionary data = CurrencyMoveData(source, amount, type, balanceBefore, balanceAfter);
  AddStringParameterIfValid(data, "tour_id", tournamentId);
  AddStringParameterIfValid(data, "tour_system_name", tournamentSystemName);
  AddStringParameterIfValid(data, "league_id", leaderboardId);
  AddStringParameterIfValid(data, Constants::Fields::PURCHASE_PRODUCT_ID, productId);
  AddStringParameterIfValid(data, "room_id", roomId);
  Track(Constants::Events::CURRENCY_EARN, AnalyticEventType::USER, std::move(data));
}

// The amount is sent with the sign the caller gave it. Direction shows in the event name and the
// balances: spending 3 from 10 is meant to read balance_old 10, balance_new 7.
void QuintarAnalyticsService::CurrencySpend(const std::string& source, double amount, const std::string& type,
                                            double balanceBefore, double balanceAfter,
                                            const std::string& tournamentId) {
  AnalyticsDictionary data = CurrencyMoveData(source, amount, type, balanceBefore, balanceAfter);
  AddStringParameterIfValid(data, "tour_id", tournamentId);
  Track("currency_spend", AnalyticEventType::USER, std::move(data));
}

void QuintarAnalyticsService::NotificationRequest(const std::string& source, const std::string& status) {
  AnalyticsDictionary data;
  data.Set("source", AnalyticsValue(source));
  data.Set("result", AnalyticsValue(status));
  // The last argument turns the default data off, so Track does not add the cached games count and
  // session number to this event.
  Track("notification_request", AnalyticEventType::USER, std::move(data), false);
}

// The id is written even when empty, so an opening from a notification is counted in any case.
void QuintarAnalyticsService::NotificationAppOpen(const std::string& notificationId) {
  AnalyticsDictionary data;
  data.Set("notification_id", AnalyticsValue(notificationId));
  Track("notification_app_open", AnalyticEventType::USER, std::move(data));
}

namespace {

// Builds the fields shared by the start and the finish of an ad, so that both events always have
// the same keys for the same input. The facade's own figures come first and the ad network's
// statistics last.
QuintarAnalyticsService::AnalyticsDictionary AdWatchData(const std::string& passId, const std::string& adType,
                                                          const std::string& placement, uint32_t number,
                                                          const Framework::Advertisements::AdvertisementWatchStats& stats,
                                                          double lifetimeAdsRevenue) {
  QuintarAnalyticsService::AnalyticsDictionary data;
  data.Set("num", AnalyticsValue(number));
  // Written with Set, so a player with no ad revenue so far reports 0; the network's own lifetime
  // figure in stats is left out when it is 0.
  data.Set("lifetime_ads_revenue", AnalyticsValue(lifetimeAdsRevenue));
  QuintarAnalyticsService::AddStringParameterIfValid(data, "tournament_pass_id", passId);
  QuintarAnalyticsService::AddStringParameterIfValid(data, "ad_type", adType);
  QuintarAnalyticsService::AddStringParameterIfValid(data, "placement", placement);
  QuintarAnalyticsService::ApplyAdvertisementStatsToProperties(data, stats);
  return data;
}

}  // namespace

// Statistics the network has not filled in by the start are simply absent from the event, because
// the shared builder skips empty ones.
void QuintarAnalyticsService::AdWatchStart(const std::string& passId, const std::string& adType,
                                           const std::string& placement, uint32_t number,
                                           const Framework::Advertisements::AdvertisementWatchStats& stats,
                                           double lifetimeAdsRevenue) {
  Track("ad_watch_start", AnalyticEventType::USER,
        AdWatchData(passId, adType, placement, number, stats, lifetimeAdsRevenue));
}

// Same arguments and fields as the start; only the event name tells them apart, so a field added
// to AdWatchData appears in both.
void QuintarAnalyticsService::AdWatchFinish(const std::string& passId, const std::string& adType,
                                            const std::string& placement, uint32_t number,
                                            const Framework::Advertisements::AdvertisementWatchStats& stats,
                                            double lifetimeAdsRevenue) {
  Track(Constants::Events::AD_WATCH_FINISH, AnalyticEventType::USER,
        AdWatchData(passId, adType, placement, number, stats, lifetimeAdsRevenue));
}

// The unit of the time is the caller's choice; the number is sent unchanged, 0 included.
void QuintarAnalyticsService::AdWaitingTime(const std::string& passId, const std::string& adType,
                                            const std::string& placement, const std::string& reason, double time) {
  AnalyticsDictionary data;
  data.Set("reason", AnalyticsValue(reason));
  // Always present, also empty: the providers' reports group by it.
  data.Set("placement", AnalyticsValue(placement));
  data.Set("time", AnalyticsValue(time));
  AddStringParameterIfValid(data, "tournament_pass_id", passId);
  AddStringParameterIfValid(data, "ad_type", adType);
  Track("ad_waiting_time", AnalyticEventType::USER, std::move(data));
}

// Only the status is certain here. In contrast to AdWaitingTime an empty placement is left out,
// and no network statistics are sent, not even an error code.
void QuintarAnalyticsService::AdShowFailed(const std::string& passId, const std::string& adType,
                                           const std::string& placement, const std::string& watchStatus) {
  AnalyticsDictionary data;
  data.Set("watch_status", AnalyticsValue(watchStatus));
  AddStringParameterIfValid(data, "tournament_pass_id", passId);
  AddStringParameterIfValid(data, "ad_type", adType);
  AddStringParameterIfValid(data, "placement", placement);
  Track("ad_show_failed", AnalyticEventType::USER, std::move(data));
}

// The field is the amount of this one request. A user property with the same text as its key is
// set by SetWithdrawSum; this event does not change it.
void QuintarAnalyticsService::WithdrawRequest(double amount) {
  AnalyticsDictionary data;
  data.Set("withdraw_sum", AnalyticsValue(amount));
  Track(Constants::Events::WITHDRAW_REQUEST, AnalyticEventType::USER, std::move(data));
}

// The event name is written in Latin letters throughout, while the user property for the same
// test, AB_TEST_TOURNAMENT_GROUP, contains a Cyrillic letter. The two look alike but are different
// strings, so the constant can't stand in for this name.
void QuintarAnalyticsService::RemoteConfigTournamentSegment(const std::string& segment) {
  Track("ab_core_tournament", AnalyticEventType::SYSTEM, SegmentData(segment));
}

// Here the event name and the user property AB_TEST_ADS_GROUP are the same text, yet sending the
// event does not set the property; SetAdsAbTestGroup does that.
void QuintarAnalyticsService::RemoteConfigAdsSegment(const std::string& segment) {
  Track("ab_ads", AnalyticEventType::SYSTEM, SegmentData(segment));
}

void QuintarAnalyticsService::AccountLogin(const std::string& oldAccountId, const std::string& newAccountId) {
  AnalyticsDictionary data;
  data.Set("old_account_id", AnalyticsValue(oldAccountId));
  data.Set("new_account_id", AnalyticsValue(newAccountId));
  // The default data is turned off: the event names two accounts, while the cached counts can
  // belong to only one of them.
  Track("account_login", AnalyticEventType::USER, std::move(data), false);
}

// Only reports the deletion. The "deleted_user" property is separate and changes through
// SetDeletedUserFlag.
void QuintarAnalyticsService::DeleteUser(const std::string& type) {
  AnalyticsDictionary data;
  data.Set("type", AnalyticsValue(type));
  Track("delete_user", AnalyticEventType::USER, std::move(data));
}

}  // namespace Vornek::Quintar::Analytics
