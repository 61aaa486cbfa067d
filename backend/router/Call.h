// What a path's handler gets: the request body, "now" by the stand-in's clock, the signed-in
// account (checked by the router for player paths), the database (inside the request's
// transaction) and the services shared by every area. A handler returns the envelope's
// "result" (null for none) or throws ApiError; every change it made is then rolled back
// unless the error says to keep it.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "backend/Fixtures.h"
#include "backend/MailOutbox.h"
#include "backend/core/Database.h"
#include "backend/core/Logger.h"
#include "backend/core/Types.h"
#include "backend/router/Body.h"

namespace Backend {

// Values changed while the service runs (by tests or the admin path). Thread-safe.
class LiveSettings {
 public:
  void SetPublicBaseUrl(std::string url);
  std::string PublicBaseUrl() const;
  // Where the network address is taken to be; the fixture's place until set.
  void SetIpPlace(std::optional<Place> place);
  std::optional<Place> IpPlace() const;

 private:
  mutable std::mutex _mutex;
  std::string _publicBaseUrl;
  std::optional<Place> _ipPlace;
};

struct Services {
  const Fixtures& fixtures;
  const Logger& log;
  MailOutbox& mail;
  LiveSettings& live;
};

struct Call {
  const Body& body;
  TimePoint now;
  std::string accountId;  // empty on public paths
  Database& db;
  Services& services;

  const Fixtures& fixtures() const { return services.fixtures; }
};

enum class Access { Public, Player };
using Handler = std::function<Json(Call&)>;

}  // namespace Backend
