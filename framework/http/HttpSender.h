// One exchange: send, check the status (DownloadException outside 2xx), stream the body
// into the destination as it arrives, report progress. The body is received on the
// transport thread, straight into the destination (never held twice); progress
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

// Text of a body: UTF-8 unless a byte-order mark names UTF-16 (the mark is dropped). UTF-8
// bytes become the text in place (pass an rvalue: a large body is not copied).
std::string DecodeBodyText(std::string bytes);

}  // namespace Vornek::Framework::Networking
