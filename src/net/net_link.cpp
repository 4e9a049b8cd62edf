/*
 * Carries game messages over one TCP connection, with the socket work done on a worker thread and
 * the results handed to the main loop. Host and Join build an Impl, set its starting state and
 * then start the thread; from there Accept or Connect leads to Opened, which begins the Read and
 * Write chains, while Tick re-arms itself for retries, pings and timeouts. Complete messages go
 * into the inbox, where Take fetches them under the lock; outgoing bytes are posted to the worker
 * and wait in the outbox. Every ending passes through Fail, which records the first reason and
 * closes the sockets.
 */
#include "net/net_link.h"

#include <asio.hpp>
#include <array>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

#include "net/message_reader.h"
#include "net/net_limits.h"

namespace ostrel {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

namespace {

// A peer may run ahead of the watching pause, but not without end.
constexpr size_t kMaxQueuedMessages = 20000;
// Retries and timeouts are noticed only on a tick, so they may come about this much late.
constexpr auto kTick = std::chrono::milliseconds(50);

double SecondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

}  // namespace

// The network's work runs on a thread of its own, so the link reads, pings
// and times out while the screen waits in a dialog; the main loop takes
// complete messages from it under the lock.
struct NetLink::Impl {
  asio::io_context io;
  // Keeps io.run from returning when no operation is pending. A closed link stops its ticker, and
  // without this guard the thread would then end and OnThread would wait for ever.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  tcp::socket socket{io};
  std::unique_ptr<tcp::acceptor> acceptor;
  tcp::resolver resolver{io};
  asio::steady_timer ticker{io};
  std::string host;
  uint16_t port = 0;
  Clock::time_point started = Clock::now(), lastSent = Clock::now(), lastHeard = Clock::now();
  // Left at the clock's epoch, so the first attempt is made without delay.
  Clock::time_point retryAt{};
  bool connecting = false;
  std::array<char, 4096> buffer{};
  MessageReader reader;
  std::deque<std::string> outbox;
  bool writing = false;
  double pingSeconds = kPingSeconds, silentSeconds = kSilentPeerSeconds;
  std::thread worker;

  // Shared with the main loop.
  mutable std::mutex lock;
  // After Run, these four change state only under the lock. The fields above belong to the worker
  // thread, apart from `host` and `port`, which are set before it starts and not changed
  // afterwards.
  State state = State::kWaiting;
  std::string reason;
  std::string peer;
  std::deque<NetMessage> inbox;

  // Handlers use `this`, so the thread has to be joined before any member is destroyed. Stopping
  // io first makes run return without waiting for pending reads or timers.
  ~Impl() {
    io.stop();
    if (worker.joinable()) worker.join();
  }

  void Run() {
    // The first tick runs on the caller's thread before the worker exists, so it cannot race with
    // a handler.
    Tick();
    worker = std::thread([this] { io.run(); });
  }

  State GetState() const {
    std::lock_guard<std::mutex> guard(lock);
    return state;
  }

  void Fail(const std::string& why) {
    {
      std::lock_guard<std::mutex> guard(lock);
      // The first reason stands; a later failure, or a Close after one, changes nothing.
      if (state == State::kClosed) return;
      state = State::kClosed;
      reason = why;
    }
    // The closes and the cancel make pending operations finish with an error. Their handlers find
    // the state already kClosed and return without acting.
    asio::error_code ignored;
    socket.close(ignored);
    if (acceptor) acceptor->close(ignored);
    resolver.cancel();
  }

  void Opened() {
    asio::error_code e;
    const tcp::endpoint remote = socket.remote_endpoint(e);
    asio::ip::address address = remote.address();
    // A socket listening on both IPv6 and IPv4 reports an IPv4 peer as a mapped IPv6 address; this
    // turns it back into the plain IPv4 form.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
      address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    {
      std::lock_guard<std::mutex> guard(lock);
      state = State::kOpen;
      // `host` is empty only on the listening side; the joining side shows the name it was given.
      peer = host.empty() ? (e ? std::string("the opponent") : address.to_string()) : host;
    }
    lastHeard = lastSent = Clock::now();
    // Messages are short, so they go out at once instead of being held back to be joined with
    // later ones.
    socket.set_option(tcp::no_delay(true), e);
    // One peer is enough: once it is connected, no other can be accepted on this link.
    if (acceptor) acceptor->close(e);
    Read();
    // Sends whatever was queued before the connection opened.
    Write();
  }

  void Accept() {
    acceptor->async_accept(socket, [this](const asio::error_code& e) {
      if (GetState() != State::kWaiting) return;
      if (e) return Fail("the connection could not be accepted: " + e.message());
      Opened();
    });
  }

  void Connect() {
    connecting = true;
    resolver.async_resolve(host, std::to_string(port),
                           [this](const asio::error_code& e, tcp::resolver::results_type found) {
      if (GetState() != State::kConnecting) return;
      // An address that does not resolve ends the link at once; only failed connections are
      // retried.
      if (e) return Fail("the address " + host + " cannot be found: " + e.message());
      asio::async_connect(socket, found, [this](const asio::error_code& c, const tcp::endpoint&) {
        if (GetState() != State::kConnecting) return;
        connecting = false;
        if (!c) return Opened();
        asio::error_code ignored;
        socket.close(ignored);
        // The limit is tested when an attempt fails, counted from the link's creation. A failure
        // after 20 seconds sets a retry one second later; one after 61 seconds ends the link.
        if (SecondsSince(started) > kConnectSeconds)
          return Fail("the host " + host + " could not be reached for " +
                      std::to_string(int(kConnectSeconds)) + " seconds: " + c.message());
        retryAt = Clock::now() + std::chrono::seconds(1);
      });
    });
  }

  void Read() {
    socket.async_read_some(asio::buffer(buffer), [this](const asio::error_code& e, size_t n) {
      if (GetState() != State::kOpen) return;
      if (e == asio::error::eof) return Fail("the opponent closed the connection");
      if (e) return Fail("the connection was lost: " + e.message());
      lastHeard = Clock::now();
      reader.Feed(std::string_view(buffer.data(), n));
      size_t waiting = 0;
      while (std::optional<NetMessage> m = reader.Next()) {
        // A ping has done its work by renewing lastHeard above, so it stays out of the inbox.
        if (m->kind == NetKind::kPing) continue;
        std::lock_guard<std::mutex> guard(lock);
        inbox.push_back(std::move(*m));
        waiting = inbox.size();
      }
      // Returning here without another Read means nothing more is taken from the peer. Good
      // messages that came before the bad one stay in the inbox.
      if (reader.Failed()) return Refuse(reader.Fault());
      if (waiting > kMaxQueuedMessages)
        return Refuse("more than " + std::to_string(kMaxQueuedMessages) + " messages at once");
      // Re-armed only after the reader has been fed, because the next read overwrites the same
      // buffer.
      Read();
    });
  }

  // Ends the link over a fault of the peer's (`what` it sent), telling it.
  void Refuse(const std::string& what) {
    // The bye must be queued before closeAfterWrites is set, since Queue drops everything once
    // that is not empty.
    Queue(EncodeNetMessage(MakeNetMessage(
        NetKind::kBye, {"this program refused your program's message: you sent " + what})));
    closeAfterWrites = "the opponent sent " + what;
    refusedAt = Clock::now();
  }
  std::string closeAfterWrites;  // the reason, once what is queued has gone

  void Queue(std::string bytes) {
    // Only a closed or refusing link drops bytes, along with the empty string that encoding gives
    // for an invalid message. While waiting or connecting, bytes stay in the outbox until Opened.
    if (GetState() == State::kClosed || bytes.empty() || !closeAfterWrites.empty()) return;
    outbox.push_back(std::move(bytes));
    lastSent = Clock::now();
    if (GetState() == State::kOpen) Write();
  }

  void Write() {
    // One write at a time, so that messages cannot interleave on the stream; the handler starts
    // the next.
    if (writing || GetState() != State::kOpen) return;
    if (outbox.empty()) {
      if (!closeAfterWrites.empty()) Fail(closeAfterWrites);
      return;
    }
    writing = true;
    asio::async_write(socket, asio::buffer(outbox.front()), [this](const asio::error_code& e, size_t) {
      writing = false;
      if (GetState() != State::kOpen) return;
      if (e) return Fail("the connection was lost: " + e.message());
      // The front string is the memory being sent, so it may be removed only once the write has
      // finished.
      outbox.pop_front();
      Write();
    });
  }

  // Every tick: the connect retries, the pings and the silent peer.
  void Tick() {
    const State s = GetState();
    if (s == State::kClosed) return;
    if (s == State::kConnecting && !connecting && Clock::now() >= retryAt) Connect();
    if (s == State::kOpen && closeAfterWrites.empty()) {
      // Queue renews lastSent, so any outgoing message puts the next ping off by a full interval.
      if (SecondsSince(lastSent) >= pingSeconds) Queue(EncodeNetMessage(MakeNetMessage(NetKind::kPing)));
      if (SecondsSince(lastHeard) >= silentSeconds)
        Fail("the opponent has sent nothing for " + std::to_string(int(silentSeconds)) + " seconds");
    }
    // Bounds the wait for the bye to about a second, in case the peer does not read or no write is
    // left to trigger the close.
    if (!closeAfterWrites.empty() && SecondsSince(refusedAt) > 1) Fail(closeAfterWrites);
    ticker.expires_after(kTick);
    ticker.async_wait([this](const asio::error_code& e) {
      if (!e) Tick();
    });
  }
  Clock::time_point refusedAt = Clock::now();

  // Runs `work` on the network's thread and waits for it.
  template <class F>
  void OnThread(F work) {
    // Capturing by reference works because the caller blocks until the work is done. Calling this
    // from the network's own thread would block it waiting for itself.
    std::promise<void> done;
    asio::post(io, [&] {
      work();
      done.set_value();
    });
    done.get_future().wait();
  }
};

NetLink::NetLink(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
NetLink::~NetLink() = default;

std::unique_ptr<NetLink> NetLink::Host(uint16_t port, std::string* error) {
  auto impl = std::make_unique<Impl>();
  asio::error_code e;
  impl->acceptor = std::make_unique<tcp::acceptor>(impl->io);
  // Both IPv6 and IPv4 where the system allows, else IPv4 alone.
  tcp::endpoint where(tcp::v6(), port);
  impl->acceptor->open(tcp::v6(), e);
  if (!e) impl->acceptor->set_option(asio::ip::v6_only(false), e);
  if (e) {
    // A fresh acceptor, because the first may already be open as IPv6 when the option fails.
    impl->acceptor = std::make_unique<tcp::acceptor>(impl->io);
    where = tcp::endpoint(tcp::v4(), port);
    e.clear();
    impl->acceptor->open(tcp::v4(), e);
  }
  // Each step runs only if those before it succeeded, so `e` keeps the first fault for the
  // message.
  if (!e) impl->acceptor->set_option(tcp::acceptor::reuse_address(true), e);
  if (!e) impl->acceptor->bind(where, e);
  if (!e) impl->acceptor->listen(1, e);
  if (e) {
    *error = "the port " + std::to_string(port) + " cannot be listened on: " + e.message();
    return nullptr;
  }
  // Reads the port back, since port 0 lets the system choose one.
  impl->port = impl->acceptor->local_endpoint(e).port();
  impl->state = State::kWaiting;
  impl->Accept();
  impl->Run();
  return std::unique_ptr<NetLink>(new NetLink(std::move(impl)));
}

std::unique_ptr<NetLink> NetLink::Join(const std::string& host, uint16_t port) {
  auto impl = std::make_unique<Impl>();
  impl->host = host;
  impl->port = port;
  // Must be set before Run, whose first tick starts connecting only in this state.
  impl->state = State::kConnecting;
  impl->Run();
  return std::unique_ptr<NetLink>(new NetLink(std::move(impl)));
}

NetLink::State NetLink::GetState() const { return impl_->GetState(); }
uint16_t NetLink::Port() const { return impl_->port; }

std::string NetLink::Peer() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->peer.empty() ? impl_->host : impl_->peer;
}

void NetLink::Send(const NetMessage& message) { SendRaw(EncodeNetMessage(message)); }

void NetLink::SendRaw(const std::string& bytes) {
  Impl* impl = impl_.get();
  // The bytes are copied because the caller's string may be gone when the worker runs this.
  asio::post(impl->io, [impl, bytes] { impl->Queue(bytes); });
}

std::optional<NetMessage> NetLink::Take() {
  std::lock_guard<std::mutex> guard(impl_->lock);
  // The state is not consulted, so messages received before the link closed can still be taken.
  if (impl_->inbox.empty()) return std::nullopt;
  NetMessage m = std::move(impl_->inbox.front());
  impl_->inbox.pop_front();
  return m;
}

void NetLink::Close(const std::string& reason) {
  Impl* impl = impl_.get();
  if (impl->GetState() == State::kClosed) return;
  impl->OnThread([impl, reason] {
    // 200 is the longest text a bye may hold; a longer one would not be encoded at all.
    impl->Queue(EncodeNetMessage(MakeNetMessage(NetKind::kBye, {reason.substr(0, 200)})));
  });
  const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
  bool sent = false;
  // Polls until the outbox is empty and no write is under way. A link that is not open skips the
  // wait and is closed directly.
  while (!sent && impl->GetState() == State::kOpen && Clock::now() < until) {
    impl->OnThread([impl, &sent] { sent = impl->outbox.empty() && !impl->writing; });
    if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  impl->OnThread([impl, reason] { impl->Fail(reason); });
}

std::string NetLink::Reason() const {
  std::lock_guard<std::mutex> guard(impl_->lock);
  return impl_->reason;
}

void NetLink::SetTimes(double pingSeconds, double silentSeconds) {
  Impl* impl = impl_.get();
  // Tick reads these times without the lock, so they are changed on its thread.
  impl->OnThread([impl, pingSeconds, silentSeconds] {
    impl->pingSeconds = pingSeconds;
    impl->silentSeconds = silentSeconds;
  });
}

}  // namespace ostrel
