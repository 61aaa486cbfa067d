// "config/common": the fixture's common configuration (main tournament, version minimums,
// A/B tables), the same for everyone and asked for without credentials.
#include "backend/areas/Areas.h"

namespace Backend::Areas {

void RegisterConfig(Router& router) {
  router.Add("config/common", Access::Public, [](Call& call) { return call.fixtures().commonConfig; });
}

}  // namespace Backend::Areas
