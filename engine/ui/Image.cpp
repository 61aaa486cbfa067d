/*
 * Keeps the stored fill within range: 1.3 is stored as 1.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

void Image::SetFillAmount(float amount) { VisualState::Set(fillAmount_, std::clamp(amount, 0.0f, 1.0f)); }

}  // namespace Engine::UI
