#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/net/http_request.h"

namespace engine {

// What came of a request. It succeeded when a whole answer with a 2xx status came; otherwise the error text
// says why (no connection, a timeout, a status such as 404, a body over the size limit, a malformed answer).
class HttpResponse : public Ref {
  public:
    HttpResponse(HttpRequest* request, long code, bool succeeded, std::string errorText, std::string body,
                 bool bodyCut = false);

    HttpRequest* request() const { return request_.get(); }
    // The HTTP status, or 0 when no answer came.
    long responseCode() const { return code_; }
    bool succeeded() const { return succeeded_; }
    const std::string& errorText() const { return errorText_; }
    const std::string& body() const { return body_; }
    // The body is the first HttpRequest::bodyCut() bytes of a longer one.
    bool bodyWasCut() const { return bodyCut_; }

  private:
    RefPtr<HttpRequest> request_;
    long code_;
    bool succeeded_;
    std::string errorText_;
    std::string body_;
    bool bodyCut_;
};

}  // namespace engine
