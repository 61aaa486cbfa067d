// One request exchange (or several, when retried). Every failure, argument errors included,
// faults the returned task; nothing is thrown by the call itself.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/Task.h"
#include "framework/http/DownloadProgress.h"
#include "framework/http/HttpClient.h"
#include "framework/http/MemoryStream.h"

namespace Vornek::Framework::Networking {

// Makes a new request message; called once per attempt.
using RequestMessageBuilder = std::function<HttpRequestMessage()>;

class IHttpSender {
 public:
  virtual ~IHttpSender() = default;
  // The success body is not read; progressChanged (may be null) gets one (0, 0, 100).
  virtual Async::Task<void> SendRequestAsync(std::shared_ptr<HttpClient> httpClient,
                                             RequestMessageBuilder requestMessageBuilder,
                                             ProgressChanged progressChanged) = 0;
  // The success body replaces the destination's content.
  virtual Async::Task<void> SendRequestAndDownloadResponseAsync(std::shared_ptr<HttpClient> httpClient,
                                                                std::shared_ptr<MemoryStream> responseStream,
                                                                RequestMessageBuilder requestMessageBuilder,
                                                                ProgressChanged progressChanged) = 0;
};

}  // namespace Vornek::Framework::Networking
