#pragma once
// FacebookEntity: starts the Facebook SDK and reports app activation, at once when the SDK
// is already initialised, else when its initialisation completes.

#include <memory>

#include "framework/core/BaseDisposable.h"

namespace Vornek::Framework::Analytics {

class FacebookEntity : public BaseDisposable {
 public:
  static std::shared_ptr<FacebookEntity> Create();
  FacebookEntity();
};

}  // namespace Vornek::Framework::Analytics
