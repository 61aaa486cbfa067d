/*
 * Turns location events into message screens. Each handler picks a template from the container
 * view and hands it to Show, which builds the new screen, closes the open one and stores the new
 * one in `activeSubscreen`. A screen's close button, the `closeScreen` trigger and disposal all
 * end in CloseScreen. Show and CloseScreen both finish with ShowSupportLink, so the support line
 * is visible just while a message screen is open.
 */
#include "app/ui/location/LocationCheckScreensEntity.h"

#include <utility>

#include "app/ui/hub/ExternalUrl.h"
#include "engine/ReleaseQueue.h"

namespace Vornek::Quintar::UI {

std::shared_ptr<LocationCheckScreensEntity> LocationCheckScreensEntity::Create(Ctx ctx) {
  auto entity = std::shared_ptr<LocationCheckScreensEntity>(new LocationCheckScreensEntity(std::move(ctx)));
  // The templates are builders, not scene objects: there is nothing of them to hide.
  entity->view = entity->OpenScreen<LocationCheckScreensView>(
      entity->_ctx.viewAsset, entity->_ctx.uiRoot,
      LocationCheckScreensView::Ctx{[] { ExternalUrl::Open(SUPPORT_MAIL_URL); }});
  if (auto* opened = entity->view.Get()) opened->gameObject().SetActive(true);
  // Nothing is open yet, so this first call hides the support line.
  entity->ShowSupportLink();
  // Comes after the view is opened: the handlers return early without a container, so an event
  // arriving sooner would be lost.
  entity->Subscribe();
  return entity;
}

void LocationCheckScreensEntity::Subscribe() {
  auto* self = this;
  // Each source is optional; a null one in the ctx is simply not listened to.
  if (_ctx.showLocationRequestScreenEvent)
    AddUnsafe(_ctx.showLocationRequestScreenEvent->Subscribe(
        [self](const std::function<void()>& onClosed) { self->ShowRequest(onClosed); }));
  if (_ctx.showLocationNotAccessScreenEvent)
    AddUnsafe(_ctx.showLocationNotAccessScreenEvent->Subscribe(
        [self](const Location::LocationCheckData& data) { self->ShowNotAllowed(data); }));
  if (_ctx.showLocationRejectedScreenEvent)
    AddUnsafe(_ctx.showLocationRejectedScreenEvent->Subscribe(
        [self](const Location::LocationCheckData& data) { self->ShowRejected(data); }));
  if (_ctx.closeScreen) AddUnsafe(_ctx.closeScreen->Subscribe([self] { self->CloseScreen(); }));
}

// `onClosed` runs only through the screen's own close command. If `closeScreen`, a newer message
// or disposal takes the request away, the action is dropped with it.
void LocationCheckScreensEntity::ShowRequest(const std::function<void()>& onClosed) {
  auto* container = view.Get();
  if (!container) return;
  // The action runs once, after the screen has gone.
  auto pending = std::make_shared<std::function<void()>>(onClosed);
  // Weak, because this entity owns the screen that stores the callback; a strong pointer would
  // form a cycle.
  std::weak_ptr<LocationCheckScreensEntity> weak = WeakSelf(this);
  Show(container->locationRequestScreenViewTemplate, true, [weak, pending] {
    auto self = weak.lock();
    if (!self || self->IsDisposed()) return;
    // Closing comes first because the action may open another message screen, which a later
    // CloseScreen would take away.
    self->CloseScreen();
    // The exchange empties the shared slot before the call, so a repeated or nested click finds
    // nothing to run.
    if (auto action = std::exchange(*pending, nullptr)) action();
  });
}

void LocationCheckScreensEntity::ShowNotAllowed(const Location::LocationCheckData& data) {
  auto* container = view.Get();
  if (!container) return;
  // A missing property counts as never asked.
  const bool askedBefore = _ctx.locationAccessRequestedFirst && _ctx.locationAccessRequestedFirst->Value();
  // Asked before and a soft check gives the settings variant; asked before and a hard check still
  // gives the plain one, since its buttons are hidden anyway.
  const auto& screen = askedBefore && !data.isHardCheck ? container->locationNotAllowWithSettingsScreenViewTemplate
                                                        : container->locationNotAllowScreenViewTemplate;
  Show(screen, !data.isHardCheck, nullptr);
}

void LocationCheckScreensEntity::ShowRejected(const Location::LocationCheckData& data) {
  auto* container = view.Get();
  if (!container) return;
  Show(container->locationRejectedScreenViewTemplate, !data.isHardCheck, nullptr);
}

// The new screen is built before the old one goes, so the container is never empty between.
void LocationCheckScreensEntity::Show(const Framework::ViewTemplate& screen, bool buttonsEnabled,
                                      std::function<void()> onClosed) {
  if (IsDisposed()) return;
  Engine::GameObjectHandle root;
  if (auto* container = view.Get()) root = container->gameObject().Handle();
  std::weak_ptr<LocationCheckScreensEntity> weak = WeakSelf(this);
  // Screens without an action of their own just close themselves.
  if (!onClosed)
    onClosed = [weak] {
      if (auto self = weak.lock(); self && !self->IsDisposed()) self->CloseScreen();
    };
  auto next = LocationScreenEntity::Create(
      {.viewAsset = screen, .uiRoot = root, .buttonsEnabled = buttonsEnabled, .screenClosed = std::move(onClosed)});
  // Must run before `next` is stored, as it disposes whatever `activeSubscreen` holds. It also
  // hides the support line, which the last call here shows again.
  CloseScreen();
  activeSubscreen = std::move(next);
  ShowSupportLink();
}

// The support line is part of the container, over whichever message screen is open.
void LocationCheckScreensEntity::ShowSupportLink() {
  auto* container = view.Get();
  auto* links = container ? container->hyperlinks.Get() : nullptr;
  if (!links) return;
  links->gameObject().SetActive(activeSubscreen != nullptr);
  // A screen built later becomes a newer sibling, so the line is moved to the end again to stay on
  // top.
  links->gameObject().SetAsLastSibling();
}

// Disposed here; its memory goes at the end of the frame, as its own close may be running.
void LocationCheckScreensEntity::CloseScreen() {
  // The field is cleared before Dispose, so a nested CloseScreen finds null and does not dispose
  // the screen twice.
  if (auto open = std::exchange(activeSubscreen, nullptr)) {
    open->Dispose();
    Engine::ReleaseAtEndOfFrame(std::move(open));
  }
  ShowSupportLink();
}

void LocationCheckScreensEntity::OnDispose() { CloseScreen(); }

}  // namespace Vornek::Quintar::UI
