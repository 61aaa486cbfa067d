/*
 * Assembles the HTTP stack that a client's calls go through, and sorts and logs their failures.
 * The constructor puts a serializing client over an HttpIo that draws its senders from one shared
 * creator. The two classifiers rethrow a stored exception to choose by its type, and answer false
 * for a null one.
 */
#include "framework/http/BaseApiClient.h"

#include <algorithm>
#include <cctype>

#include "engine/Application.h"
#include "framework/http/BaseAuthorizedApiClient.h"
#include "framework/http/DownloadException.h"
#include "framework/http/HttpMessages.h"
#include "framework/http/HttpRetriableSender.h"
#include "framework/http/SerializationHttpClient.h"

namespace Vornek::Framework::Networking {

namespace {

// One shared creator: a new retrying sender over a new sender for every request.
const HttpIo::SenderCreator& SenderCreator() {
  static const HttpIo::SenderCreator creator = [] {
    return std::make_shared<HttpRetriableSender>(std::make_shared<HttpSender>(), BaseApiClient::HTTP_SEND_RETRY_COUNT,
                                                 BaseApiClient::HTTP_SEND_RETRY_DELAY_SECONDS);
  };
  return creator;
}

// True for an empty string too, since all_of holds on an empty range.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string BaseApiClient::UserAgent() { return std::string(USER_AGENT_PRODUCT) + Engine::Application::Version(); }

BaseApiClient::BaseApiClient(std::string apiUri)
    : _apiUri(IsBlank(apiUri) ? throw ArgumentNullException("apiUri") : std::move(apiUri)),
      _serializerSettings(&Serialization::JsonSettings::SnakeCaseSerializerSettings()) {
  auto httpClient = std::make_shared<HttpClient>();
  SetHeader(httpClient->DefaultRequestHeaders(), "User-Agent", UserAgent());
  _httpClient = std::make_shared<SerializationHttpClient>(std::make_shared<HttpIo>(httpClient, SenderCreator()));
}

bool BaseApiClient::FailedBeforeReachingServer(std::exception_ptr failure) {
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const HttpRequestException& e) {
    return e.RequestNotSent();
  } catch (const MissingAuthenticationDataException&) {
    // The authorised calls fault with this before they post, so nothing was sent.
    return true;
  } catch (...) {
    return false;
  }
}

bool BaseApiClient::IsTransientFailure(std::exception_ptr failure) {
  if (!failure) return false;
  try {
    std::rethrow_exception(failure);
  } catch (const HttpRequestException&) {
    return true;
  } catch (const DownloadException& e) {
    // A 503 counts as transient, a 404 does not.
    return e.ResponseCode() >= 500;
  } catch (...) {
    // ApiResonseException ends here, as the server did answer; so does a missing-credentials
    // failure, although FailedBeforeReachingServer returns true for that one.
    return false;
  }
}

void BaseApiClient::LogFailure(std::exception_ptr failure) {
  // Exception level, as Debug::LogException writes it, with credentials and e-mails masked.
  Engine::Log::Write(Engine::LogLevel::Exception, SecretMasking::MaskText(Debug::ExceptionText(failure)));
}

}  // namespace Vornek::Framework::Networking
