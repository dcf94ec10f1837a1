/*
 * Implements the request, which remembers whom to call with the answer, and the response, which
 * keeps that request and the outcome.
 */
#include "engine/net/http_request.h"

#include "engine/net/http_response.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest;
    request->autorelease();
    return request;
}

void HttpRequest::setResponseMethod(Ref* target, HttpResponseMethod responseMethod) {
    target_ = target;
    method_ = responseMethod;
}

// Moves the target out and leaves null behind, so the request no longer holds it and a second call
// gets nothing.
RefPtr<Ref> HttpRequest::takeTarget() {
    return std::exchange(target_, RefPtr<Ref>());
}

HttpResponse::HttpResponse(HttpRequest* request, long code, bool succeeded, std::string errorText,
                           std::string body, bool bodyCut)
    : request_(request),
      code_(code),
      succeeded_(succeeded),
      errorText_(std::move(errorText)),
      body_(std::move(body)),
      bodyCut_(bodyCut) {}

}  // namespace engine
