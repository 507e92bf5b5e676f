// Sockets come before the rest of the Windows API.
#include <winsock2.h>
// clang-format off
#include "tests/control/services/loopback_server.h"
// clang-format on

#include <gtest/gtest.h>

#include <utility>

namespace korvo::test {
namespace {

bool IsReadable(SOCKET socket) {
  fd_set sockets{1, {socket}};
  timeval noWait{};
  return select(0, &sockets, nullptr, nullptr, &noWait) == 1;
}

}  // namespace

LoopbackServer::LoopbackServer() : client_(INVALID_SOCKET) {
  WSADATA library;
  WSAStartup(MAKEWORD(2, 2), &library);
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);

  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
  EXPECT_EQ(listen(listener_, SOMAXCONN), 0);
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

LoopbackServer::~LoopbackServer() {
  HangUp();
  closesocket(listener_);
  WSACleanup();
}

std::string LoopbackServer::Url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::string LoopbackServer::TakeRequest(ControlHost& host) {
  HangUp();
  if (!host.PumpUntil([&] { return IsReadable(listener_); })) return "no client";
  client_ = accept(listener_, nullptr, nullptr);

  std::string request;
  while (!request.ends_with("\r\n\r\n")) {
    char byte = 0;
    const bool waiting = host.PumpUntil([&] { return IsReadable(client_); });
    if (!waiting || recv(client_, &byte, 1, 0) != 1) return "no request";
    request += byte;
  }
  const std::size_t path = request.find(' ') + 1;
  return request.substr(path, request.find(' ', path) - path);
}

void LoopbackServer::SendHead(std::size_t length, std::string_view status) const {
  Send("HTTP/1.1 " + std::string(status) + "\r\nContent-Length: " + std::to_string(length) +
       "\r\nCache-Control: no-store\r\nConnection: close\r\n\r\n");
}

bool LoopbackServer::Send(std::string_view bytes) const {
  return send(client_, bytes.data(), static_cast<int>(bytes.size()), 0) ==
         static_cast<int>(bytes.size());
}

void LoopbackServer::HangUp() {
  if (client_ != INVALID_SOCKET) closesocket(std::exchange(client_, INVALID_SOCKET));
}

std::string LoopbackServer::Serve(ControlHost& host, std::string_view body) {
  const std::string path = TakeRequest(host);
  SendHead(body.size());
  Send(body);
  HangUp();
  return path;
}

}  // namespace korvo::test
