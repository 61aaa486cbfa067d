// Links into the app: how a URL becomes the start-up settings the menu and the PayPal flow
// read, and the listener that turns the platform's activations into the root's URL.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/profile/deeplinks/DeepLinkActivatedListener.h"
#include "app/profile/deeplinks/UrlParserPm.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "support/LoopbackTestEnv.h"

namespace {

using namespace Vornek::Quintar;
using Vornek::Framework::AbsoluteUrlData;
using Vornek::Framework::AbsoluteUrlSourceType;
using Vornek::Framework::StartupSettings;
using Arguments = std::map<std::string, std::string>;

TEST(UrlParserPm, SplitsThePathAndTheQueryArgumentsAsTheyAreWritten) {
  struct Case {
    std::string url;
    std::string path;
    Arguments arguments;
  } cases[] = {
      {"", "", {}},
      {"quintar://open?screen=main&word&tab=wallet&tab=recent", "open", {{"screen", "main"}, {"tab", "recent"}}},
      {"quintar://open", "open", {}},
      {"open?screen=main", "", {{"screen", "main"}}},
      {"quintar://paypal-success?token=EC-1&PayerID=P%20Q",
       "paypal-success",
       {{"token", "EC-1"}, {"PayerID", "P%20Q"}}},
      {"quintar://a/b/c?x=1=2&&Y=3", "a/b/c", {{"x", "1"}, {"Y", "3"}}},
      {"quintar://open??tab=main", "open", {{"tab", "main"}}},
      {"quintar://?tab=main", "", {{"tab", "main"}}},
      {"quintar://open?=v&k=", "open", {{"", "v"}, {"k", ""}}},
      {"a://b://c", "b", {}},
      {"quintar://open?tab=main&screen=main&tab=wallet", "open", {{"screen", "main"}, {"tab", "wallet"}}},
  };
  for (const auto& c : cases) {
    const auto settings = UrlParserPm::Parse({c.url, AbsoluteUrlSourceType::INTERNAL});
    EXPECT_EQ(settings.absoluteUrl, c.url);
    EXPECT_EQ(settings.targetPath, c.path) << c.url;
    EXPECT_EQ(settings.arguments, c.arguments) << c.url;
    EXPECT_EQ(settings.sourceType, AbsoluteUrlSourceType::INTERNAL) << c.url;
  }
}

TEST(UrlParserPm, ParsesTheRecordedUrlAtOnceAndEveryLaterOne) {
  auto url = std::make_shared<::Rx::ReactiveProperty<AbsoluteUrlData>>(
      AbsoluteUrlData{"quintar://open?screen=main", AbsoluteUrlSourceType::STARTUP});
  auto settings = std::make_shared<::Rx::ReactiveProperty<StartupSettings>>();
  auto parser = UrlParserPm::Create({url, settings});
  EXPECT_EQ(settings->Value().targetPath, "open");
  url->SetValue({"quintar://open?tab=wallet", AbsoluteUrlSourceType::STARTUP});
  EXPECT_EQ(settings->Value().arguments, (Arguments{{"tab", "wallet"}}));
  parser->Dispose();
  url->SetValue({"quintar://later", AbsoluteUrlSourceType::STARTUP});
  EXPECT_EQ(settings->Value().arguments, (Arguments{{"tab", "wallet"}}));
}

TEST(DeepLinkActivatedListener, ActivationsSetTheUrlInEverySceneUntilTheListenerGoes) {
  TestSupport::LoopbackTestEnv env;
  auto& runtime = env.runtime;
  Engine::SceneManager::RegisterScene("Next", [](Engine::Scene) {});
  auto url = std::make_shared<::Rx::ReactiveProperty<AbsoluteUrlData>>();
  auto object = Engine::GameObject::Create(DeepLinkActivatedListener::OBJECT_NAME);
  object->AddComponent<DeepLinkActivatedListener>()->SetCtx({url});

  Engine::SceneManager::LoadSceneAsync("Next");
  runtime.StepFrame(0.02);
  runtime.StepFrame(0.02);
  ASSERT_NE(Engine::GameObject::Find(DeepLinkActivatedListener::OBJECT_NAME), nullptr) << "lost with the scene";
  Engine::Application::ActivateDeepLink("quintar://open?screen=main&push_id=42");
  EXPECT_EQ(url->Value(), (AbsoluteUrlData{"quintar://open?screen=main&push_id=42", AbsoluteUrlSourceType::STARTUP}));

  Engine::Destroy(object.Get());
  runtime.StepFrame(0.02);
  Engine::Application::ActivateDeepLink("quintar://after");
  EXPECT_EQ(url->Value().url, "quintar://open?screen=main&push_id=42");
}

}  // namespace
