/*
 * Checks that a view bound to a sprite store and an observable key shows the picture for the
 * current key, and shows the last good one when a load fails. The fixture builds the view and its
 * image on one object and connects them; each test then binds a key through SetCtx and changes it.
 * The keys are shared pointers held by the test, so they outlive a rebinding or the view itself.
 */
#include <gtest/gtest.h>

#include "ScreenFixture.h"
#include "app/ui/menu/AvatarView.h"

using namespace Vornek::Quintar;

namespace {

const std::string A = "https://static.quintar.example/avatars/avatar_01.png";
const std::string B = "https://static.quintar.example/avatars/avatar_02.png";

class AvatarViewTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    _store = std::make_shared<RemoteSpritesStorage>(RemoteFakeImages::Load(QUINTAR_ASSETS_DIR));
    auto* object = Engine::GameObject::Create("Avatar", &UiRoot()).Get();
    _view = object->AddComponent<UI::AvatarView>();
    _image = object->AddComponent<Engine::UI::Image>();
    _view->avatarImage = _image;
  }

  std::shared_ptr<RemoteSpritesStorage> _store;
  UI::AvatarView* _view = nullptr;
  Engine::UI::Image* _image = nullptr;
};

}  // namespace

TEST_F(AvatarViewTest, FollowsTheKeyAndKeepsThePictureWhenALoadFails) {
  auto key = std::make_shared<::Rx::ReactiveProperty<std::string>>(A);
  _view->SetCtx({_store, key});
  EXPECT_EQ(_image->Sprite(), A);
  key->SetValue(B);
  EXPECT_EQ(_image->Sprite(), B);
  key->SetValue("https://static.quintar.example/avatars/unknown.png");  // "Sprite not found"
  EXPECT_EQ(_image->Sprite(), B);
}

TEST_F(AvatarViewTest, RebindingDropsTheOldKeyAndDestructionEndsTheBinding) {
  auto first = std::make_shared<::Rx::ReactiveProperty<std::string>>(A);
  auto second = std::make_shared<::Rx::ReactiveProperty<std::string>>(B);
  _view->SetCtx({_store, first});
  _view->SetCtx({_store, second});
  EXPECT_EQ(_image->Sprite(), B);
  // The test still holds the first key, so a subscription left over from the first SetCtx would
  // react to this change.
  first->SetValue("https://static.quintar.example/avatars/avatar_03.png");
  EXPECT_EQ(_image->Sprite(), B);

  // Destroys the object at once, so the next key change finds the view already gone.
  Engine::DestroyImmediate(&_view->gameObject());
  second->SetValue(A);  // nothing left to update, nothing to crash
}
