// Backend base addresses per platform set and the app's store pages. Clients append
// their paths to a host; Android builds use `androidApiHosts`, every other platform
// `commonApiHosts` (decided at each read, from the running platform).
#pragma once

#include <string>

namespace Vornek::Quintar {

class NetworkSettings {
 public:
  struct ApiHosts {
    std::string profileApiHost;
    std::string tournamentApiHost;
    std::string geolocationApiHost;
    bool operator==(const ApiHosts&) const = default;
  };

  std::string googlePlayLink;
  std::string appStoreLink;
  ApiHosts androidApiHosts;
  ApiHosts commonApiHosts;
  // Optional "extraCaBundle": a PEM file of certificate authorities trusted besides the
  // system's, for a staging backend with its own CA (relative to the settings file's
  // folder); empty: none. The HTTP clients take it as HttpClientOptions::extraCaBundle.
  std::string extraCaBundle;

  const std::string& ProfileApiHost() const { return Hosts().profileApiHost; }
  const std::string& TournamentApiHost() const { return Hosts().tournamentApiHost; }
  const std::string& GeolocationApiHost() const { return Hosts().geolocationApiHost; }

 private:
  const ApiHosts& Hosts() const;
};

}  // namespace Vornek::Quintar
