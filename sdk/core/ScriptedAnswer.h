#pragma once
// Sdk::ScriptedAnswer: how a vendor stand-in answers its asynchronous calls. By default every
// call succeeds at the start of the next frame, as a real SDK calls back later and never
// inside the call. A test scripts the answers per call name: the next call fails, stays
// pending until the test releases it, answers at once, or answers some frames later.
//
//   vendor side:  answers_.Respond("ShowRewarded", [weak](const Sdk::Outcome& o) { ... });
//   test side:    vendor.Answers().Script("ShowRewarded", Sdk::Reply::Fail("no fill"));
//                 vendor.Answers().Script("ShowRewarded", Sdk::Reply::Hold());
//                 ...; vendor.Answers().ReleaseHeld("ShowRewarded");
//
// Delayed answers go through Engine::MainThreadDispatcher, so they are dropped when the runtime
// shuts down, and they are dropped when the ScriptedAnswer (its stand-in) is destroyed first.
// Held calls are dropped with the runtime they were made in, never answered into the next one.
// Main thread only.

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

// What the stand-in reports to its caller; the stand-in turns it into its own callback form.
struct Outcome {
  bool succeeded = true;
  std::string error;  // set when !succeeded
};

// One scripted answer.
struct Reply {
  enum class Kind { Succeed, Fail, Hold };
  Kind kind = Kind::Succeed;
  std::string error;
  // 0: inside the call; n >= 1: at the start of the n-th frame after the call.
  int frames = 1;

  static Reply Later(int frames = 1) { return Reply{Kind::Succeed, {}, frames}; }
  static Reply Now() { return Reply{Kind::Succeed, {}, 0}; }
  static Reply Fail(std::string error, int frames = 1) { return Reply{Kind::Fail, std::move(error), frames}; }
  static Reply Hold() { return Reply{Kind::Hold, {}, 0}; }
};

class ScriptedAnswer {
 public:
  using Responder = std::function<void(const Outcome&)>;

  ScriptedAnswer();
  ~ScriptedAnswer();
  ScriptedAnswer(const ScriptedAnswer&) = delete;
  ScriptedAnswer& operator=(const ScriptedAnswer&) = delete;

  // Test side. Scripted replies are used once each, in order, by the calls of that name.
  void Script(std::string_view call, Reply reply);
  // The reply for calls of that name once their script is used up (default: Later(1)).
  void SetDefault(std::string_view call, Reply reply);
  // The reply for every call name without its own default.
  void SetDefaultForAll(Reply reply);
  // Calls of that name held pending, oldest first.
  size_t HeldCount(std::string_view call) const;
  // Answers the oldest held call of that name with `reply`; false when none is held (or
  // when `reply` is a Hold: logged, the call stays held).
  bool ReleaseHeld(std::string_view call, Reply reply = Reply::Now());

  // Stand-in side: answers one call of `call` as scripted.
  void Respond(std::string_view call, Responder responder);

 private:
  Reply NextReply(std::string_view call);
  void Deliver(Reply reply, Responder responder);

  std::map<std::string, std::deque<Reply>, std::less<>> scripted_;
  std::map<std::string, Reply, std::less<>> defaults_;
  std::optional<Reply> defaultForAll_;
  struct Held {
    Responder responder;
    // Held calls die with the runtime they were made in, as posted answers do.
    std::weak_ptr<void> runtime;
    bool inRuntime = false;
    bool Stale() const { return inRuntime && runtime.expired(); }
  };
  std::map<std::string, std::deque<Held>, std::less<>> held_;
  // Posted answers hold it weakly: once the stand-in is gone they do nothing.
  std::shared_ptr<bool> alive_;
};

}  // namespace Sdk
