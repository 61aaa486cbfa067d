#include "framework/console/StatsOverlayPm.h"

#include "engine/GameObject.h"
#include "sdk/statsoverlay/StatsOverlay.h"

namespace Vornek::Framework::StatsOverlay {

std::shared_ptr<StatsOverlayPm> StatsOverlayPm::Create(Ctx ctx) {
  auto pm = std::shared_ptr<StatsOverlayPm>(new StatsOverlayPm(std::move(ctx)));
  pm->Start();
  return pm;
}

void StatsOverlayPm::Start() {
  if (_ctx.onConsoleCommand) AddUnsafe(_ctx.onConsoleCommand->Subscribe([](const std::string&) {}));
  ShowStatsOverlay(false);
}

void StatsOverlayPm::ShowStatsOverlay(bool show) {
  if (auto* manager = Engine::GameObject::FindObjectOfType<Sdk::StatsOverlayManager>(true))
    manager->gameObject().SetActive(show);
}

}  // namespace Vornek::Framework::StatsOverlay
