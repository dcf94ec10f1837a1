#pragma once

#include <cstddef>
#include <string>

#include "engine/base/ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// A response method: a member function of the request's target, called on the main thread.
using HttpResponseMethod = void (Ref::*)(HttpClient* client, HttpResponse* response);

template <class T>
constexpr HttpResponseMethod method(void (T::*m)(HttpClient*, HttpResponse*)) {
    return static_cast<HttpResponseMethod>(m);
}

// One GET request: a URL, a tag for the caller's own use, and the method that receives the response. The
// request holds a reference to its target until the response has been delivered.
class HttpRequest : public Ref {
  public:
    static HttpRequest* create();

    void setUrl(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& tag() const { return tag_; }
    void setResponseMethod(Ref* target, HttpResponseMethod responseMethod);
    Ref* target() const { return target_.get(); }
    // Keeps no more than `bytes` of the response's body: the transfer stops there and the response says its
    // body was cut (HttpResponse::bodyWasCut). Without a cut (0) a body over HttpClient::kBodyLimit fails
    // the request.
    void setBodyCut(std::size_t bytes) { bodyCut_ = bytes; }
    std::size_t bodyCut() const { return bodyCut_; }
    HttpResponseMethod responseMethod() const { return method_; }

  private:
    friend class HttpClient;
    // Hands the target over for the delivery; the request lets go of it.
    RefPtr<Ref> takeTarget();

    std::string url_;
    std::string tag_;
    RefPtr<Ref> target_;
    HttpResponseMethod method_ = nullptr;
    std::size_t bodyCut_ = 0;
};

}  // namespace engine
