// One exchange: send, check the status (DownloadException outside 2xx), hand the body to
// the destination, report progress. The body is received on the transport thread; progress
// after every tenth BUFFER_SIZE read reaches the callback on the main thread, then once at
// the end. Holds the callback of its request, so one sender serves one request at a time:
// make one per request, in a shared_ptr.
#pragma once

#include "framework/http/IHttpSender.h"

namespace Vornek::Framework::Networking {

class HttpSender : public IHttpSender, public std::enable_shared_from_this<HttpSender> {
 public:
  static constexpr int BUFFER_SIZE = 65536;

  Async::Task<void> SendRequestAsync(std::shared_ptr<HttpClient> httpClient, RequestMessageBuilder requestMessageBuilder,
                                     ProgressChanged progressChanged) override;
  Async::Task<void> SendRequestAndDownloadResponseAsync(std::shared_ptr<HttpClient> httpClient,
                                                        std::shared_ptr<MemoryStream> responseStream,
                                                        RequestMessageBuilder requestMessageBuilder,
                                                        ProgressChanged progressChanged) override;

 private:
  static Async::Task<void> SendRequestInternalAsync(std::shared_ptr<HttpSender> self,
                                                    std::shared_ptr<HttpClient> httpClient,
                                                    std::shared_ptr<MemoryStream> destination, bool hasDestination,
                                                    RequestMessageBuilder requestMessageBuilder,
                                                    ProgressChanged progressChanged);
  static Async::Task<void> FaultWith(std::exception_ptr error);
  void ReportProgress(int64_t declaredLength, int64_t bytesRead);

  ProgressChanged _progressChanged;
};

// Text of a body: UTF-8 unless a byte-order mark names UTF-16 (the mark is dropped).
std::string DecodeBodyText(std::string_view bytes);

}  // namespace Vornek::Framework::Networking
