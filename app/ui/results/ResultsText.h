// The small rules every result and league row shares: scores in "N0" (invariant, commas),
// token amounts in "0.##", and names from the server escaped so they show as written and
// never open markup in the rich-text labels.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Vornek::Quintar::UI::ResultsText {

std::string Score(uint32_t score);
std::string Tokens(double tokens);  // "0.##", no currency sign
void SetText(const Engine::ComponentHandle<Engine::UI::Text>& label, std::string text);
// A player's name: literal in the label whatever characters it holds.
void SetName(const Engine::ComponentHandle<Engine::UI::Text>& label, const std::string& name);
void SetActive(const Engine::GameObjectHandle& object, bool active);
// A scroll list's column as tall as its rows need, so every row can be scrolled to.
void FitColumnHeight(const Engine::GameObjectHandle& column);

}  // namespace Vornek::Quintar::UI::ResultsText
