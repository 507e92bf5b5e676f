#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/support/control_host.h"

namespace korvo::test {

// A web server on 127.0.0.1 that does nothing by itself: the test takes each request and writes
// the answer, in as many pieces as it likes. It talks to one client at a time.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(std::string_view path) const;

  // Hangs up on the client before, and lets the host run until another has asked. Gives the path.
  std::string TakeRequest(ControlHost& host);
  // The status line and the headers of an answer that is `length` bytes long.
  void SendHead(std::size_t length, std::string_view status = "200 OK") const;
  // False once the client has gone. Any thread may send.
  bool Send(std::string_view bytes) const;
  void HangUp();

  // A whole exchange.
  std::string Serve(ControlHost& host, std::string_view body);

 private:
  std::uintptr_t listener_;
  std::uintptr_t client_;
  int port_ = 0;
};

}  // namespace korvo::test
