// First cut: answers every request with an error on the next frame. The libcurl
// version replaces it.
#include "engine/net/HttpRequest.hpp"

#include "engine/core/Runtime.hpp"

namespace engine {

std::shared_ptr<HttpRequest> HttpRequest::get(const std::string& url, Done done, Options options) {
  std::shared_ptr<HttpRequest> r(new HttpRequest());
  r->_url = url;
  r->_done = std::move(done);
  r->_options = options;
  if (Runtime* rt = Runtime::current()) {
    std::weak_ptr<HttpRequest> w = r;
    auto id = std::make_shared<Runtime::StepperId>(0);
    *id = rt->addStepper(
        [w, id](double) {
          auto req = w.lock();
          if (Runtime* now = Runtime::current()) now->removeStepper(*id);
          if (!req || req->_finished) return;
          req->_finished = true;
          HttpResponse resp;
          resp.error = "no network layer";
          auto d = std::move(req->_done);
          if (d) d(resp);
        },
        r);
  }
  return r;
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::cancel() {
  _finished = true;
  _done = nullptr;
}

}  // namespace engine
