#include "net/net_link.h"

#include <asio.hpp>
#include <array>
#include <chrono>
#include <deque>

#include "net/message_reader.h"
#include "net/net_limits.h"

namespace ostrel {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// A peer may run ahead of the watching pause, but not without end.
constexpr size_t kMaxQueuedMessages = 20000;

double SecondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

struct NetLink::Impl {
  asio::io_context io;
  tcp::socket socket{io};
  std::unique_ptr<tcp::acceptor> acceptor;
  tcp::resolver resolver{io};
  State state = State::kWaiting;
  std::string reason;
  std::string host;
  uint16_t port = 0;
  Clock::time_point started = Clock::now(), lastSent = Clock::now(), lastHeard = Clock::now();
  Clock::time_point retryAt{};
  bool connecting = false;  // a connect is under way
  std::array<char, 4096> buffer{};
  MessageReader reader;
  std::deque<NetMessage> inbox;
  std::deque<std::string> outbox;
  bool writing = false;
  double pingSeconds = kPingSeconds, silentSeconds = kSilentPeerSeconds;

  void Fail(const std::string& why) {
    if (state == State::kClosed) return;
    state = State::kClosed;
    reason = why;
    asio::error_code ignored;
    socket.close(ignored);
    if (acceptor) acceptor->close(ignored);
    resolver.cancel();
  }

  void Opened() {
    state = State::kOpen;
    lastHeard = lastSent = Clock::now();
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    if (acceptor) acceptor->close(ignored);
    Read();
    Write();
  }

  void Accept() {
    acceptor->async_accept(socket, [this](const asio::error_code& e) {
      if (state != State::kWaiting) return;
      if (e) return Fail("the connection could not be accepted: " + e.message());
      Opened();
    });
  }

  void Connect() {
    connecting = true;
    resolver.async_resolve(host, std::to_string(port),
                           [this](const asio::error_code& e, tcp::resolver::results_type found) {
      if (state != State::kConnecting) return;
      if (e) return Fail("the address " + host + " cannot be found: " + e.message());
      asio::async_connect(socket, found, [this](const asio::error_code& c, const tcp::endpoint&) {
        if (state != State::kConnecting) return;
        connecting = false;
        if (!c) return Opened();
        asio::error_code ignored;
        socket.close(ignored);
        if (SecondsSince(started) > kConnectSeconds)
          return Fail("the host " + host + " could not be reached for " +
                      std::to_string(int(kConnectSeconds)) + " seconds: " + c.message());
        retryAt = Clock::now() + std::chrono::seconds(1);
      });
    });
  }

  void Read() {
    socket.async_read_some(asio::buffer(buffer), [this](const asio::error_code& e, size_t n) {
      if (state != State::kOpen) return;
      if (e == asio::error::eof) return Fail("the opponent closed the connection");
      if (e) return Fail("the connection was lost: " + e.message());
      lastHeard = Clock::now();
      reader.Feed(std::string_view(buffer.data(), n));
      while (std::optional<NetMessage> m = reader.Next())
        if (m->kind != NetKind::kPing) inbox.push_back(std::move(*m));
      if (reader.Failed()) return Refuse(reader.Fault());
      if (inbox.size() > kMaxQueuedMessages)
        return Refuse("more than " + std::to_string(kMaxQueuedMessages) + " messages at once");
      Read();
    });
  }

  // Ends the link over a fault of the peer's (`what` it sent), telling it.
  void Refuse(const std::string& what) {
    Queue(EncodeNetMessage(MakeNetMessage(
        NetKind::kBye, {"this program refused your program's message: you sent " + what})));
    Flush();
    Fail("the opponent sent " + what);
  }

  void Queue(std::string bytes) {
    if (state == State::kClosed || bytes.empty()) return;
    outbox.push_back(std::move(bytes));
    lastSent = Clock::now();
    if (state == State::kOpen) Write();
  }

  void Write() {
    if (writing || outbox.empty() || state != State::kOpen) return;
    writing = true;
    asio::async_write(socket, asio::buffer(outbox.front()), [this](const asio::error_code& e, size_t) {
      writing = false;
      if (state != State::kOpen) return;
      if (e) return Fail("the connection was lost: " + e.message());
      outbox.pop_front();
      Write();
    });
  }

  // Gives what is queued about a second to go out.
  void Flush() {
    const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
    while (state == State::kOpen && (writing || !outbox.empty()) && Clock::now() < until) {
      io.restart();
      io.run_one_for(std::chrono::milliseconds(50));
    }
  }

  void Poll() {
    io.restart();
    io.poll();
    if (state == State::kConnecting && !connecting && Clock::now() >= retryAt) Connect();
    if (state != State::kOpen) return;
    if (SecondsSince(lastSent) >= pingSeconds) Queue(EncodeNetMessage(MakeNetMessage(NetKind::kPing)));
    if (SecondsSince(lastHeard) >= silentSeconds)
      Fail("the opponent has sent nothing for " + std::to_string(int(silentSeconds)) + " seconds");
  }
};

NetLink::NetLink(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NetLink::~NetLink() = default;

std::unique_ptr<NetLink> NetLink::Host(uint16_t port, std::string* error) {
  auto impl = std::make_unique<Impl>();
  asio::error_code e;
  impl->acceptor = std::make_unique<tcp::acceptor>(impl->io);
  const tcp::endpoint any(tcp::v6(), port);
  impl->acceptor->open(any.protocol(), e);
  if (!e) impl->acceptor->set_option(asio::ip::v6_only(false), e);
  if (e) {  // no IPv6 here: IPv4 alone
    impl->acceptor = std::make_unique<tcp::acceptor>(impl->io);
    impl->acceptor->open(tcp::v4(), e);
  }
  const tcp::endpoint where = impl->acceptor->local_endpoint(e).protocol() == tcp::v6()
                                  ? any
                                  : tcp::endpoint(tcp::v4(), port);
  if (!e) impl->acceptor->set_option(tcp::acceptor::reuse_address(true), e);
  if (!e) impl->acceptor->bind(where, e);
  if (!e) impl->acceptor->listen(1, e);
  if (e) {
    *error = "the port " + std::to_string(port) + " cannot be listened on: " + e.message();
    return nullptr;
  }
  impl->port = impl->acceptor->local_endpoint(e).port();
  impl->state = State::kWaiting;
  impl->Accept();
  return std::unique_ptr<NetLink>(new NetLink(std::move(impl)));
}

std::unique_ptr<NetLink> NetLink::Join(const std::string& host, uint16_t port) {
  auto impl = std::make_unique<Impl>();
  impl->host = host;
  impl->port = port;
  impl->state = State::kConnecting;
  impl->Connect();
  return std::unique_ptr<NetLink>(new NetLink(std::move(impl)));
}

void NetLink::Poll() { impl_->Poll(); }
NetLink::State NetLink::GetState() const { return impl_->state; }
uint16_t NetLink::Port() const { return impl_->port; }

std::string NetLink::Peer() const {
  asio::error_code e;
  const tcp::endpoint peer = impl_->socket.remote_endpoint(e);
  if (e) return impl_->host;
  asio::ip::address address = peer.address();
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  return impl_->host.empty() ? address.to_string() : impl_->host;
}

void NetLink::Send(const NetMessage& message) { impl_->Queue(EncodeNetMessage(message)); }
void NetLink::SendRaw(const std::string& bytes) { impl_->Queue(bytes); }

std::optional<NetMessage> NetLink::Take() {
  if (impl_->inbox.empty()) return std::nullopt;
  NetMessage m = std::move(impl_->inbox.front());
  impl_->inbox.pop_front();
  return m;
}

void NetLink::Close(const std::string& reason) {
  if (impl_->state == State::kClosed) return;
  impl_->Queue(EncodeNetMessage(MakeNetMessage(NetKind::kBye, {reason.substr(0, 200)})));
  impl_->Flush();
  impl_->Fail(reason);
}

std::string NetLink::Reason() const { return impl_->reason; }

void NetLink::SetTimes(double pingSeconds, double silentSeconds) {
  impl_->pingSeconds = pingSeconds;
  impl_->silentSeconds = silentSeconds;
}

}  // namespace ostrel
