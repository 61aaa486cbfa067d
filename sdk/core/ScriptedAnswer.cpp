/*
 * Chooses a reply for each named call and turns it into an outcome for the caller's responder.
 * Respond asks NextReply: a hold parks the responder in held_ until ReleaseHeld takes it out, and
 * other replies go straight to Deliver. Both paths end in Deliver, which runs the responder inside
 * the call or hands it to PostAfterFrames.
 */
#include "sdk/core/ScriptedAnswer.h"

#include <utility>

#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/ui/RuntimeLocal.h"

namespace Sdk {

namespace {

// Lives as long as the current runtime: held calls keep it weakly to tell theirs is gone.
struct RuntimeToken {
  static constexpr Engine::FramePhase kHookPhase = Engine::FramePhase::EndOfFrame;
  void OnFrame() {}
};

// A Hold would come out as a success here, so Respond and ReleaseHeld keep holds away from
// Deliver.
Outcome ToOutcome(const Reply& reply) {
  return reply.kind == Reply::Kind::Fail ? Outcome{false, reply.error} : Outcome{true, {}};
}

// Re-posts itself until `frames` frame starts have passed: a post made while the queue drains
// runs at the start of the next frame.
void PostAfterFrames(std::weak_ptr<bool> alive, int frames, std::function<void()> fn) {
  // With frames = 3 the posts carry 3, 2 and 1, and the last one calls fn at the third frame
  // start.
  Engine::MainThreadDispatcher::Post([alive = std::move(alive), frames, fn = std::move(fn)]() mutable {
    if (alive.expired()) return;
    if (frames > 1) {
      PostAfterFrames(std::move(alive), frames - 1, std::move(fn));
      return;
    }
    fn();
  });
}

}  // namespace

ScriptedAnswer::ScriptedAnswer() : alive_(std::make_shared<bool>(true)) {}

ScriptedAnswer::~ScriptedAnswer() = default;

void ScriptedAnswer::Script(std::string_view call, Reply reply) {
  auto it = scripted_.find(call);
  if (it == scripted_.end()) it = scripted_.emplace(std::string(call), std::deque<Reply>{}).first;
  it->second.push_back(std::move(reply));
}

void ScriptedAnswer::SetDefault(std::string_view call, Reply reply) {
  defaults_.insert_or_assign(std::string(call), std::move(reply));
}

void ScriptedAnswer::SetDefaultForAll(Reply reply) { defaultForAll_ = std::move(reply); }

size_t ScriptedAnswer::HeldCount(std::string_view call) const {
  const auto it = held_.find(call);
  if (it == held_.end()) return 0;
  size_t count = 0;
  // Stale calls are only skipped in this const method; ReleaseHeld erases them.
  for (const Held& held : it->second) count += held.Stale() ? 0 : 1;
  return count;
}

bool ScriptedAnswer::ReleaseHeld(std::string_view call, Reply reply) {
  if (reply.kind == Reply::Kind::Hold) {
    // Releasing into another hold would answer nothing; the call stays held.
    Engine::Log::Write(Engine::LogLevel::Error,
                       "ScriptedAnswer: \"" + std::string(call) + "\" is released with an answer, not a hold");
    return false;
  }
  const auto it = held_.find(call);
  if (it == held_.end()) return false;
  std::erase_if(it->second, [](const Held& held) { return held.Stale(); });
  if (it->second.empty()) return false;
  Responder responder = std::move(it->second.front().responder);
  // The entry leaves the queue before Deliver, since a zero-frame reply runs the responder at once
  // and it may call Respond and change this queue.
  it->second.pop_front();
  Deliver(std::move(reply), std::move(responder));
  return true;
}

void ScriptedAnswer::Respond(std::string_view call, Responder responder) {
  Reply reply = NextReply(call);
  if (reply.kind == Reply::Kind::Hold) {
    auto it = held_.find(call);
    if (it == held_.end()) it = held_.emplace(std::string(call), std::deque<Held>{}).first;
    std::shared_ptr<RuntimeToken> runtime = Engine::UI::detail::RuntimeLocal<RuntimeToken>();
    // The flag is needed because an empty weak pointer also reads as expired: a call held outside
    // a runtime must not count as stale.
    it->second.push_back(Held{std::move(responder), runtime, runtime != nullptr});
    return;
  }
  Deliver(std::move(reply), std::move(responder));
}

Reply ScriptedAnswer::NextReply(std::string_view call) {
  if (const auto it = scripted_.find(call); it != scripted_.end() && !it->second.empty()) {
    // Scripted replies are consumed, while the defaults below are copied and stay for later calls.
    Reply reply = std::move(it->second.front());
    it->second.pop_front();
    return reply;
  }
  if (const auto it = defaults_.find(call); it != defaults_.end()) return it->second;
  if (defaultForAll_) return *defaultForAll_;
  return Reply::Later();
}

void ScriptedAnswer::Deliver(Reply reply, Responder responder) {
  // An empty responder has still used up its reply by now.
  if (!responder) return;
  const Outcome outcome = ToOutcome(reply);
  if (reply.frames <= 0) {
    responder(outcome);
    return;
  }
  PostAfterFrames(alive_, reply.frames, [responder = std::move(responder), outcome]() { responder(outcome); });
}

}  // namespace Sdk
