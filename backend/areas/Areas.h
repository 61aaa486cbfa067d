// Each area registers its paths with the router; the service registers every area. A new
// area (tournaments, leaderboards, activities) is one more Register function here.
#pragma once

#include "backend/router/Router.h"

namespace Backend::Areas {

void RegisterAccounts(Router& router);     // profile/create, sign-in, e-mail binding, passwords, removal
void RegisterProfile(Router& router);      // profile/info, name, avatar, version, session, custom properties
void RegisterConfig(Router& router);       // config/common
void RegisterOnboarding(Router& router);   // onboarding/*
void RegisterAnalytics(Router& router);    // analytics/get, analytics/commit
void RegisterAds(Router& router);          // ads/watch
void RegisterShop(Router& router);         // shop/list, paypal/*, shop/iap/*
void RegisterWithdraw(Router& router);     // withdraw/*
void RegisterLocation(Router& router);     // geocoding/*
void RegisterMultipass(Router& router);    // game/list, multipass-tournament/*
void RegisterLeaderboards(Router& router);  // leaderboard/*
void RegisterSingle(Router& router);        // tournament/*

inline void RegisterAll(Router& router) {
  RegisterAccounts(router);
  RegisterProfile(router);
  RegisterConfig(router);
  RegisterOnboarding(router);
  RegisterAnalytics(router);
  RegisterAds(router);
  RegisterShop(router);
  RegisterWithdraw(router);
  RegisterLocation(router);
  RegisterMultipass(router);
  RegisterLeaderboards(router);
  RegisterSingle(router);
}

}  // namespace Backend::Areas
