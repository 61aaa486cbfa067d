// Compares the app's version with the minimums of the running platform's configuration.
// A start-up check (INIT, asked through `onMandatoryUpdateCheckRequest`) requires an update
// below the soft or the hard minimum; every later configuration answer, once
// `continuousUpdateCheckAllowed` holds, is an in-app check (IN_APP) against the hard minimum
// only. Each check is raised as `mandatoryUpdateChecked`. Versions are read leniently: every
// character but digits and the splitters '.', ',' and '/' is dropped (joining its
// neighbours: "1.2.3 (45)" is 1.2.345), and a missing or unreadable part is 0, so an empty
// minimum never requires an update.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/profile/data/CommonConfiguration.h"
#include "framework/core/BaseDisposable.h"
#include "framework/core/ReactiveEvent.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

enum class VersionCheckType : int32_t {
  INIT = 0,    // start-up check: soft and hard minimum
  IN_APP = 1,  // later check: hard minimum only
};

struct VersionCheckData {
  bool updateRequired = false;
  VersionCheckType type = VersionCheckType::INIT;
  bool operator==(const VersionCheckData&) const = default;
};

class MandatoryUpdateCheckerPm : public Framework::BaseDisposable {
 public:
  struct Version {
    int32_t major = 0;
    int32_t minor = 0;
    int32_t patch = 0;
    auto operator<=>(const Version&) const = default;
  };

  using RequestEvent = Framework::Rx::IReadOnlyReactiveEvent<std::function<void(bool)>>;

  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Data::CommonConfigurationPtr>> commonConfiguration;
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<bool>> continuousUpdateCheckAllowed;
    // The callback gets whether an update is required.
    std::shared_ptr<RequestEvent> onMandatoryUpdateCheckRequest;
    std::shared_ptr<Framework::Rx::ReactiveEvent<VersionCheckData>> mandatoryUpdateChecked;
  };

  static std::shared_ptr<MandatoryUpdateCheckerPm> Create(Ctx ctx);

  static Version ParseRawVersion(std::string_view raw);
  // Whether `appVersion` is lower than `minimum`, both read as ParseRawVersion does.
  static bool IsUpdateRequired(std::string_view appVersion, std::string_view minimum);

 private:
  explicit MandatoryUpdateCheckerPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();
  void OnCommonConfigurationUpdated(const Data::CommonConfigurationPtr& configuration);
  void OnMandatoryUpdateCheckRequest(const std::function<void(bool)>& callback);
  bool CheckMandatoryUpdate(VersionCheckType type);
  // Against the engine's application version.
  static bool IsUpdateRequired(std::string_view minimum);

  Ctx _ctx;
  std::shared_ptr<const Data::PlatformConfiguration> platformConfiguration;  // of the last check
  VersionCheckType versionCheckType = VersionCheckType::INIT;
};

}  // namespace Vornek::Quintar
