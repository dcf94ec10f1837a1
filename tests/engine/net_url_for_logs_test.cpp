#include <gtest/gtest.h>

#include <string>

#include "net/url_for_logs.h"

namespace {

struct UrlCase {
    const char* url;
    const char* shown;
};

void PrintTo(const UrlCase& c, std::ostream* out) {
    *out << '"' << c.url << '"';
}

class UrlForLogs : public testing::TestWithParam<UrlCase> {};

TEST_P(UrlForLogs, ShowsNoCredentialsQueryOrFragment) {
    const std::string shown = engine::net::urlForLogs(GetParam().url);
    EXPECT_EQ(shown, GetParam().shown);
    for (const char* secret : {"user", "pa", "ss", "SECRET"})
        EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
}

// '@', '#' and '?' in the user name, the password, the host's neighbours, the path, the query and the
// fragment.
INSTANTIATE_TEST_SUITE_P(
    Forms, UrlForLogs,
    testing::Values(UrlCase{"http://host/collect", "http://host/collect"},
                    UrlCase{"http://user:pass@host/collect?v=1", "http://host/collect"},
                    UrlCase{"http://user:pa#ss@host/", "http://host/"},
                    UrlCase{"http://user:pa?ss@host/collect", "http://host/collect"},
                    UrlCase{"http://user:pa@ss@host:8080/collect", "http://host:8080/collect"},
                    UrlCase{"http://us#er:pass@host/collect", "http://host/collect"},
                    UrlCase{"http://us?er:pass@host/collect", "http://host/collect"},
                    UrlCase{"http://us@er:pass@host/collect", "http://host/collect"},
                    UrlCase{"http://user@host/collect", "http://host/collect"},
                    UrlCase{"http://user:pass@host", "http://host"},
                    UrlCase{"http://user:pa#ss@host", "http://host"},
                    UrlCase{"http://user:pass@host?tid=SECRET", "http://host"},
                    UrlCase{"http://host/a@b/collect?cid=SECRET", "http://host/a@b/collect"},
                    UrlCase{"http://host/collect?cid=SECRET@x#y", "http://host/collect"},
                    UrlCase{"http://host/collect?cid=SECRET?x#y?z", "http://host/collect"},
                    UrlCase{"http://host/collect#SECRET@x?y", "http://host/collect"},
                    UrlCase{"https://user:pa%40ss@host/c?x=http://user:pass@other/", "https://host/c"},
                    UrlCase{"user:pass@host/collect?x", "host/collect"}, UrlCase{"", ""}));

}  // namespace
