/*
 * Runs one exchange of the wrapped sender repeatedly until it succeeds or no attempt is left. Both
 * public calls wrap the caller's builder so that it records the message's repeatable flag, pack
 * the exchange into a closure and hand both to RetryLoop. The flag lives in a shared bool that the
 * builder writes during an attempt and the loop reads after it.
 */
#include "framework/http/HttpRetriableSender.h"

#include "engine/Timers.h"
#include "framework/core/Debug.h"
#include "framework/http/DownloadException.h"
#include "framework/http/SecretMasking.h"

namespace Vornek::Framework::Networking {

Async::Task<void> WaitRealSeconds(double seconds) {
  auto source = std::make_shared<Async::TaskCompletionSource<void>>();
  auto task = source->GetTask();
  // The timer's callback owns the completion source, which keeps it alive until the timer fires.
  Engine::Timers::Start(Engine::TimeKind::Real, seconds, 0, [source] { source->TrySetResult(); });
  return task;
}

HttpRetriableSender::HttpRetriableSender(std::shared_ptr<HttpSender> httpSender, int maxRetries,
                                         int waitIntervalSeconds)
    : _httpSender(std::move(httpSender)), _maxRetries(maxRetries), _waitIntervalSeconds(waitIntervalSeconds) {}

namespace {

// The builder as given, noting whether the message it builds may be sent again (a null
// builder stays null: the sender reports it).
RequestMessageBuilder NotingRepeatable(RequestMessageBuilder builder, std::shared_ptr<bool> repeatable) {
  if (!builder) return builder;
  return [builder = std::move(builder), repeatable = std::move(repeatable)] {
    // The flag is written only once the builder has returned; if it throws, the earlier value
    // stands.
    HttpRequestMessage message = builder();
    *repeatable = message.repeatable;
    return message;
  };
}

}  // namespace

Async::Task<void> HttpRetriableSender::SendRequestAsync(std::shared_ptr<HttpClient> httpClient,
                                                        RequestMessageBuilder requestMessageBuilder,
                                                        ProgressChanged progressChanged) {
  auto sender = _httpSender;
  // Starts as true, so a failure before any message was built is retried like a transport failure.
  auto repeatable = std::make_shared<bool>(true);
  auto builder = NotingRepeatable(std::move(requestMessageBuilder), repeatable);
  // shared_from_this needs this object to be owned by a shared_ptr; the reference handed to the
  // loop keeps it alive through the waits.
  return RetryLoop(shared_from_this(), repeatable, [sender, httpClient, builder, progressChanged] {
    return sender->SendRequestAsync(httpClient, builder, progressChanged);
  });
}

Async::Task<void> HttpRetriableSender::SendRequestAndDownloadResponseAsync(std::shared_ptr<HttpClient> httpClient,
                                                                           std::shared_ptr<MemoryStream> destinationStream,
                                                                           RequestMessageBuilder requestMessageBuilder,
                                                                           ProgressChanged progressChanged) {
  auto sender = _httpSender;
  auto repeatable = std::make_shared<bool>(true);
  auto builder = NotingRepeatable(std::move(requestMessageBuilder), repeatable);
  return RetryLoop(shared_from_this(), repeatable, [sender, httpClient, destinationStream, builder, progressChanged] {
    return sender->SendRequestAndDownloadResponseAsync(httpClient, destinationStream, builder, progressChanged);
  });
}

Async::Task<void> HttpRetriableSender::RetryLoop(std::shared_ptr<HttpRetriableSender> self,
                                                 std::shared_ptr<bool> repeatable,
                                                 std::function<Async::Task<void>()> attempt) {
  // With _maxRetries 3 the count goes 3, 2, 1 and the third failure brings it to 0, which ends the
  // loop. With 0 the first failure gives -1, so one attempt is still made.
  int attemptsLeft = self->_maxRetries;
  for (;;) {
    // The count is below its start only after a failure, so the first attempt does not wait. The
    // pause sits here because co_await is not allowed inside a catch handler.
    if (attemptsLeft < self->_maxRetries) {
      auto wait = WaitRealSeconds(self->_waitIntervalSeconds);
      co_await wait;
    }
    std::exception_ptr failure;
    try {
      auto exchange = attempt();
      co_await exchange;
      co_return;
    } catch (const DownloadException& error) {
      // A 404 sets the count to 0 and the decrement below makes it -1, which ends the loop; a 503
      // leaves it alone.
      if (error.ResponseCode() < 500 || error.ResponseCode() > 599) attemptsLeft = 0;
      failure = std::current_exception();
    } catch (...) {
      failure = std::current_exception();
    }
    // Must be read after the attempt, since the builder runs inside it.
    if (!*repeatable) attemptsLeft = 0;
    --attemptsLeft;
    if (attemptsLeft > 0) continue;
    // Only the logged text is masked; the caller gets the original exception.
    Debug::LogError("Max retry count exceeded, last reason: " + SecretMasking::MaskText(Debug::ExceptionText(failure)));
    std::rethrow_exception(failure);
  }
}

}  // namespace Vornek::Framework::Networking
