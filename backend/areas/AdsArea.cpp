// "ads/watch": one rewarded ad watched, with the revenue the ad network reported.
#include "backend/areas/Areas.h"
#include "backend/core/ApiError.h"

namespace Backend::Areas {

namespace {

// Far above what one ad earns; anything beyond is a broken client.
constexpr double kMaxRevenue = 1000;

Json Watch(Call& call) {
  double revenue = call.body.Number("revenue");
  if (revenue < 0 || revenue > kMaxRevenue) throw ApiError(Codes::FIELD_INVALID, "Field \"revenue\" is out of range");
  call.db.Run("INSERT INTO ad_watches (account_id, revenue, created_at) VALUES (?, ?, ?)", call.accountId, revenue,
              ToUnixMillis(call.now));
  call.db.Run("UPDATE accounts SET ads_viewed = ads_viewed + 1, lifetime_ads_revenue = lifetime_ads_revenue + ? "
              "WHERE id = ?",
              revenue, call.accountId);
  return nullptr;
}

}  // namespace

void RegisterAds(Router& router) { router.Add("ads/watch", Access::Player, Watch); }

}  // namespace Backend::Areas
