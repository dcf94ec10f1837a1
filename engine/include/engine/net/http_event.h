#pragma once

#include <string>

#include "engine/base/listener_list.h"

namespace engine {

enum class HttpOp { Send, Response };

// A request sent or a response delivered, as the HTTP client's listeners see it. The URL stops before its
// query, which may carry identifiers that logs and traces must not keep; `code` is 0 for a send.
struct HttpEvent {
    HttpOp op = HttpOp::Send;
    std::string tag;
    std::string url;
    long code = 0;
    bool succeeded = false;
};

using HttpListener = ListenerList<HttpEvent>::Listener;

}  // namespace engine
