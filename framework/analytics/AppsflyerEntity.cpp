/*
 * Creates the callback object, wires it to the caller's properties, then initialises and starts
 * the SDK, all within the constructor. The component gets its context before InitSDK sees it,
 * because a callback arriving without one would be dropped.
 */
#include "framework/analytics/AppsflyerEntity.h"

#include "engine/GameObject.h"
#include "framework/analytics/AppsFlyerConversionDataReceiver.h"
#include "sdk/appsflyer/AppsFlyer.h"

namespace Vornek::Framework::Analytics {

std::shared_ptr<AppsflyerEntity> AppsflyerEntity::Create(Ctx ctx) { return std::make_shared<AppsflyerEntity>(std::move(ctx)); }

AppsflyerEntity::AppsflyerEntity(Ctx ctx) {
  Engine::GameObjectHandle handle = Engine::GameObject::Create("AppsFlyerConversionDataReceiver");
  Engine::GameObject* object = handle.Get();
  // Stays empty when the engine object could not be obtained; the SDK is still started, with that
  // empty handle.
  Engine::ComponentHandle<Engine::Component> callbacks;
  if (object) {
    object->DontDestroyOnLoad();
    auto* receiver = object->AddComponent<AppsFlyerConversionDataReceiver>();
    receiver->SetCtx({ctx.conversionData, ctx.attributionData});
    callbacks = receiver;
  }
  auto& appsFlyer = Sdk::AppsFlyer::Current();
  appsFlyer.InitSDK(std::move(ctx.developmentKey), std::move(ctx.appleApplicationId), callbacks);
  appsFlyer.StartSDK();
}

}  // namespace Vornek::Framework::Analytics
