#include "sdk/core/ScriptedAnswer.h"

#include <cassert>
#include <utility>

#include "engine/MainThreadDispatcher.h"

namespace Sdk {

namespace {

Outcome ToOutcome(const Reply& reply) {
  return reply.kind == Reply::Kind::Fail ? Outcome{false, reply.error} : Outcome{true, {}};
}

// Re-posts itself until `frames` frame starts have passed: a post made while the queue drains
// runs at the start of the next frame.
void PostAfterFrames(std::weak_ptr<bool> alive, int frames, std::function<void()> fn) {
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
  return it == held_.end() ? 0 : it->second.size();
}

bool ScriptedAnswer::ReleaseHeld(std::string_view call, Reply reply) {
  assert(reply.kind != Reply::Kind::Hold && "a held call is released with an answer");
  const auto it = held_.find(call);
  if (it == held_.end() || it->second.empty()) return false;
  Responder responder = std::move(it->second.front());
  it->second.pop_front();
  Deliver(std::move(reply), std::move(responder));
  return true;
}

void ScriptedAnswer::Respond(std::string_view call, Responder responder) {
  Reply reply = NextReply(call);
  if (reply.kind == Reply::Kind::Hold) {
    auto it = held_.find(call);
    if (it == held_.end()) it = held_.emplace(std::string(call), std::deque<Responder>{}).first;
    it->second.push_back(std::move(responder));
    return;
  }
  Deliver(std::move(reply), std::move(responder));
}

Reply ScriptedAnswer::NextReply(std::string_view call) {
  if (const auto it = scripted_.find(call); it != scripted_.end() && !it->second.empty()) {
    Reply reply = std::move(it->second.front());
    it->second.pop_front();
    return reply;
  }
  if (const auto it = defaults_.find(call); it != defaults_.end()) return it->second;
  if (defaultForAll_) return *defaultForAll_;
  return Reply::Later();
}

void ScriptedAnswer::Deliver(Reply reply, Responder responder) {
  if (!responder) return;
  const Outcome outcome = ToOutcome(reply);
  if (reply.frames <= 0) {
    responder(outcome);
    return;
  }
  PostAfterFrames(alive_, reply.frames, [responder = std::move(responder), outcome]() { responder(outcome); });
}

}  // namespace Sdk
