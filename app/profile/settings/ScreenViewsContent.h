// One view template per screen, set up by the build's assets (the app's scene builder).
// A template that is not set yet is empty: instantiating it logs an error and builds nothing.
#pragma once

#include "framework/ui/screens/ViewTemplate.h"

namespace Vornek::Quintar {

// The struct only holds the templates and does not check them, so a forgotten one shows up when
// its screen is built, not when the struct is filled.
struct ScreenViewsContent {
  using ViewTemplate = Framework::ViewTemplate;

  // Goes to a screen entity that ProfileEntity creates once, before its first state, and keeps
  // across state switches, so it is needed before anybody has signed in.
  ViewTemplate noInternetConnectionScreenView;
  // ProfileEntity pairs this one with `undestructableUiRoot`, while its two neighbours go with
  // `uiRoot`.
  ViewTemplate mandatoryUpdateScreenView;
  // Used by the entity that is given `showDeletedAccountScreenEvent`, which the authentication Pm
  // holds too.
  ViewTemplate deletedAccountScreenView;
  ViewTemplate gameNotConnectionScreenView;
  ViewTemplate waitingScreenView;
  ViewTemplate mainMenuScreenView;
  ViewTemplate profileSettingsScreenView;
  ViewTemplate withdrawScreenView;
  ViewTemplate medalsLeaderboardScreenView;
  ViewTemplate gameScoreLeaderboardScreenView;
  ViewTemplate participationResultWaitingScreenView;
  ViewTemplate participationResultScreenView;
  ViewTemplate participationWinScreenView;
  ViewTemplate tournamentRewardsScreenView;
  ViewTemplate leagueRewardsScreenView;
  ViewTemplate activitiesResultScreenView;
  ViewTemplate lastActivityScreenView;
  ViewTemplate bankScreenView;
  ViewTemplate gamePauseScreenView;
  ViewTemplate gameOverScreenView;
  ViewTemplate welcomeScreenView;
  ViewTemplate tutorialParticipationResultScreenView;
  ViewTemplate tutorialCreateProfileScreenView;
  ViewTemplate tournamentEntryOptionsTutorialScreenView;
  ViewTemplate tournamentEntryOptionsTutorialThirdGameScreenView;
  ViewTemplate noMoneyScreenView;
  ViewTemplate multipleAdShowScreenView;
  ViewTemplate noAdsScreenView;
  ViewTemplate noAdsTryAgainScreenView;
  ViewTemplate adsWarningScreenView;
  ViewTemplate notificationsRequestScreenView;
  ViewTemplate locationCheckView;
  ViewTemplate entryCostOptionsScreenView;
  ViewTemplate signUpScreenView;
  ViewTemplate signInScreenView;
  ViewTemplate enterPasswordScreenView;
  ViewTemplate forgotPasswordScreenView;
  ViewTemplate resetPasswordScreenView;
  ViewTemplate inAppBrowserScreenView;
};

}  // namespace Vornek::Quintar
