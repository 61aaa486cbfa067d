/*
 * Turns AppsFlyer callbacks into updates of the two reactive properties passed in through the
 * context. Conversion JSON is read into a local copy first, and only a successful read reaches the
 * shared record and its subscribers. Either property may be null, in which case its data is
 * dropped.
 */
#include "framework/analytics/AppsFlyerConversionDataReceiver.h"

#include "framework/core/Debug.h"
#include "framework/http/SecretMasking.h"
#include "framework/json/JsonConverter.h"

namespace Vornek::Framework::Analytics {
namespace {

std::string Quoted(const std::string& text) {
  return "\"" + Networking::SecretMasking::MaskText(text) + "\"";
}

}  // namespace

void AppsFlyerConversionDataReceiver::OnCreated() {
  BaseComponent::OnCreated();
  ReleaseOnDestroy(_ctx);
}

void AppsFlyerConversionDataReceiver::onConversionDataSuccess(std::string conversionDataRaw) {
  if (!_ctx.conversionData) return;
  auto record = _ctx.conversionData->Value();
  // Filled on a copy: text that does not read leaves the stored record as it was.
  AppsFlyerConversionData filled = record ? *record : AppsFlyerConversionData{};
  // Asked for only while no record exists; later callbacks start from a copy that already carries
  // the id.
  if (!record) filled.id = Sdk::AppsFlyer::Current().GetAppsFlyerId();
  try {
    Serialization::JsonConverter::PopulateObject(filled, conversionDataRaw);
  } catch (const std::exception& ex) {
    Debug::LogError("Get conversion data fail. Error is " + Quoted(Debug::ExceptionText(ex)));
    return;
  }
  // Assigning through the pointer keeps the same object, so holders of the record see the new
  // fields without fetching it again.
  if (record) {
    *record = std::move(filled);
  } else {
    record = std::make_shared<AppsFlyerConversionData>(std::move(filled));
  }
  // After an in-place refill the pointer is unchanged, so the notification is forced rather than
  // left to a comparison of values.
  _ctx.conversionData->SetValueAndForceNotify(record);
}

void AppsFlyerConversionDataReceiver::onConversionDataFail(std::string error) {
  Debug::LogError("Get conversion data fail. Error is " + Quoted(error));
}

void AppsFlyerConversionDataReceiver::onAppOpenAttribution(std::string attributionDataRaw) {
  if (_ctx.attributionData) _ctx.attributionData->SetValue(std::move(attributionDataRaw));
}

void AppsFlyerConversionDataReceiver::onAppOpenAttributionFailure(std::string error) {
  Debug::LogError("App open attribution fail. Error is " + Quoted(error));
}

}  // namespace Vornek::Framework::Analytics
