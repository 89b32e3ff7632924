/*
 * Starts the analytics in steps: a dependency check, then the default app, the flag and the
 * waiting actions. Code that needs the analytics goes through `WhenInitialized`. After a failed
 * check the flag stays false and the waiting actions don't run.
 */
#include "services/analytics/firebase_initializer.h"

#include "foundation/events.h"
#include "foundation/log_manager.h"
#include "platform/analytics_service.h"
#include "platform/main_thread.h"
#include "platform/services.h"
#include "services/privacy/privacy_handler.h"

void FirebaseInitializer::OnStart() {
  Initialize();
  if (!collectionSet) WhenInitialized(AnalyticsCollection);
}

void FirebaseInitializer::WhenInitialized(Action action) {
  if (isInitialized) return action();
  EventExtension::AddSingleCallListener(OnInitialized, std::move(action));
}

void FirebaseInitializer::Initialize() {
  if (isInitialized) return;
  LogManager::Log("Initialize Firebase");
  Log::Info("Init Firebase");
  auto& analytics = Services::Get<AnalyticsService>();
  analytics.SetLogLevel(LogType::Warning);
  analytics.CheckAndFixDependencies([](std::string status) {
    // Posts the rest, the listeners included, to the main thread, whichever thread the check
    // answers on.
    MainThread::Post({}, [status = std::move(status)] { OnDependenciesChecked(status); });
  });
}

void FirebaseInitializer::OnDependenciesChecked(const std::string& status) {
  Log::Info("Firebase init done: " + status);
  if (status != AnalyticsService::kAvailable) {
    Log::Info("INIT FIREBASE FAILED");
    Log::Error("Could not resolve all Firebase dependencies: " + status);
    return LogManager::Log("Firebase failed: " + status);
  }
  auto& analytics = Services::Get<AnalyticsService>();
  analytics.CreateDefaultApp();
  // Set before the event, so that a `WhenInitialized` call made by a listener runs at once rather
  // than joining a list that is cleared below.
  isInitialized = true;
  OnInitialized.Invoke();
  analytics.SetLogLevel(LogType::Error);
  OnInitialized.RemoveAllListeners();
}

void FirebaseInitializer::AnalyticsCollection() {
  // This is false only if `HasRun()` is true and `HasConsent()` is false.
  Services::Get<AnalyticsService>().SetCollectionEnabled(!PrivacyHandler::HasRun() ||
                                                         PrivacyHandler::HasConsent());
  collectionSet = true;
}

void CrashlyticsLogCreator::Log(const std::string& logString) {
  if (FirebaseInitializer::isInitialized) Services::Get<AnalyticsService>().LogForCrashReport(logString);
}
