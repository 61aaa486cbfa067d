// Cost of particles per frame: one system's simulation step (age, gravity, move, expiry)
// per particle, beside a plain loop doing the same arithmetic over the same structs, and
// the main camera's world view of that many particles (what a renderer collects before it
// draws) beside filling the same number of items by hand. Each should stay within a small
// factor of its plain loop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/WorldDrawList.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Long-lived particles, so the count stays as set while the benchmark runs.
Engine::ParticleSystem& Effect(int count) {
  auto* fx = Engine::GameObject::Create("Fx").Get()->AddComponent<Engine::ParticleSystem>();
  fx->SetSettings({.lifetime = 1e9f,
                   .speedMin = 1,
                   .speedMax = 3,
                   .gravity = {0, -1e-6f},
                   .sprite = "spark",
                   .maxParticles = count});
  fx->Emit(count);
  return *fx;
}

void PlainParticleLoop(benchmark::State& state) {
  std::vector<Engine::ParticleSystem::Particle> particles(static_cast<size_t>(state.range(0)));
  const float dt = static_cast<float>(kFrame);
  const Engine::Vector2 dv{0, -1e-6f * dt};
  for (auto _ : state) {
    for (auto& p : particles) {
      p.age += dt;
      p.velocity += dv;
      p.position += p.velocity * dt;
    }
    benchmark::DoNotOptimize(particles.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainParticleLoop)->Arg(50)->Arg(1000);

void ParticleSimulationStep(benchmark::State& state) {
  Engine::Runtime runtime;
  auto& fx = Effect(static_cast<int>(state.range(0)));
  for (auto _ : state) fx.Simulate(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParticleSimulationStep)->Arg(50)->Arg(1000);

void PlainWorldItems(benchmark::State& state) {
  const std::string sprite = "spark";
  for (auto _ : state) {
    std::vector<Engine::WorldItem> items(static_cast<size_t>(state.range(0)));
    for (auto& item : items) {
      item.sprite = sprite;
      item.center = {1, 2};
      item.axisX = {100, 0};
      item.axisY = {0, 100};
      item.size = {0.2f, 0.2f};
    }
    benchmark::DoNotOptimize(items.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlainWorldItems)->Arg(50)->Arg(1000);

void ParticleWorldView(benchmark::State& state) {
  Engine::Runtime runtime;
  auto* camera = Engine::GameObject::Create("Camera").Get();
  camera->SetTag("MainCamera");
  camera->AddComponent<Engine::Camera>()->SetOrthographicSize(5);
  Effect(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto view = Engine::CollectWorldView();
    benchmark::DoNotOptimize(view.items.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParticleWorldView)->Arg(50)->Arg(1000);

}  // namespace
