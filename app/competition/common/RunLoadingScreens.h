// The loading screens one game run shows, counted: the overlay counts shows and hides, so a
// run that fails hides exactly the ones it left up, and a new run counts afresh.
//
//   RunLoadingScreens _loading{_ctx.setLoadingScreenType, _ctx.showLoadingScreen, _ctx.hideLoadingScreen};
//   _loading.Show(LoadingScreenType::ExitTournament);  ...  _loading.HideAll();  // on failure
//
// Main thread only.
#pragma once

#include <memory>
#include <utility>

#include "framework/core/ReactiveEvent.h"
#include "framework/core/ReactiveTrigger.h"
#include "framework/startup/LoadingScreenType.h"

namespace Vornek::Quintar::Competition {

class RunLoadingScreens {
 public:
  using Trigger = std::shared_ptr<Framework::Rx::ReactiveTrigger>;
  using TypeEvent = std::shared_ptr<Framework::Rx::ReactiveEvent<Framework::LoadingScreenType>>;

  RunLoadingScreens(TypeEvent setType, Trigger show, Trigger hide)
      : _setType(std::move(setType)), _show(std::move(show)), _hide(std::move(hide)) {}

  void Show(Framework::LoadingScreenType type) {
    _setType->Notify(type);
    _show->Notify();
    ++_shown;
  }
  void Hide() {
    _hide->Notify();
    if (_shown > 0) --_shown;
  }
  // Every one the run showed and has not hidden.
  void HideAll() {
    while (_shown > 0) Hide();
  }
  void Reset() { _shown = 0; }

 private:
  TypeEvent _setType;
  Trigger _show;
  Trigger _hide;
  int _shown = 0;
};

}  // namespace Vornek::Quintar::Competition
