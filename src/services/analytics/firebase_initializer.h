#pragma once

#include "platform/component.h"

/// Makes the analytics available, once a process. A failure is final.
class FirebaseInitializer : public Component {
 public:
  static inline bool isInitialized = false;
  /// Raised at most once; its listeners are dropped afterwards.
  static inline Event<> OnInitialized;

  static void Initialize();
  /// Runs `action` now, or else when the analytics become available.
  static void WhenInitialized(Action action);

 private:
  void OnStart() override;
  static void OnDependenciesChecked(const std::string& status);
  static void AnalyticsCollection();

  static inline bool collectionSet = false;
};

/// Writes to the log that goes with a crash report. Lines before the analytics are available are dropped.
struct CrashlyticsLogCreator {
  static void Log(const std::string& logString);
};
