// A loading screen built as the boot scene would carry it (Default and ExitTournament
// variants, a spinner, a modal canvas group), plus a button outside it to tell whether
// input gets through; the suites run it in a ScreenFixture.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/startup/LoadingImageRotation.h"
#include "framework/startup/LoadingScreenView.h"

namespace StartupTest {

struct LoadingScreenParts {
  Vornek::Framework::LoadingScreenView* view = nullptr;
  Engine::UI::CanvasGroup* group = nullptr;
  Engine::GameObject* defaultVariant = nullptr;
  Engine::GameObject* exitVariant = nullptr;
  Engine::GameObject* spinner = nullptr;
};

// Under `uiRoot`.
inline LoadingScreenParts BuildLoadingScreen(Engine::GameObject& uiRoot) {
  using namespace Vornek::Framework;
  LoadingScreenParts parts;
  auto* root = Engine::GameObject::Create("LoadingScreen", &uiRoot).Get();
  Engine::UI::RectTransform::Of(*root).SetAnchors({0, 0}, {1, 1});
  parts.view = root->AddComponent<LoadingScreenView>();
  parts.group = root->AddComponent<Engine::UI::CanvasGroup>();
  parts.group->SetModal(true);
  parts.group->SetAlpha(0);
  parts.group->SetBlocksRaycasts(false);
  parts.group->SetInteractable(false);
  parts.view->loadingScreenCanvasGroup = parts.group;
  parts.defaultVariant = Engine::GameObject::Create("Default", root).Get();
  parts.view->variants[LoadingScreenType::Default] = parts.defaultVariant->AddComponent<LoadingScreenVariantView>();
  parts.exitVariant = Engine::GameObject::Create("ExitTournament", root).Get();
  parts.view->variants[LoadingScreenType::ExitTournament] = parts.exitVariant->AddComponent<LoadingScreenVariantView>();
  parts.spinner = Engine::GameObject::Create("Spinner", parts.defaultVariant).Get();
  parts.spinner->AddComponent<LoadingImageRotation>()->rotationSpeed = 90;
  return parts;
}

inline Engine::UI::Button* BuildButtonOutside(const char* name = "Behind") {
  auto* object = Engine::GameObject::Create(name).Get();
  object->AddComponent<Engine::UI::Canvas>();
  Engine::UI::RectTransform::Of(*object).SetSizeDelta({100, 100});
  return object->AddComponent<Engine::UI::Button>();
}

}  // namespace StartupTest
