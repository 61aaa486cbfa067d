// Base of a screen entity that opens sub-screens of its own, at most one at a time: opening
// one disposes the one before (built first, so the swap shows no gap), and disposing the
// owner disposes the open one first. Profile settings and the account screen are these.
#pragma once

#include <memory>

#include "framework/core/BaseDisposable.h"

namespace Vornek::Quintar::UI {

class SubscreenOwnerEntity : public Framework::BaseDisposable {
 public:
  // Disposes the open sub-screen, then keeps `subscreen` as the open one.
  void ShowSubscreen(std::shared_ptr<Framework::BaseDisposable> subscreen) {
    CloseSubscreen();
    activeSubscreenEntity = std::move(subscreen);
  }
  void CloseSubscreen() {
    if (auto open = std::move(activeSubscreenEntity)) open->Dispose();
    activeSubscreenEntity = nullptr;
  }
  const std::shared_ptr<Framework::BaseDisposable>& ActiveSubscreen() const { return activeSubscreenEntity; }

 protected:
  void OnDispose() override { CloseSubscreen(); }

 private:
  std::shared_ptr<Framework::BaseDisposable> activeSubscreenEntity;  // not a child: replaced and disposed here
};

}  // namespace Vornek::Quintar::UI
