#pragma once
// The framework's shared analytics vocabulary: default fields every event carries, and
// field and property names the framework's receivers read. "app_vesion" is spelled so
// on the wire.

namespace Vornek::Framework::Analytics::AnalyticsConstants {

namespace Common {
inline constexpr const char* BUILD_DESCRIPTION = "build";
inline constexpr const char* APP_VERSION = "app_vesion";
inline constexpr const char* PLAYER_ID = "user_id";
}  // namespace Common

namespace Events {
inline constexpr const char* INAPP = "in_app";
}  // namespace Events

namespace Fields {
inline constexpr const char* PURCHASE_EVENT_ARGS = "purchase_event_args";
inline constexpr const char* WAS_ONLINE = "was_online";
inline constexpr const char* FPS = "fps";
inline constexpr const char* NOTCH = "notch";
inline constexpr const char* SCREEN_RESOLUTION = "screen_resolution";
inline constexpr const char* MEMORY = "memory";
inline constexpr const char* ORIENTATION = "orientation";
inline constexpr const char* DPI = "dpi";
}  // namespace Fields

namespace Properties {
inline constexpr const char* NAME = "name";
inline constexpr const char* PAYER = "payer";
inline constexpr const char* CHEATER = "cheater";
}  // namespace Properties

}  // namespace Vornek::Framework::Analytics::AnalyticsConstants
