/*
 * Forwards the JSON calls to HttpIo and, separately, masks values quoted in JSON parse errors. The
 * request methods are plain functions that return HttpIo's own task, so results and failures pass
 * through unchanged. GET and HEAD hand over the query, POST and PUT the JSON body.
 */
#include "framework/http/SerializationHttpClient.h"

#include "framework/http/SecretMasking.h"

namespace Vornek::Framework::Networking {

void RethrowAnswerJsonError(const Serialization::JsonSerializationException& error) {
  std::string message = error.what();
  const std::string& path = error.Path();
  std::string pathSuffix = " Path '" + path + "'.";
  // The path is handed to the new exception separately, so its copy at the end of the text is
  // dropped.
  if (!path.empty() && message.ends_with(pathSuffix)) message.resize(message.size() - pathSuffix.size());
  // Masks through to the end of the message, so quotes or spaces inside the value cannot end the
  // mask early.
  if (auto at = message.find("last read: "); at != std::string::npos) {
    message.replace(at, std::string::npos, "last read: '" + std::string(SecretMasking::MASK) + "'");
  }
  // For user.token[0] this leaves token. Without a dot, npos + 1 wraps to 0 and the whole path is
  // kept.
  std::string member = path.substr(path.find_last_of('.') + 1);
  member = member.substr(0, member.find('['));
  if (SecretMasking::IsCredentialName(member)) message = "Error converting the value of a credential member.";
  throw Serialization::JsonSerializationException(SecretMasking::MaskText(message), path);
}

ProgressChanged SerializationHttpClient::ReportProgressToParameters(const SerializedParameters& parameters) {
  // Captured by value: the caller's parameters are gone once its method returns, while progress
  // may still arrive. A null property means nobody listens.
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
