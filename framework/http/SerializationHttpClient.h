// The HTTP route of the typed JSON calls: HttpIo over the shared HttpClient, progress
// reported into the call's reactive percentage (on the main thread).
#pragma once

#include "framework/http/ISerializationHttpClient.h"

namespace Vornek::Framework::Networking {

class SerializationHttpClient : public ISerializationHttpClient {
 public:
  explicit SerializationHttpClient(std::shared_ptr<HttpIo> httpIo) : _httpIo(std::move(httpIo)) {}

  Async::Task<std::shared_ptr<MemoryStream>> GetStreamAsync(SerializedParameters parameters) override;
  Async::Task<std::string> GetStringAsync(SerializedParameters parameters) override;
  Async::Task<std::string> PostStringAsync(SerializedParameters parameters) override;
  Async::Task<void> HeadAsync(SerializedParameters parameters) override;
  Async::Task<void> PutAsync(SerializedParameters parameters) override;

 private:
  static ProgressChanged ReportProgressToParameters(const SerializedParameters& parameters);

  std::shared_ptr<HttpIo> _httpIo;
};

}  // namespace Vornek::Framework::Networking
