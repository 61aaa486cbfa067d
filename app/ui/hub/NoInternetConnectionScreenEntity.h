// Opens one more no-internet screen per request (several can be open); closing a screen
// runs the retry of whoever raised it, once. Retries run only while this entity lives:
// when it is disposed (its owner is going away) the open screens close without retrying.
#pragma once

#include <memory>

#include "app/ui/hub/NoInternetConnectionScreenView.h"
#include "app/ui/hub/RetryScreensEntity.h"

namespace Vornek::Quintar::UI {

class NoInternetConnectionScreenEntity : public RetryScreensEntity<NoInternetConnectionScreenView> {
 public:
  static std::shared_ptr<NoInternetConnectionScreenEntity> Create(Ctx ctx) {
    return Start(std::shared_ptr<NoInternetConnectionScreenEntity>(new NoInternetConnectionScreenEntity(std::move(ctx))));
  }

 protected:
  // Every destruction of the view, the close button's included, runs the retry.
  NoInternetConnectionScreenView::Ctx ViewCtx(std::function<void()> retry) override { return {std::move(retry)}; }

 private:
  explicit NoInternetConnectionScreenEntity(Ctx ctx) : RetryScreensEntity(std::move(ctx)) {}
};

}  // namespace Vornek::Quintar::UI
