/*
 * Decides whether the welcome pages are needed and, if so, creates the commands and properties
 * that the view and the Pm share. Clicks in the view execute the commands, the Pm answers by
 * writing the properties, and the view redraws from those. With or without pages, the entity ends
 * by executing the play command and disposing itself.
 */
#include "app/ui/onboarding/WelcomeScreenEntity.h"

#include "app/ui/onboarding/WelcomeScreenPm.h"
#include "framework/core/Debug.h"

namespace Vornek::Quintar::UI {

using Games::UI::WelcomeScreenView;

WelcomeScreenEntity::WelcomeScreenEntity(Ctx ctx)
    : _ctx(std::move(ctx)),
      playTournamentGameData{
          .tournament = nullptr, .source = TUTORIAL_SOURCE, .adPayment = true, .tokens = 0, .tickets = 0} {}

std::shared_ptr<WelcomeScreenEntity> WelcomeScreenEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<WelcomeScreenEntity>(new WelcomeScreenEntity(std::move(ctx)));
  entity->Build();
  return entity;
}

void WelcomeScreenEntity::Build() {
  auto& store = _ctx.remoteKeyValueStorage;
  // A stored 1 means the pages were finished before: nothing below is built, so View() stays null.
  if (store && store->Load<int32_t>(WELCOME_SCREEN_SAVE, 0) == 1) {
    _ctx.playTournamentGameCommand->Execute(playTournamentGameData);
    Dispose();
    return;
  }
  showContentPage = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<uint32_t>>());
  unlockContentPage = AddUnsafe(std::make_shared<::Rx::ReactiveCommand<uint32_t>>());
  currentContentPageIndex = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0));
  unlockedContentPages = AddUnsafe(std::make_shared<::Rx::ReactiveProperty<uint32_t>>(0));
  auto close = AddUnsafe(std::make_shared<Framework::Rx::ReactiveTrigger>());
  // Must be subscribed before the Pm is created: with a page count of 0 the Pm notifies close from
  // inside its Create.
  AddUnsafe(close->Subscribe([this] { OnClose(); }));

  // The template is a builder: the page count is read from the built view, which is bound
  // once the Pm has unlocked the first page.
  auto* root = _ctx.uiRoot.Get();
  auto* view = root ? AttachComponent(_ctx.viewAsset.Instantiate<WelcomeScreenView>(*root)) : nullptr;
  if (!view) Debug::LogError("WelcomeScreenEntity: the welcome view could not be built; its pages are skipped");
  AddUnsafe(WelcomeScreenPm::Create({
      .showContentPage = showContentPage,
      .unlockContentPage = unlockContentPage,
      .currentContentPageIndex = currentContentPageIndex,
      .unlockedContentPages = unlockedContentPages,
      .closeScreenTrigger = close,
      .analytics = _ctx.analytics,
      .contentPagesCount = view ? view->GetContentPagesCount() : 0,
  }));
  // When there were no pages, OnClose has already run and disposed this entity, so there is
  // nothing left to bind.
  if (!view || IsDisposed()) return;
  view->SetCtx({showContentPage, unlockContentPage, currentContentPageIndex, unlockedContentPages});
  _view = view;
}

void WelcomeScreenEntity::OnClose() {
  // A close that arrives after disposal must not start the game again.
  if (IsDisposed()) return;
  if (_ctx.remoteKeyValueStorage) _ctx.remoteKeyValueStorage->Save<int32_t>(WELCOME_SCREEN_SAVE, 1);
  _ctx.playTournamentGameCommand->Execute(playTournamentGameData);
  Dispose();
}

}  // namespace Vornek::Quintar::UI
