// Small helpers for the code that plays the editor's part: building UI objects.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vornek::Quintar::UI::UiBuild {

// A new UI object under `parent` whose rectangle fills the parent's.
Engine::GameObject& FullScreen(std::string name, Engine::GameObject* parent);
// A new UI object under `parent` with a fixed size, centred.
Engine::GameObject& Sized(std::string name, Engine::GameObject& parent, float width, float height);

}  // namespace Vornek::Quintar::UI::UiBuild
