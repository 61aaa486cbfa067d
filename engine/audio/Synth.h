// Engine::Audio::Synthesize: the samples of a clip, made up from its name. The app ships no
// recorded sounds, so each clip gets a short sound of its kind: a click for buttons and taps,
// a tick for timers and countdowns, a falling run for an ending, a rising one for a win or a
// reward, and for any other name a tone of its own pitch. The same name always gives the
// same samples. Mono, in -1..1.
#pragma once

#include <string_view>
#include <vector>

namespace Engine::Audio {

std::vector<float> Synthesize(std::string_view clip, int sampleRate);

}  // namespace Engine::Audio
