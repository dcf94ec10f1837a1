#include <cctype>
#include <cstdio>
#include <string>

#include "engine/app/director.h"
#include "engine/base/log.h"
#include "engine/net/http_client.h"
#include "engine/net/http_request.h"
#include "engine/net/http_response.h"
#include "scenes/HelloWorld/HelloWorld.h"
#include "scenes/HelloWorld/HelloWorld_Data.h"
#include "shell/AnalyticsSettings.h"

// The title screen's app-view hit: one GET a visit, in version 1 of the measurement protocol. The client
// identifier is a constant (the application's name and the property), never the device's or the
// installation's; logs show the query without the identifiers. Nothing on screen waits for the answer.

namespace {

namespace data = HelloWorldData;

// The value of a query field, escaped as a URL wants it: letters, digits and "-._~" stand as they are.
std::string urlEncoded(const std::string& text) {
    std::string encoded;
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", c);
            encoded += escape;
        }
    }
    return encoded;
}

struct Identifiers {
    std::string property;
    std::string package;
    std::string client;
};

Identifiers realIdentifiers() {
    const std::string property = AnalyticsSettings::propertyId();
    return {urlEncoded(property), urlEncoded(AnalyticsSettings::packageId()),
            urlEncoded(data::kApplicationName + property)};
}

std::string queryWith(float width, float height, const Identifiers& ids) {
    const auto whole = [](float length) { return std::to_string(static_cast<long>(length)); };
    return std::string("v=1&ul=en-us&t=appview&sr=") + whole(width) + "x" + whole(height) +
           "&an=" + urlEncoded(data::kApplicationName) + "&a=448166238&tid=" + ids.property +
           "&aid=" + ids.package + "&cid=" + ids.client + "&_u=.sB&av=" + data::kApplicationVersion +
           "&_v=ma1b3&cd=" + data::kScreenName + "&qt=2500&z=185";
}

// The query as logs show it.
std::string queryForLogs(float width, float height) {
    return queryWith(width, height, {"(hidden)", "(hidden)", "(hidden)"});
}

// A body as standard output shows it: control bytes other than line ends and tabs escaped, so that a
// server cannot steer the terminal.
std::string printable(const std::string& body) {
    std::string shown;
    for (const unsigned char c : body) {
        if ((c < 0x20 && c != '\n' && c != '\t' && c != '\r') || c == 0x7F) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

}  // namespace

std::string HelloWorld::analyticsQuery(float width, float height) {
    return queryWith(width, height, realIdentifiers());
}

void HelloWorld::Analytics_Send() {
    const engine::Size window = engine::Director::shared().getWinSize();
    const std::string address = AnalyticsSettings::collectionAddress();
    const std::string shown =
        std::string(data::kCollectPath) + "?" + queryForLogs(window.width, window.height);
    if (address.empty()) {
        engine::log("Analytics: no collection address, the hit is not sent: %s", shown.c_str());
        return;
    }
    engine::log("Analytics: sending %s", shown.c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(address + data::kCollectPath + "?" + analyticsQuery(window.width, window.height));
    request->setTag(data::kRequestTag);
    request->setBodyCut(data::kLongestBody);
    request->setResponseMethod(this, engine::method(&HelloWorld::onHttpRequestCompleted));
    engine::HttpClient::shared().send(request);
}

void HelloWorld::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response)
        return;
    const std::string& tag = response->request()->tag();
    if (!tag.empty())
        engine::log("%s completed", tag.c_str());
    const int code = static_cast<int>(response->responseCode());
    char status[64];
    std::snprintf(status, sizeof status, "HTTP Status Code: %d, tag = %s", code, tag.c_str());
    engine::log("response code: %d", code);
    engine::log("response code: %s", status);
    if (code == 200)
        engine::log("Success. Thank You");
    if (!response->succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->errorText().c_str());
        return;
    }
    std::fputs(("Http Test, dump data: " + printable(response->body()) + "\n").c_str(), stdout);
    std::fflush(stdout);
    if (response->bodyWasCut())
        engine::log("Http Test: the response's body was cut after its first %zu bytes", data::kLongestBody);
}
