#pragma once

#include <list>
#include <memory>

#include "platform/http.h"

/// Web requests through libcurl, advanced once a frame. It speaks http and https only.
class CurlHttp : public Http, public Tracked {
 public:
  static constexpr std::size_t kLargestBody = 16 << 20;

  CurlHttp();
  ~CurlHttp() override;

  void Flush(double seconds) override;

 private:
  struct Session;
  struct Transfer;

  void Start(HttpRequest request, Callback onDone) override;
  void Pump();

  std::unique_ptr<Session> session;  // made by the first request
  std::list<Transfer> transfers;
};
