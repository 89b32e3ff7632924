#pragma once

/// Turns the stored consent state into one yes or no, for the ad network and the analytics.
class PrivacyHandler {
 public:
  enum class UserConsentStates { NotAsked, NotNeeded, ConsentGivenNo, ConsentGivenYes, UnknownCountry };

  /// Stores `NotAsked` in place of a state that is missing or unreadable.
  static UserConsentStates GetSavedUserConsentState();
  static void SaveUserConsentState(UserConsentStates state);
  static bool HasConsent();

  /// Applies the consent; the player's location must be known. The first call starts the ad networks.
  static void Init();
  static bool HasRun() { return adNetworkInitialized; }

  static void OpenPrivacyPolicy();

 private:
  static inline bool adNetworkInitialized = false;
};
