#include "backend/server/HttpServer.h"

#include <httplib.h>

#include <chrono>
#include <csignal>
#include <cstdio>

#include "backend/core/ApiError.h"
#include "backend/server/ConnectionDrop.h"
#include "backend/server/FullBacklog.h"
#include "backend/store/PaypalOrders.h"

namespace Backend {

namespace {

std::string Normalize(const std::string& path) {
  size_t start = path.find_first_not_of('/');
  return start == std::string::npos ? std::string() : path.substr(start);
}

bool FromLoopback(const httplib::Request& request) {
  const std::string& a = request.remote_addr;
  return a == "127.0.0.1" || a == "::1" || a.rfind("::ffff:127.", 0) == 0 || a.rfind("127.", 0) == 0;
}

std::string Milliseconds(std::chrono::steady_clock::duration d) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", std::chrono::duration<double, std::milli>(d).count());
  return text;
}

// Order ids are our own [A-Z0-9]; anything else is not an order of ours.
bool IsOrderId(const std::string& id) {
  if (id.empty() || id.size() > 32) return false;
  for (char c : id)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

constexpr const char* kMalformedBody = R"({"success":true,"result":{"name":)";

}  // namespace

HttpServer::HttpServer(Router& router, FaultPlan& faults, Clock clock, Services& services)
    : _router(router), _faults(faults), _clock(std::move(clock)), _services(services), _log(services.log) {}

HttpServer::~HttpServer() { Stop(); }

void HttpServer::Start(const std::string& host, int port) {
  // Writing to a connection a drop fault closed must not end the process.
  std::signal(SIGPIPE, SIG_IGN);
  _server = std::make_unique<httplib::Server>();
  // Short keep-alive: an idle connection would hold Stop() up to the time-out.
  _server->set_keep_alive_timeout(1);
  _server->set_tcp_nodelay(true);
  _server->set_payload_max_length(Router::MAX_BODY_BYTES + 1);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); };
  _server->Get(".*", handler);
  _server->Post(".*", handler);
  _server->Put(".*", handler);
  _server->Delete(".*", handler);
  _server->set_exception_handler([this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    _log.Error("a request failed in the HTTP layer");
    response.status = 500;
    response.set_content(Router::Failure(Codes::INTERNAL_ERROR, "The service failed to answer"), "application/json");
  });
  _port = BindWithFullBacklog(*_server, host, port);
  if (_port <= 0) {
    _server.reset();
    throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
  }
  {
    std::lock_guard lock(_waitMutex);
    _stopping = false;
  }
  _thread = std::thread([this] { _server->listen_after_bind(); });
  // stop() before the loop runs would leave join() hanging.
  while (!_server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HttpServer::Stop() {
  if (!_server) return;
  {
    std::lock_guard lock(_waitMutex);
    _stopping = true;
  }
  _waitChanged.notify_all();
  _server->stop();
  if (_thread.joinable()) _thread.join();
  _server.reset();
}

bool HttpServer::Wait(double seconds) {
  std::unique_lock lock(_waitMutex);
  return !_waitChanged.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return _stopping; });
}

void HttpServer::Serve(const httplib::Request& request, httplib::Response& response) {
  const auto started = std::chrono::steady_clock::now();
  const std::string path = Normalize(request.path);
  if (path.rfind("_admin/", 0) == 0) {
    ServeAdmin(path, request, response);
    return;
  }
  if (request.method == "GET" && path.rfind("paypal/checkout", 0) == 0) {
    ServeCheckout(path, request, response);
    return;
  }
  std::string line = request.method + " " + path + " -> ";
  if (auto fault = _faults.Take(path, _clock())) {
    switch (fault->kind) {
      case FaultKind::Status:
        response.status = fault->status;
        response.set_content(Router::Failure(Codes::FAULT_INJECTED, "Injected fault"), "application/json");
        _log.Info(line + std::to_string(fault->status) + " (injected fault)");
        return;
      case FaultKind::Drop:
        ShutDownConnection(_port, request.remote_port);
        response.status = 500;
        _log.Info(line + "connection dropped (injected fault)");
        return;
      case FaultKind::Malformed:
        response.status = 200;
        response.set_content(kMalformedBody, "application/json");
        _log.Info(line + "200 malformed body (injected fault)");
        return;
      case FaultKind::Delay:
        _log.Info(line + "held " + std::to_string(fault->delaySeconds) + " s (injected fault)");
        if (!Wait(fault->delaySeconds)) {
          response.status = 503;
          return;
        }
        break;
    }
  }
  HttpAnswer answer = _router.Handle({request.method, path, request.body});
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
  _log.Info(line + std::to_string(answer.status) + " " + answer.code +
            (answer.accountId.empty() ? "" : " [" + answer.accountId + "]") + " " +
            Milliseconds(std::chrono::steady_clock::now() - started));
}

bool HttpServer::ServeAdmin(const std::string& path, const httplib::Request& request, httplib::Response& response) {
  auto reply = [&](int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
  };
  if (!FromLoopback(request)) {
    reply(403, {{"error", "the admin path answers loopback callers only"}});
    _log.Warning("refused an admin request from " + request.remote_addr);
    return true;
  }
  if (path != "_admin/faults") {
    reply(404, {{"error", "admin paths: _admin/faults (GET, POST, DELETE)"}});
    return true;
  }
  const TimePoint now = _clock();
  auto list = [&] {
    Json faults = Json::array();
    for (const auto& fault : _faults.Active(now)) faults.push_back(fault.ToJson(now));
    return Json{{"faults", faults}};
  };
  if (request.method == "GET") {
    reply(200, list());
  } else if (request.method == "DELETE") {
    _faults.Clear();
    _log.Info("faults cleared");
    reply(200, list());
  } else if (request.method == "POST") {
    try {
      Json json = Json::parse(request.body);
      Fault fault = Fault::FromJson(json, now);
      _log.Info("fault added: " + fault.ToJson(now).dump());
      _faults.Add(std::move(fault));
      reply(200, list());
    } catch (const std::exception& error) {
      reply(400, {{"error", error.what()}});
    }
  } else {
    reply(405, {{"error", "GET, POST or DELETE"}});
  }
  return true;
}

// A stand-in for PayPal's checkout: the page offers approve and cancel; each decides the
// order and sends the browser back to the app's return link, as PayPal does.
void HttpServer::ServeCheckout(const std::string& path, const httplib::Request& request,
                               httplib::Response& response) {
  std::string order = request.has_param("token") ? request.get_param_value("token") : std::string();
  if (!IsOrderId(order)) {
    response.status = 404;
    response.set_content("<html><body><p>No such order.</p></body></html>", "text/html");
    return;
  }
  if (path == "paypal/checkout") {
    response.set_content("<html><body><h1>Quintar checkout</h1><p>Order " + order +
                             "</p><p><a href=\"/paypal/checkout/approve?token=" + order +
                             "\">Pay</a> &middot; <a href=\"/paypal/checkout/cancel?token=" + order +
                             "\">Cancel</a></p></body></html>",
                         "text/html");
    return;
  }
  bool approve = path == "paypal/checkout/approve";
  if (!approve && path != "paypal/checkout/cancel") {
    response.status = 404;
    return;
  }
  std::optional<std::string> state;
  try {
    state = _router.Locked([&](Database& db) { return PaypalOrders::Decide(db, order, approve); });
  } catch (const std::exception& error) {
    _log.Error(std::string("checkout failed: ") + error.what());
    response.status = 500;
    return;
  }
  if (!state) {
    response.status = 404;
    response.set_content("<html><body><p>No such order.</p></body></html>", "text/html");
    return;
  }
  _log.Info("PayPal order " + order + " is " + *state);
  std::string link = _services.fixtures.rules.paypalReturnUrl;
  if (*state == PaypalOrders::CANCELLED)
    link += "paypal-cancel?token=" + order;
  else
    link += "paypal-success?token=" + order + "&PayerID=" + PaypalOrders::PayerId(order);
  response.status = 302;
  response.set_header("Location", link);
}

}  // namespace Backend
