/*
 * Ties subscriptions to the lifetime of a game object or component and checks both orders of
 * ending: owner first and link first. Notifications are counted before and after the owner dies,
 * and the frame step separates deferred from immediate destruction.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/GameObject.h"
#include "rx/AddTo.h"
#include "rx/Subject.h"
#include "support/EngineFixture.h"

namespace {

class AddToTest : public EngineFixture {};

// An empty component, needed only as a second kind of owner beside the game object.
struct Probe : Engine::Component {};

TEST_F(AddToTest, SubscriptionEndsWhenItsObjectIsDestroyed) {
  Rx::Subject<int> subject;
  int calls = 0;
  auto go = Engine::GameObject::Create("owner");
  Rx::AddTo(subject.Subscribe([&] { ++calls; }), *go.Get());  // handle dropped on purpose
  auto* probe = go->AddComponent<Probe>();
  Rx::AddTo(subject.Subscribe([&] { ++calls; }), *probe);

  subject.OnNext(1);
  EXPECT_EQ(calls, 2);
  Engine::Destroy(go);
  subject.OnNext(2);  // destruction waits for the end of the frame
  // Both subscriptions still ran for the second value: 2 + 2 = 4.
  EXPECT_EQ(calls, 4);
  Step();
  EXPECT_FALSE(go.IsAlive());
  EXPECT_FALSE(subject.HasObservers());
  subject.OnNext(3);
  EXPECT_EQ(calls, 4);
}

TEST_F(AddToTest, DisposingFirstEndsItAndReleasesTheListener) {
  Rx::Subject<int> subject;
  int disposed = 0;
  auto go = Engine::GameObject::Create("owner");
  std::weak_ptr<Rx::IDisposable> weakLink;
  {
    auto link = Rx::AddTo(Rx::Disposable::Create([&] { ++disposed; }), *go.Get());
    weakLink = link;
    link->Dispose();
  }
  EXPECT_EQ(disposed, 1);
  EXPECT_TRUE(weakLink.expired());  // the object no longer holds it

  auto link = Rx::AddTo(subject.Subscribe([] {}), *go.Get());
  // Takes effect at once, so no frame step is needed before the next check.
  Engine::DestroyImmediate(go);
  EXPECT_FALSE(subject.HasObservers());
  link->Dispose();  // after the object is gone: harmless
}

}  // namespace
