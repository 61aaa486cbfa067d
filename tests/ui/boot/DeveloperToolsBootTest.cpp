// The developer tools through a whole start-up: the frame-rate overlay hidden at boot, the
// console handed the editor's input, a console command switching the language of a bound
// label, and the localization tables read from the build's assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "app/ui/boot/AppScenes.h"
#include "app/ui/boot/QuintarRootHandOver.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "framework/console/ConsoleControllerVew.h"
#include "framework/console/ConsoleVariablesData.h"
#include "framework/localization/LocalizationPm.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "sdk/devconsole/DevConsole.h"
#include "sdk/localization/Localization.h"
#include "sdk/statsoverlay/StatsOverlay.h"

namespace fs = std::filesystem;
using namespace Vornek;
using Framework::Root;
using Framework::RootMembers;

namespace {

// Boots the app's boot scene in a bare engine runtime, with a hand-over that copies the root's
// members and builds no profile entity. The tests bind a language Pm and a label to the copied
// command event themselves, so a console command travels from the console variables through that
// event to the label. Binding has to follow the boot, because the copy is filled only when the
// root calls the hand-over. The table comparison at the end needs no runtime and loads the tables
// directly.
struct WatchedHandOver : Quintar::UI::QuintarRootHandOver {
  RootMembers members;
  void CreateBootObjects(Root& root, const RootMembers& m) override {
    members = m;
    QuintarRootHandOver::CreateBootObjects(root, m);
  }
  // The profile's start-up runs against the backend stand-in in its own suite.
  void CreateProfileEntity(Root&, const RootMembers&, Framework::MainSceneView&) override {}
};

class DeveloperToolsBootTest : public ::testing::Test {
 protected:
  // The Pm goes first, while the root whose event it was given still stands, and the root goes
  // before the runtime. The Pm is null when a test ends before binding a label. The directory goes
  // last because the runtime's persistent data path lies inside it.
  ~DeveloperToolsBootTest() override {
    if (localization) localization->Dispose();
    Root::Shutdown();
    runtime.reset();
    fs::remove_all(dataDir);
  }
  void Boot(const fs::path& assetsDir) {
    Engine::RuntimeOptions options;
    options.persistentDataPath = dataDir / "data";
    runtime = std::make_unique<Engine::Runtime>(options);
    Quintar::UI::AppScenes::Register(assetsDir, handOver);
    Engine::SceneManager::LoadSceneAsync(Quintar::UI::AppScenes::BOOT_SCENE);
    // The load is asynchronous, so frames must run before a test looks at the scene: six of 0.02
    // s, 0.12 s in all.
    for (int i = 0; i < 6; ++i) runtime->StepFrame(0.02);
  }
  // What the profile will do with the root's command event: a language Pm, and a label.
  Engine::UI::Text* BindLabel() {
    localization = LocalizationPm::Create({std::make_shared<::Rx::ReactiveProperty<std::string>>(),
                                           handOver->members.consoleCommandEvent});
    auto* label = Engine::GameObject::Create("label")->AddComponent<Engine::UI::Text>();
    binding = Framework::Localization::TextLabelLocalizedTextExtension::FromLocalizedText(label, "Good", 0);
    return label;
  }

  // The process id keeps test processes running side by side out of each other's files.
  fs::path dataDir = fs::temp_directory_path() / ("quintar_dev_tools_" + std::to_string(::getpid()));
  // Declared ahead of the runtime, so both scopes exist before any boot and outlast the runtime.
  Sdk::Installed<Sdk::DevConsole>::Scope console;
  Sdk::Installed<Sdk::Localization>::Scope package;
  std::unique_ptr<Engine::Runtime> runtime;
  // Shared with the registered scenes, so the test can still read the members after the boot.
  std::shared_ptr<WatchedHandOver> handOver = std::make_shared<WatchedHandOver>();
  std::shared_ptr<LocalizationPm> localization;
  std::shared_ptr<::Rx::IDisposable> binding;
};

TEST_F(DeveloperToolsBootTest, ConsoleCommandsSwitchTheLanguageOfTheAppsTexts) {
  // Created before the boot so that errors logged during start-up are counted.
  LogCapture log;
  Boot(std::filesystem::path(QUINTAR_ASSETS_DIR));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
  EXPECT_EQ(package->Languages(), (std::vector<std::string>{"English", "Test"}));

  // The search includes inactive objects, since the overlay is expected to be inactive.
  auto* overlay = Engine::GameObject::FindObjectOfType<Sdk::StatsOverlayManager>(true);
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->gameObject().ActiveSelf());
  auto* devConsole = Engine::GameObject::FindObjectOfType<Sdk::DevConsoleView>();
  ASSERT_NE(devConsole, nullptr);
  EXPECT_NE(devConsole->gameObject().GetComponent<Framework::Console::ConsoleControllerVew>(), nullptr);

  auto* label = BindLabel();
  EXPECT_EQ(label->GetText(), "Good");
  Framework::Console::ConsoleVariablesData::Command().SetValue("Language Test");
  EXPECT_EQ(label->GetText(), "[Gööd ~]");
  // The same switch through the controller's input, where the first command set the variable
  // directly.
  devConsole->gameObject().GetComponent<Framework::Console::ConsoleControllerVew>()->input = "Language English";
  devConsole->gameObject().GetComponent<Framework::Console::ConsoleControllerVew>()->SendInput();
  EXPECT_EQ(label->GetText(), "Good");
}

TEST_F(DeveloperToolsBootTest, AnUnreadableTableIsLoggedAndItsTermsShowAsTheyAre) {
  const fs::path assets = dataDir / "assets";
  fs::create_directories(assets);
  // A copy, so that spoiling a table leaves the build's assets untouched.
  fs::copy(std::filesystem::path(QUINTAR_ASSETS_DIR), assets, fs::copy_options::recursive);
  // Valid JSON whose terms are an array. The temporary stream closes at the end of this statement,
  // so the text is on disk before the boot reads it.
  std::ofstream(assets / "localization/Test.json") << R"({"language": "Test", "terms": ["not", "a", "table"]})";
  LogCapture log;
  Boot(assets);
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "localization/Test.json is skipped"));
  EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);  // start-up itself goes on

  auto* label = BindLabel();
  Framework::Console::ConsoleVariablesData::Command().SetValue("Language Test");
  // The label reads the same in English, so this check is what shows that the language did switch.
  EXPECT_EQ(package->CurrentLanguage(), "Test");
  EXPECT_EQ(label->GetText(), "Good");  // the term itself
}

TEST(LocalizationTables, EveryLanguageHasTheSameTermsAndPlaceholders) {
  Sdk::Localization package;
  ASSERT_EQ(package.LoadTables(std::filesystem::path(QUINTAR_ASSETS_DIR) / Quintar::UI::AppScenes::LOCALIZATION_FOLDER),
            2u);
  auto placeholders = [](const std::string& text) {
    std::vector<std::string> found;
    // In "Win {0} of {1}" the first brace is at 4 and its end at 6, so 3 characters, "{0}", are
    // taken; the search resumes at 5 and finds "{1}".
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
      found.push_back(text.substr(at, text.find('}', at) - at + 1));
    return found;
  };
  const auto* english = package.TermsOf("English");
  const auto* test = package.TermsOf("Test");
  ASSERT_TRUE(english && test);
  // With equal sizes, finding each English term in the other table proves the same set of terms,
  // so no reverse pass is needed.
  ASSERT_EQ(english->size(), test->size());
  for (const auto& [term, text] : *english) {
    const auto other = test->find(term);
    ASSERT_NE(other, test->end()) << term;
    // The lists compare in order, so a text that swaps two placeholders fails too.
    EXPECT_EQ(placeholders(text), placeholders(other->second)) << term;
    EXPECT_NE(text, other->second) << term;  // the pseudo-language shows which texts are translated
  }
}

}  // namespace
