/*
 * Carries out one HTTP exchange and turns its outcome into a finished or faulted task. Both public
 * calls end in SendRequestInternalAsync, which builds the message, hands it to the client together
 * with a place for the success body, and then checks the status. Interim progress starts on the
 * transport thread and is posted to the main thread, while the final report is made by the
 * coroutine itself. The text helpers decode request and answer bodies for the exception raised on
 * a bad status.
 */
#include "framework/http/HttpSender.h"

#include "engine/MainThreadDispatcher.h"
#include "framework/core/Exceptions.h"
#include "framework/http/DownloadException.h"

namespace Vornek::Framework::Networking {

namespace {

// Writes a code point as one to four bytes: a lead byte that marks the length, then six bits per
// following byte. 0x20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string FromUtf16(std::string_view bytes, bool bigEndian) {
  std::string out;
  auto unit = [&](size_t i) -> uint32_t {
    auto a = static_cast<uint8_t>(bytes[i]), b = static_cast<uint8_t>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  // Steps by whole two-byte units, so an odd last byte is ignored.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    uint32_t cp = unit(i);
    // A high surrogate is joined with the next unit only if both bytes of that unit exist and it
    // is a low surrogate. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, and the extra
    // step skips the second unit.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 3 < bytes.size()) {
      uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low < 0xE000) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, cp);
  }
  return out;
}

}  // namespace

std::string DecodeBodyText(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) {
    bytes.erase(0, 3);
    return bytes;
  }
  if (bytes.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(bytes).substr(2), false);
  if (bytes.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(bytes).substr(2), true);
  return bytes;
}

Async::Task<void> HttpSender::FaultWith(std::exception_ptr error) { return Async::Task<void>::FromException(error); }

Async::Task<void> HttpSender::SendRequestAsync(std::shared_ptr<HttpClient> httpClient,
                                               RequestMessageBuilder requestMessageBuilder,
                                               ProgressChanged progressChanged) {
  return SendRequestInternalAsync(shared_from_this(), std::move(httpClient), nullptr, false,
                                  std::move(requestMessageBuilder), std::move(progressChanged));
}

Async::Task<void> HttpSender::SendRequestAndDownloadResponseAsync(std::shared_ptr<HttpClient> httpClient,
                                                                  std::shared_ptr<MemoryStream> responseStream,
                                                                  RequestMessageBuilder requestMessageBuilder,
                                                                  ProgressChanged progressChanged) {
  // This method is not a coroutine, so a throw here would leave the call itself; the error is
  // returned as a faulted task instead.
  if (!responseStream) return FaultWith(std::make_exception_ptr(ArgumentNullException("responseStream")));
  return SendRequestInternalAsync(shared_from_this(), std::move(httpClient), std::move(responseStream), true,
                                  std::move(requestMessageBuilder), std::move(progressChanged));
}

Async::Task<void> HttpSender::SendRequestInternalAsync(std::shared_ptr<HttpSender> self,
                                                       std::shared_ptr<HttpClient> httpClient,
                                                       std::shared_ptr<MemoryStream> destination, bool hasDestination,
                                                       RequestMessageBuilder requestMessageBuilder,
                                                       ProgressChanged progressChanged) {
  if (!httpClient) throw ArgumentNullException("httpClient");
  if (!requestMessageBuilder) throw ArgumentNullException("requestMessageBuilder");
  // Kept on the sender because posted reports reach the callback through it; a second request
  // would replace it.
  self->_progressChanged = std::move(progressChanged);

  HttpRequestMessage request = requestMessageBuilder();
  // Address and body are copied now because the request is moved into SendAsync, and the exception
  // for a bad status needs both.
  std::string requestUri = request.uri;
  std::string requestBody;
  if (request.content) requestBody = request.content->bytes;

  // The body arrives on the transport thread; every tenth full buffer is posted as a report.
  CurlTransport::BodyProgress chunkReports;
  if (hasDestination) {
    // Weak, so a report still queued does not keep the sender alive and is dropped once it is
    // gone.
    std::weak_ptr<HttpSender> weak = self;
    auto readsSoFar = std::make_shared<int64_t>(0);
    chunkReports = [weak, readsSoFar](int64_t declared, int64_t received) {
      int64_t reads = received / BUFFER_SIZE;
      // One call may cover several buffers, so each one passed since the last call is checked.
      // Going from 9 to 21 buffers posts reports for 10 and 20, that is 655360 and 1310720 bytes.
      for (int64_t read = *readsSoFar + 1; read <= reads; ++read) {
        if (read % 10 != 0) continue;
        int64_t bytes = read * BUFFER_SIZE;
        // A negative length means none was declared; it becomes 0, which ReportProgress shows as
        // 100 percent.
        int64_t length = declared < 0 ? 0 : declared;
        Engine::MainThreadDispatcher::Post([weak, length, bytes] {
          if (auto sender = weak.lock()) sender->ReportProgress(length, bytes);
        });
      }
      *readsSoFar = reads;
    };
  }

  // A success body goes straight into the destination as it arrives (which also restarts
  // the destination on every attempt); without one it is not kept.
  SuccessBody successBody{destination, !hasDestination};
  auto exchange = httpClient->SendAsync(std::move(request), std::move(chunkReports), std::move(successBody));
  Async::MovedResult answer(std::move(exchange));
  HttpResponseMessage response = co_await answer;
  int64_t declaredLength = response.contentLength.value_or(0);

  if (!response.IsSuccessStatusCode()) {
    // Progress is reported for a failed status too, before the exception is thrown.
    self->ReportProgress(declaredLength, response.bodyBytesReceived);
    std::string responseText = DecodeBodyText(std::move(response.body));
    throw DownloadException(requestUri, DecodeBodyText(requestBody), response.statusCode, responseText);
  }
  if (hasDestination) {
    self->ReportProgress(declaredLength, response.bodyBytesReceived);
  } else if (self->_progressChanged) {
    self->_progressChanged(DownloadProgress{0, 0, 100});
  }
}

void HttpSender::ReportProgress(int64_t declaredLength, int64_t bytesRead) {
  if (!_progressChanged) return;
  int32_t percentage = 100;
  if (declaredLength >= 1) {
    // Divides as double, since integer division would give 0 until the end; the result is cut, not
    // rounded. 655360 of 1000000 bytes gives 65.
    percentage = static_cast<int32_t>(static_cast<double>(bytesRead) / static_cast<double>(declaredLength) * 100.0);
  }
  _progressChanged(DownloadProgress{declaredLength, bytesRead, percentage});
}

}  // namespace Vornek::Framework::Networking
