// What the tournament screen suites share: the screen fixture with the tournament templates,
// a localization package of their own (English, and "Other" to see texts follow a language
// change), and small builders of tournaments and reward tables.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "app/competition/multipass/MultipassTournamentData.h"
#include "app/profile/data/RewardData.h"
#include "app/ui/tournaments/TournamentTemplates.h"
#include "engine/ui/Text.h"
#include "sdk/core/Installed.h"
#include "sdk/localization/Localization.h"

class TournamentScreensFixture : public ScreenFixture {
 public:
  static Vornek::Quintar::Data::PlacementsRewardData Range(uint32_t from, uint32_t to, double tokens,
                                                           uint32_t medals = 0) {
    Vornek::Quintar::Data::PlacementsRewardData range;
    range.fromPlaceIndex = from;
    range.toPlaceIndex = to;
    range.reward.tokens = tokens;
    range.reward.medals = medals;
    return range;
  }

 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    auto& package = Sdk::Localization::Current();
    package.AddLanguage("English", {{"TournamentWin.FirstPlace", "{0}st"},
                                    {"TournamentWin.SecondPlace", "{0}nd"},
                                    {"TournamentWin.ThirdPlace", "{0}rd"},
                                    {"TournamentWin.OtherPlace", "{0}th"},
                                    {"Tournament.WinMessage", "Top {0} win"},
                                    {"StartOptions.Players", "{0} players"},
                                    {"Universal.DayFull", "day"},
                                    {"Universal.DaysFull", "days"},
                                    {"Universal.Hour", "h"},
                                    {"Universal.Minute", "m"}});
    package.AddLanguage("Other", {{"TournamentWin.OtherPlace", "#{0}"},
                                  {"StartOptions.Players", "{0} joueurs"},
                                  {"Universal.Hour", "H"},
                                  {"Universal.Minute", "M"}});
    package.SetCurrentLanguage("English");
    Vornek::Quintar::UI::TournamentTemplates::AddTo(views);
  }

  // The text of the label `name` under `within` (active ones only), "<none>" when missing.
  static std::string TextOf(std::string_view name, const Engine::GameObject* within = nullptr) {
    auto* object = FindActive(name, within);
    auto* text = object ? object->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
  }
  static bool Shown(const Engine::GameObjectHandle& object) { return object && object->ActiveInHierarchy(); }

  Sdk::Installed<Sdk::Localization>::Scope localization;
  Vornek::Quintar::ScreenViewsContent views;
};
