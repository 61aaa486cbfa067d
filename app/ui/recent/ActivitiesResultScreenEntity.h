// The pop-up of results that finished since the player last looked: one row per activity,
// by type and then start. Opened by the hub on showActivitiesResultScreenCommand (which set
// activitiesResultScreenActive); closing it clears that flag and disposes it.
#pragma once

#include <memory>
#include <vector>

#include "app/profile/data/ProfileData.h"
#include "app/ui/recent/ActivitiesResultScreenView.h"
#include "engine/GameObject.h"
#include "framework/core/BaseDisposable.h"
#include "framework/ui/screens/ViewTemplate.h"
#include "rx/ReactiveCommand.h"
#include "rx/ReactiveProperty.h"

namespace Vornek::Quintar::UI {

class ActivitiesResultScreenEntity : public Framework::BaseDisposable {
 public:
  struct Ctx {
    Framework::ViewTemplate viewAsset;
    Engine::GameObjectHandle uiRoot;
    std::vector<Data::ProfileData::ActivityPtr> activities;
    std::shared_ptr<::Rx::ReactiveProperty<bool>> activitiesResultScreenActive;
  };

  static std::shared_ptr<ActivitiesResultScreenEntity> Create(Ctx ctx);
  ActivitiesResultScreenView* View() const { return view.Get(); }

 private:
  explicit ActivitiesResultScreenEntity(Ctx ctx) : _ctx(std::move(ctx)) {}
  void Construct();

  Ctx _ctx;
  Engine::ComponentHandle<ActivitiesResultScreenView> view;
};

}  // namespace Vornek::Quintar::UI
