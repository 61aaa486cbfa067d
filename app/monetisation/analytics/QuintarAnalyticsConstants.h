// The app's analytics vocabulary shared by the facade and its callers. Two property keys are
// spelled as the providers already hold them: "balance_tikets" (no "c") and
// "ab_сore_tournament", whose "с" is the Cyrillic U+0441 (written as UTF-8 below).
#pragma once

#include "framework/analytics/AnalyticsConstants.h"

namespace Vornek::Quintar::Analytics::QuintarAnalyticsConstants {

namespace Events {
inline constexpr const char* TUTORIAL_STEP_COMPLETE = "tutorial_step_complete";
inline constexpr const char* GAME_START = "game_start";
inline constexpr const char* GAME_END = "game_end";
inline constexpr const char* PURCHASE_BANK = "purchase_bank";
inline constexpr const char* CURRENCY_EARN = "currency_earn";
inline constexpr const char* AD_WATCH_FINISH = "ad_watch_finish";
inline constexpr const char* WITHDRAW_REQUEST = "withdraw_request";
}  // namespace Events

namespace Common {
inline constexpr const char* GAMES_COUNT = "games_count";
inline constexpr const char* SESSION_NUM = "session_num";
}  // namespace Common

namespace Fields {
inline constexpr const char* EVENT_CATEGORY = "event_category";
inline constexpr const char* PURCHASE_PRODUCT_ID = "product_id";
inline constexpr const char* PURCHASE_SKU_ID = "sku_id";
inline constexpr const char* PURCHASE_TRANSACTION_ID = "transaction_id";
inline constexpr const char* PURCHASE_LOCAL_PRICE = "local_price";
inline constexpr const char* PURCHASE_LOCAL_CURRENCY = "local_currency";
inline constexpr const char* PURCHASE_STATUS = "purchase_status";
inline constexpr const char* CURRENCY_TYPE = "type";
inline constexpr const char* TUTORIAL_STEP = "step";
}  // namespace Fields

namespace Properties {
// NAME, PAYER and CHEATER are the framework's own property names: one key, one spelling.
inline constexpr const char* NAME = Framework::Analytics::AnalyticsConstants::Properties::NAME;
inline constexpr const char* AVATAR_ID = "avatar_id";
inline constexpr const char* BALANCE_TIKETS = "balance_tikets";
inline constexpr const char* BALANCE_TOKENS = "balance_tokens";
inline constexpr const char* PAYER = Framework::Analytics::AnalyticsConstants::Properties::PAYER;
inline constexpr const char* CHEATER = Framework::Analytics::AnalyticsConstants::Properties::CHEATER;
inline constexpr const char* PAYMENTS_SUM = "payments_sum";
inline constexpr const char* WITHDRAW_SUM = "withdraw_sum";
inline constexpr const char* ADS_VIEWED = "ads_viewed";
inline constexpr const char* LIFE_TIME_ADS_REVENUE = "lifetime_ads_revenue";
inline constexpr const char* AB_TEST_TOURNAMENT_GROUP = "ab_\xD1\x81" "ore_tournament";
inline constexpr const char* AB_TEST_ADS_GROUP = "ab_ads";
inline constexpr const char* DELETED_USER = "deleted_user";
}  // namespace Properties

namespace Values {
inline constexpr const char* CURRENCY_TICKETS = "tickets";
inline constexpr const char* CURRENCY_TOKENS = "tokens";
inline constexpr const char* CURRENCY_MEDALS = "medals";
inline constexpr const char* DEFAULT_PURCHASE_SOURCE = "unknown";
inline constexpr const char* PURCHASE_BANK_SUCCESS_STATUS = "success";
inline constexpr const char* PURCHASE_BANK_DECLINE_STATUS = "decline";
inline constexpr const char* LAST_ONBOARDING_STEP = "meta_wait_result_close";
}  // namespace Values

}  // namespace Vornek::Quintar::Analytics::QuintarAnalyticsConstants
