// Keeps the root's `startupSettings` in step with its `absoluteUrl`: every link (the launch
// URL at once, then each later one) is parsed into its path (between the first "://" and the
// first "?", slashes included) and its query arguments. Nothing is URL-decoded; argument
// names are case-sensitive; a later argument of the same name wins.
//
//   UrlParserPm::Parse({"quintar://open?screen=main&tab=wallet", STARTUP})
//     -> {url, "open", {{"screen", "main"}, {"tab", "wallet"}}, STARTUP}
#pragma once

#include <memory>

#include "framework/core/BaseDisposable.h"
#include "framework/startup/StartupSettings.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar {

class UrlParserPm : public Framework::BaseDisposable {
 public:
  struct Ctx {
    std::shared_ptr<::Rx::IReadOnlyReactiveProperty<Framework::AbsoluteUrlData>> absoluteUrl;
    std::shared_ptr<::Rx::ReactiveProperty<Framework::StartupSettings>> startupSettings;
  };

  static std::shared_ptr<UrlParserPm> Create(Ctx ctx);

  static Framework::StartupSettings Parse(const Framework::AbsoluteUrlData& url);

 private:
  explicit UrlParserPm(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Start();

  Ctx _ctx;
};

}  // namespace Vornek::Quintar
