// Text labels bound to terms follow the current language (and, for the reactive binding,
// their data) until disposed.
#include <gtest/gtest.h>

#include <cstdint>

#include "EngineFixture.h"
#include "LogCapture.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationChange.h"
#include "framework/localization/TextLabelLocalizedTextExtension.h"
#include "framework/text/Formatter.h"
#include "sdk/localization/Localization.h"

namespace {

using namespace Vornek::Framework::Localization;
using Vornek::Framework::Text::Formatter;

// Stands for a screen's data record (the multiple-ads progress).
struct Progress {
  uint32_t watchNumber = 0;
  uint32_t totalCount = 0;
  // Two records are equal when both counts match.
  bool operator==(const Progress&) const = default;
};

class LocalizedTextTest : public EngineFixture {
 protected:
  // The base fixture is set up before the label's game object is created. The two languages place
  // the same arguments in different wording, so the label text shows which table was used.
  void SetUp() override {
    EngineFixture::SetUp();
    package->AddLanguage("English", {{"Loading.Ads", "Loading ad {0} of {1}"}, {"StartOptions.Players", "{0} players"}});
    package->AddLanguage("Test", {{"Loading.Ads", "[Löàdîñg {0}/{1}]"}, {"StartOptions.Players", "[{0} plàýérs]"}});
    package->SetCurrentLanguage("English");
    label = Engine::GameObject::Create("label")->AddComponent<Engine::UI::Text>();
  }

  Sdk::Installed<Sdk::Localization>::Scope package;
  // Not owned here: the component belongs to its game object and is gone once that object is
  // destroyed.
  Engine::UI::Text* label = nullptr;
};

TEST_F(LocalizedTextTest, AFixedDataTextFollowsTheLanguageUntilDisposed) {
  // The callback receives the translation and the stored 100, runs once at binding and again after
  // each language change.
  auto binding = TextLabelLocalizedTextExtension::FromLocalizedText(
      label, "StartOptions.Players", 100u,
      [](const std::string& text, const unsigned& players) { return Formatter::Format(text, players); });
  EXPECT_EQ(label->GetText(), "100 players");
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(label->GetText(), "[100 plàýérs]");
  binding->Dispose();
  package->SetCurrentLanguage("English");
  // Disposing stops updates but does not clear the label, so the Test text remains after the
  // switch to English.
  EXPECT_EQ(label->GetText(), "[100 plàýérs]");
  EXPECT_EQ(package->LocalizeListenerCount(), 0u);
  // Translated for display, with no package parameters applied.
  EXPECT_EQ(package->Calls().LastCallTo("GetTranslation")->args,
            (std::vector<std::string>{"StartOptions.Players", "true", "false"}));
}

// With no callback the data argument goes unused and the placeholders stay visible. An unknown
// term is shown as its own key, which keeps a missing translation noticeable.
TEST_F(LocalizedTextTest, WithoutASelectorTheBareTranslationIsShownAndAMissingTermAsItIs) {
  auto known = TextLabelLocalizedTextExtension::FromLocalizedText(label, std::string("Loading.Ads"), std::string("x"));
  EXPECT_EQ(label->GetText(), "Loading ad {0} of {1}");
  auto* other = Engine::GameObject::Create("other")->AddComponent<Engine::UI::Text>();
  auto missing = TextLabelLocalizedTextExtension::FromLocalizedText(other, "No.Such.Term", 0u);
  EXPECT_EQ(other->GetText(), "No.Such.Term");
}

// Two sources can rebuild the text: a data change reuses the cached translation, and a language
// change fetches a new one before formatting the current data.
TEST_F(LocalizedTextTest, AReactiveTextRebuildsOnDataWithTheLastTranslation) {
  auto progress = std::make_shared<::Rx::ReactiveProperty<Progress>>(Progress{1, 3});
  auto binding = TextLabelReactiveLocalizedTextExtension::FromReactiveLocalizedText(
      label, "Loading.Ads", progress,
      [](const std::string& text, const Progress& p) { return Formatter::Format(text, p.watchNumber, p.totalCount); });
  EXPECT_EQ(label->GetText(), "Loading ad 1 of 3");

  // A new table without a language change is not read: data changes reuse the translation.
  package->AddLanguage("English", {{"Loading.Ads", "Ad {0}/{1}"}});
  progress->SetValue({2, 3});
  // Still the old wording, although the English table now says "Ad {0}/{1}".
  EXPECT_EQ(label->GetText(), "Loading ad 2 of 3");
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(label->GetText(), "[Löàdîñg 2/3]");
  package->SetCurrentLanguage("English");
  // Coming back from Test reads the table again, so the new wording appears with the latest data,
  // 2 and 3.
  EXPECT_EQ(label->GetText(), "Ad 2/3");

  binding->Dispose();
  progress->SetValue({3, 3});
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(label->GetText(), "Ad 2/3");
  // The binding has to drop its data subscription as well as the language one, since the property
  // may outlive it.
  EXPECT_FALSE(progress->HasObservers());
}

// The placeholder "{0 broken" is never closed, so formatting fails. The raw translation is shown
// and the error names the term, while the exception stays inside the binding.
TEST_F(LocalizedTextTest, ABadTranslationOrAGoneLabelIsNoCrash) {
  package->AddLanguage("Test", {{"StartOptions.Players", "[{0 broken"}});
  auto count = std::make_shared<::Rx::ReactiveProperty<uint16_t>>(uint16_t{5});
  auto binding = TextLabelReactiveLocalizedTextExtension::FromReactiveLocalizedText(
      label, "StartOptions.Players", count,
      [](const std::string& text, const uint16_t& n) { return Formatter::Format(text, n); });
  LogCapture log;
  package->SetCurrentLanguage("Test");
  EXPECT_EQ(label->GetText(), "[{0 broken");
  EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the text of \"StartOptions.Players\" cannot be built"));

  // The binding outlives its label here. After the step has carried out the destruction, a data
  // change, a language change and the final Dispose must all get by without it.
  Engine::Destroy(&label->gameObject());
  Step();
  count->SetValue(6);
  package->SetCurrentLanguage("English");
  binding->Dispose();
}

TEST_F(LocalizedTextTest, ALocalizationChangeMayDisposeItselfWhileNotified) {
  int calls = 0;
  std::shared_ptr<LocalizationChange> change;
  // The callback captures by reference because change is still empty at this point. It must not
  // run during construction, when change would be null.
  change = std::make_shared<LocalizationChange>([&] {
    ++calls;
    change->Dispose();
  });
  package->SetCurrentLanguage("Test");
  package->SetCurrentLanguage("English");
  // The first switch disposes the change from inside its own notification, so the second switch no
  // longer reaches it.
  EXPECT_EQ(calls, 1);
}

}  // namespace
