// Hierarchy, components, lookup and handles of engine objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "engine/GameObject.h"

namespace {

using Engine::GameObject;

class Base : public Engine::Component {};
// Carries a value so that lookups can be checked by base type, by exact type and by which instance
// was found.
class Derived : public Base {
 public:
  explicit Derived(int v) : value(v) {}
  int value;
  bool createdWithOwner = false;

 protected:
  // Reads the owner's name at the moment the hook runs, so the flag stays false if the hook is
  // skipped, and also if the object is not called "owner".
  void OnCreated() override { createdWithOwner = gameObject().Name() == "owner"; }
};
class Other : public Engine::Component {};

class GameObjectTest : public EngineFixture {};

// Turns pointers into names, so a failed sibling-order check prints readable text instead of
// addresses. The order of the input is kept.
std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
  std::vector<std::string> out;
  for (auto* o : objects) out.push_back(o->Name());
  return out;
}

TEST_F(GameObjectTest, ChildrenKeepSiblingOrderAndReparent) {
  auto root = GameObject::Create("root");
  auto a = GameObject::Create("a", root.Get());
  auto b = GameObject::Create("b", root.Get());
  auto c = GameObject::Create("c", root.Get());
  EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(c->SiblingIndex(), 2u);

  c->SetAsFirstSibling();
  EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"c", "a", "b"}));
  // The index is the place in the finished list: {c, a, b} without c is {a, b}, and putting c at 1
  // gives {a, c, b}.
  c->SetSiblingIndex(1);
  EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"a", "c", "b"}));
  a->SetSiblingIndex(99);  // clamped
  EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"c", "b", "a"}));

  // Reparenting also takes b out of the root's own list. The path "a/b" starts below the object
  // searched, so it does not name "root" itself.
  b->SetParent(a.Get());
  EXPECT_EQ(b->Parent(), a.Get());
  EXPECT_TRUE(b->IsChildOf(*root.Get()));
  EXPECT_EQ(root->FindChild("a/b"), b.Get());
  EXPECT_EQ(root->FindChild("a/missing"), nullptr);
  EXPECT_EQ(Names(root->Children()), (std::vector<std::string>{"c", "a"}));

  LogCapture log;
  // Mutes the expected error on the console only; the capture must still receive it. Output is
  // switched back on right after the call so that later errors show.
  Engine::Log::SetStderrEnabled(false);
  // b sits under a, which sits under root, so accepting this would close the loop root, a, b,
  // root. The refusal must leave root without a parent.
  root->SetParent(b.Get());  // a cycle: refused
  Engine::Log::SetStderrEnabled(true);
  EXPECT_EQ(root->Parent(), nullptr);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "descendant"));

  // A null parent makes b a root of the same scene, placed after the existing root.
  b->SetParent(nullptr);
  EXPECT_EQ(b->Parent(), nullptr);
  EXPECT_EQ(b->GetScene(), root->GetScene());
  EXPECT_EQ(Names(b->GetScene().GetRootGameObjects()), (std::vector<std::string>{"root", "b"}));
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
  auto root = GameObject::Create("root");
  auto child = GameObject::Create("child", root.Get());
  // Only the root's own flag changes. The child keeps its own flag set, yet counts as inactive
  // because an ancestor is off, and it needs no call of its own to come back.
  root->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, AChildTakenOutOfADoomedParentBeforeTheFrameEndsSurvives) {
  auto doomed = GameObject::Create("doomed");
  auto kept = GameObject::Create("kept", doomed.Get());
  auto lost = GameObject::Create("lost", doomed.Get());
  // Destruction is deferred to the end of the frame. Until then the handles still resolve, and
  // everything below the doomed object already reports itself destroyed.
  Engine::Destroy(doomed);
  auto late = GameObject::Create("late", doomed.Get());
  EXPECT_TRUE(kept->IsDestroyed());
  EXPECT_TRUE(late->IsDestroyed()) << "made under a parent being destroyed";
  // Being doomed here comes from the parent, so leaving it before the frame ends lifts the mark.
  // "lost" stays inside and keeps it.
  kept->SetParent(nullptr);
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_TRUE(lost->IsDestroyed());
  // The frame carries out the pending destruction; afterwards the handles of the parent and of the
  // two children left in it test false.
  Step();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_FALSE(doomed);
  EXPECT_FALSE(lost);
  EXPECT_FALSE(late);
}

TEST_F(GameObjectTest, ComponentsAreFoundByTypeOnSelfChildrenAndParents) {
  auto owner = GameObject::Create("owner");
  auto child = GameObject::Create("child", owner.Get());
  auto hidden = GameObject::Create("hidden", child.Get());
  auto* d = owner->AddComponent<Derived>(7);
  EXPECT_TRUE(d->createdWithOwner) << "OnCreated runs with the owner set";
  EXPECT_EQ(&d->gameObject(), owner.Get());
  // A lookup by base type returns the derived component, the same instance that was added.
  EXPECT_EQ(owner->GetComponent<Base>(), d);
  EXPECT_EQ(owner->GetComponent<Derived>()->value, 7);
  EXPECT_EQ(owner->GetComponent<Other>(), nullptr);

  auto* deep = hidden->AddComponent<Other>();
  // The default downward search skips this object now. Passing true, or using FindComponent, still
  // reaches it.
  hidden->SetActive(false);
  EXPECT_EQ(owner->GetComponentInChildren<Other>(), nullptr);
  EXPECT_EQ(owner->GetComponentInChildren<Other>(true), deep);
  EXPECT_EQ(owner->FindComponent<Other>(), deep);
  // The upward search begins at an inactive object and climbs two levels. "child" gets its own
  // Derived only after this check, since a nearer match would hide the owner's.
  EXPECT_EQ(hidden->GetComponentInParent<Derived>(), d);
  child->AddComponent<Derived>(8);
  // Two, because the search counts the starting object's own component along with the child's.
  EXPECT_EQ(owner->GetComponentsInChildren<Derived>().size(), 2u);
}

TEST_F(GameObjectTest, FindByNameAndTagSkipsInactiveObjects) {
  auto root = GameObject::Create("root");
  auto a = GameObject::Create("target", root.Get());
  a->SetTag("Player");
  EXPECT_EQ(GameObject::Find("target"), a.Get());
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1u);
  // The target's own flag is untouched; it drops out of both global searches because its parent is
  // inactive.
  root->SetActive(false);
  EXPECT_EQ(GameObject::Find("target"), nullptr);
  EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Player").empty());
  EXPECT_EQ(root->GetScene().FindGameObject("target"), a.Get()) << "a scene search includes inactive ones";
}

TEST_F(GameObjectTest, HandlesResolveUntilTheMemoryGoesAndNeverToAReusedSlot) {
  auto go = GameObject::Create("x");
  Engine::ComponentHandle<Derived> comp = go->AddComponent<Derived>(1);
  // A handle to a derived component converts to one of its base type and must follow the same
  // component, including its end.
  Engine::ComponentHandle<Base> asBase = comp;
  EXPECT_EQ(asBase.Get(), comp.Get());
  Engine::GameObjectHandle copy = go;
  // Takes effect at once, with no frame in between. The copied handle and both component handles
  // must go dead together with the one passed in.
  Engine::DestroyImmediate(go);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(comp.IsAlive());
  EXPECT_EQ(asBase.Get(), nullptr);
  // The freed slot is reused by the next object; the old handle must not see it.
  auto next = GameObject::Create("y");
  EXPECT_EQ(copy.Get(), nullptr);
  EXPECT_TRUE(next.IsAlive());
}

TEST_F(GameObjectTest, HandlesOutliveTheRuntime) {
  Engine::GameObjectHandle handle = GameObject::Create("x");
  // The handle is still in scope when the runtime goes, so asking it must give null rather than
  // reach into freed storage.
  ShutDown();
  EXPECT_EQ(handle.Get(), nullptr);
  EXPECT_THROW(GameObject::Create("no runtime"), std::logic_error);
}

}  // namespace
