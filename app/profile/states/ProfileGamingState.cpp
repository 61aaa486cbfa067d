#include "app/profile/states/ProfileGamingState.h"

#include "framework/core/Debug.h"

namespace Vornek::Quintar {

std::shared_ptr<ProfileGamingState> ProfileGamingState::Create(Ctx ctx) {
  std::shared_ptr<ProfileGamingState> state(new ProfileGamingState(std::move(ctx)));
  const auto& auth = state->_ctx.authData ? state->_ctx.authData->Value() : nullptr;
  DEBUG_LOG("ProfileGamingState: player " + (auth ? auth->userId : std::string("<none>")) +
            " is signed in; the gaming state is not built yet, start-up ends here");
  return state;
}

}  // namespace Vornek::Quintar
