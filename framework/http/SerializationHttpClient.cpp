#include "framework/http/SerializationHttpClient.h"

namespace Vornek::Framework::Networking {

ProgressChanged SerializationHttpClient::ReportProgressToParameters(const SerializedParameters& parameters) {
  auto property = parameters.progressPercentage;
  return [property](const DownloadProgress& progress) {
    if (property) property->SetValue(progress.progressPercentage);
  };
}

Async::Task<std::shared_ptr<MemoryStream>> SerializationHttpClient::GetStreamAsync(SerializedParameters parameters) {
  return _httpIo->GetAndReturnStream(parameters.url, ReportProgressToParameters(parameters), parameters.query,
                                     parameters.configureRequestMessage);
}

Async::Task<std::string> SerializationHttpClient::GetStringAsync(SerializedParameters parameters) {
  return _httpIo->GetAndReturnString(parameters.url, ReportProgressToParameters(parameters), parameters.query,
                                     parameters.configureRequestMessage);
}

Async::Task<std::string> SerializationHttpClient::PostStringAsync(SerializedParameters parameters) {
  return _httpIo->PostAndReturnString(parameters.url, ReportProgressToParameters(parameters), parameters.jsonBody,
                                      parameters.configureRequestMessage);
}

Async::Task<void> SerializationHttpClient::HeadAsync(SerializedParameters parameters) {
  return _httpIo->HeadAndReturnVoid(parameters.url, ReportProgressToParameters(parameters), parameters.query,
                                    parameters.configureRequestMessage);
}

Async::Task<void> SerializationHttpClient::PutAsync(SerializedParameters parameters) {
  return _httpIo->PutAndReturnVoid(parameters.url, ReportProgressToParameters(parameters), parameters.jsonBody,
                                   parameters.configureRequestMessage);
}

}  // namespace Vornek::Framework::Networking
