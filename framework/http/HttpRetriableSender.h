// Repeats an exchange of the wrapped sender: transport failures of every kind and 5xx
// answers are retried after a pause on the engine's real-time timers (so tests on the
// virtual clock never sleep); any other status ends at once, and so does any failure of a
// message that is not repeatable (HttpRequestMessage::repeatable). The final failure is
// logged ("Max retry count exceeded, last reason: ...") and raised unchanged.
#pragma once

#include "framework/http/HttpSender.h"

namespace Vornek::Framework::Networking {

class HttpRetriableSender : public IHttpSender, public std::enable_shared_from_this<HttpRetriableSender> {
 public:
  // maxRetries is the number of attempts in all (<= 0: one attempt).
  HttpRetriableSender(std::shared_ptr<HttpSender> httpSender, int maxRetries, int waitIntervalSeconds);

  Async::Task<void> SendRequestAsync(std::shared_ptr<HttpClient> httpClient, RequestMessageBuilder requestMessageBuilder,
                                     ProgressChanged progressChanged) override;
  Async::Task<void> SendRequestAndDownloadResponseAsync(std::shared_ptr<HttpClient> httpClient,
                                                        std::shared_ptr<MemoryStream> destinationStream,
                                                        RequestMessageBuilder requestMessageBuilder,
                                                        ProgressChanged progressChanged) override;

 private:
  // `repeatable` is noted by the attempt's builder when it builds the message.
  static Async::Task<void> RetryLoop(std::shared_ptr<HttpRetriableSender> self, std::shared_ptr<bool> repeatable,
                                     std::function<Async::Task<void>()> attempt);

  std::shared_ptr<HttpSender> _httpSender;
  int _maxRetries;
  int _waitIntervalSeconds;
};

// Completes after `seconds` of real (unscaled) engine time, on the main thread.
Async::Task<void> WaitRealSeconds(double seconds);

}  // namespace Vornek::Framework::Networking
