// Particles on the virtual clock: where they start and go (velocity, spread, gravity), how
// long they live and how they fade, what Play/Stop/Pause/Clear do to them, the cap, the
// same seed giving the same effect, and what the main camera's world view draws of them.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/SpriteRenderer.h"
#include "engine/sprites/WorldDrawList.h"
#include "engine/transform/Transform.h"
#include "engine/ui/Screen.h"
#include "support/EngineFixture.h"

namespace {

using namespace Engine;
using Settings = ParticleSystem::Settings;

class ParticleSystemTest : public EngineFixture {
 protected:
  // Places the object before anything can be emitted, since particles take their start from its
  // position. The returned reference belongs to the object and ends with it.
  ParticleSystem& Make(Settings settings, Vector3 at = {}) {
    auto* object = GameObject::Create("Fx").Get();
    Transform::Of(*object).SetPosition(at);
    auto* fx = object->AddComponent<ParticleSystem>();
    fx->SetSettings(std::move(settings));
    return *fx;
  }
};

TEST_F(ParticleSystemTest, AParticleMovesWithItsVelocityAndGravityAndFadesOverItsLifetime) {
  // One particle straight right at 2 units/s, gravity down at 4: x = 2t, y = -2t^2.
  auto& fx = Make({.lifetime = 1,
                   .speedMin = 2,
                   .speedMax = 2,
                   .direction = 0,
                   .spread = 0,
                   .gravity = {0, -4},
                   .startSize = 0.4f,
                   .endSize = 0.0f,
                   .startColor = {1, 1, 1, 1},
                   .endColor = {1, 0, 0, 0}},
                  {3, 1, 0});
  // Emits without Play, so exactly one particle exists and no burst or rate adds to it.
  fx.Emit(1);
  ASSERT_EQ(fx.Particles().size(), 1u);
  EXPECT_EQ(fx.Particles()[0].position, (Vector2{3, 1})) << "born at the object's world position";
  // Moving the object later does not carry a particle that is out.
  Transform::Of(fx.gameObject()).SetPosition({-50, -50, 0});
  // Fifty steps of 0.01 s. The exact place is x = 3 + 1 = 4 and y = 1 - 0.5 = 0.5; stepping puts y
  // off by about 4 * 0.5 * 0.01 / 2 = 0.01.
  StepSeconds(0.5, 0.01);
  ASSERT_EQ(fx.Particles().size(), 1u);
  const auto& p = fx.Particles()[0];
  EXPECT_NEAR(p.position.x, 3 + 2 * 0.5f, 1e-3);
  EXPECT_NEAR(p.position.y, 1 - 2 * 0.25f, 0.03);  // explicit steps: within a step's error
  // Halfway through a lifetime of 1 the size is halfway from 0.4 to 0, and alpha and green are
  // halfway from 1 to 0.
  EXPECT_NEAR(fx.SizeOf(p), 0.2f, 1e-3);
  EXPECT_NEAR(fx.ColorOf(p).a, 0.5f, 1e-3);
  EXPECT_NEAR(fx.ColorOf(p).g, 0.5f, 1e-3);
  // Brings the age to 1.1 s, past the lifetime of 1.
  StepSeconds(0.6, 0.01);
  EXPECT_TRUE(fx.Particles().empty()) << "gone at the end of its lifetime";
  EXPECT_FALSE(fx.IsAlive());
}

TEST_F(ParticleSystemTest, DirectionsStayInsideTheSpreadAndSpeedsInsideTheirRange) {
  struct Case {
    float direction, spread;
  };
  // A narrow cone, a wide one, no spread at all and the full circle.
  for (const Case c : {Case{0, 20}, Case{90, 90}, Case{270, 0}, Case{180, 360}}) {
    SCOPED_TRACE(testing::Message() << "direction " << c.direction << " spread " << c.spread);
    auto& fx = Make({.lifetime = 5, .speedMin = 1, .speedMax = 3, .direction = c.direction, .spread = c.spread});
    fx.Emit(200);
    for (const auto& p : fx.Particles()) {
      const float speed = p.velocity.Magnitude();
      EXPECT_GE(speed, 1 - 1e-4);
      EXPECT_LE(speed, 3 + 1e-4);
      double off = std::atan2(p.velocity.y, p.velocity.x) * 180 / std::numbers::pi - c.direction;
      // Brings the difference into -180 to 180. For direction 270, atan2 reports -90, so the raw
      // difference is -360 and becomes 0.
      off = std::remainder(off, 360.0);
      // The spread is the full width of the cone: 20 allows 10 degrees to either side.
      EXPECT_LE(std::abs(off), c.spread / 2 + 1e-3);
    }
    // Ends this case's effect before the next one is made; the reference must not be used after
    // this.
    DestroyImmediate(&fx.gameObject());
  }
}

TEST_F(ParticleSystemTest, PlayBurstsAndEmitsAtItsRateUntilItsDurationThenItsParticlesLiveOut) {
  auto& fx = Make({.burst = 5, .rate = 10, .lifetime = 2});
  fx.SetLoop(false);
  fx.SetDuration(1);
  fx.Play();
  EXPECT_EQ(fx.Particles().size(), 5u) << "the burst at once";
  StepSeconds(0.5, 0.05);
  // The burst of 5, plus 10 a second for half a second.
  EXPECT_EQ(fx.EmittedCount(), 5 + 5);
  // Now at 1.1 s, past the duration of 1, so the rate has given 10 particles and not 11. With a
  // lifetime of 2 even the burst is still out.
  StepSeconds(0.6, 0.05);
  EXPECT_TRUE(fx.IsStopped());
  EXPECT_EQ(fx.EmittedCount(), 5 + 10) << "no more after its duration";
  EXPECT_EQ(fx.Particles().size(), 15u) << "the particles live on";
  EXPECT_TRUE(fx.IsAlive());
  fx.Play();
  // The 15 particles still alive stay, and the new burst adds 5.
  EXPECT_EQ(fx.Particles().size(), 20u) << "a new play bursts again";
  fx.Clear();
  EXPECT_TRUE(fx.Particles().empty());
}

TEST_F(ParticleSystemTest, PauseAndTimeScaleZeroFreezeParticlesAndTheCapDropsTheExtraOnes) {
  auto& fx = Make({.lifetime = 1, .speedMin = 1, .speedMax = 1, .maxParticles = 8});
  fx.Play();
  // Asks for 20 with room for 8. The emitted count includes the 12 that were dropped, while the
  // particle list does not.
  fx.Emit(20);
  EXPECT_EQ(fx.Particles().size(), 8u);
  EXPECT_EQ(fx.EmittedCount(), 20);
  const Vector2 at = fx.Particles()[0].position;
  fx.Pause();
  // Twice the lifetime, so a pause that stopped only the movement would let the particles expire
  // and leave nothing to compare.
  StepSeconds(2);
  EXPECT_EQ(fx.Particles()[0].position, at);
  // Resumes after the pause without moving or replacing the particles, so the same position serves
  // for the time scale check.
  fx.Play();
  Time::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_EQ(fx.Particles()[0].position, at) << "game time stands still";
  Time::SetTimeScale(1);
  // With time running again, 1.1 s outlasts the lifetime of 1. The scale has to be back at 1
  // first, or the particles would never age.
  StepSeconds(1.1);
  EXPECT_TRUE(fx.Particles().empty());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameEffectAndAnotherSeedAnother) {
  // The speed range and the emit radius give the random numbers something to vary; with fixed
  // values two seeds could look alike.
  const Settings s{.lifetime = 1, .speedMin = 1, .speedMax = 4, .emitRadius = 0.5f};
  auto& a = Make(s);
  auto& b = Make(s);
  auto& c = Make(s);
  // Set before Emit, so that the particles are drawn from the new seed. The other two keep the
  // seed they start with.
  c.SetRandomSeed(7);
  for (auto* fx : {&a, &b, &c}) fx->Emit(30);
  StepSeconds(0.3);
  // Stops the test if particles are missing, since the loop below would otherwise compare nothing
  // and report both pairs as equal.
  ASSERT_EQ(a.Particles().size(), 30u);
  bool sameAsB = true, sameAsC = true;
  for (size_t i = 0; i < a.Particles().size(); ++i) {
    // One differing position is enough to turn a flag false, so the first pair must match in all
    // 30 places and the second must differ in at least one.
    sameAsB &= a.Particles()[i].position == b.Particles()[i].position;
    sameAsC &= a.Particles()[i].position == c.Particles()[i].position;
  }
  EXPECT_TRUE(sameAsB);
  EXPECT_FALSE(sameAsC);
}

TEST_F(ParticleSystemTest, TheWorldViewDrawsEachParticleAsASpriteInItsSortingPlace) {
  UI::Screen::SetSize(200, 200);
  auto* cameraObject = GameObject::Create("Camera").Get();
  cameraObject->SetTag("MainCamera");
  // The size is half the view's height: 2 units over 200 pixels.
  cameraObject->AddComponent<Camera>()->SetOrthographicSize(1);  // 100 pixels a unit
  auto* spriteObject = GameObject::Create("Sprite").Get();
  auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
  sprite->SetSprite("ground");
  sprite->SetSortingLayer(1);
  // Zero speed and equal start and end values keep the drawn numbers fixed.
  auto& fx = Make({.lifetime = 1,
                   .speedMin = 0,
                   .speedMax = 0,
                   .startSize = 0.5f,
                   .endSize = 0.5f,
                   .startColor = {0, 1, 0, 1},
                   .endColor = {0, 1, 0, 1},
                   .sprite = "spark",
                   .sortingLayer = 0},
                  {0.5f, 0, 0});
  fx.Emit(2);
  auto view = CollectWorldView();
  // Two particles and one sprite, each an item of its own.
  ASSERT_EQ(view.items.size(), 3u);
  EXPECT_EQ(view.items[0].sprite, "spark") << "layer 0 under the sprite's layer 1";
  EXPECT_EQ(view.items[1].sprite, "spark");
  EXPECT_EQ(view.items[2].sprite, "ground");
  // Half a unit right of the screen's centre at (100, 100), at 100 pixels a unit.
  EXPECT_EQ(view.items[0].center, (Vector2{150, 100}));
  EXPECT_EQ(view.items[0].size, (Vector2{0.5f, 0.5f}));
  // The axis holds the pixels for one world unit and the size stays in units, so the particle is
  // 0.5 * 100 = 50 pixels wide.
  EXPECT_EQ(view.items[0].axisX, (Vector2{100, 0}));
  // Changes the settings while the particles are out. They move to layer 2, above the sprite's 1,
  // so sorting follows the current settings and not those at emission.
  fx.SetSettings({.sprite = "spark", .sortingLayer = 2});
  view = CollectWorldView();
  EXPECT_EQ(view.items.back().sprite, "spark");
  fx.gameObject().SetActive(false);
  EXPECT_EQ(CollectWorldView().items.size(), 1u) << "an inactive object's particles are not drawn";
}

}  // namespace
