/*
 * Drives the curl client against a real HTTP server that a background thread runs on a free
 * loopback port. Each fetch waits until the network is idle and then steps one frame, because
 * results are handed over only in a frame. The rules for addresses and redirects are also checked
 * directly, and a second server offers a self-signed certificate.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <thread>

#include "Platform/Http/CurlHttp.h"
#include "Platform/Http/Url.h"
#include "Support/SchedulerTest.h"

namespace Platform {
namespace {

using Outcome = HttpResponse::Outcome;

TEST(Url, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://game.example/a", "http://127.0.0.1:1", "http://LOCALHOST/", "http://[::1]:80"}) {
        EXPECT_TRUE(IsAllowedUrl(url)) << url;
    }
    for (const char* url : {"http://game.example", "http://127.0.0.1.game.example", "http://localhost@game.example",
                            "file:///etc/passwd", "ftp://127.0.0.1", "127.0.0.1", ""}) {
        EXPECT_FALSE(IsAllowedUrl(url)) << url;
    }
    // With true, a move to another host is refused. Writing out 443, the default port of HTTPS, is
    // no move.
    EXPECT_TRUE(IsAllowedRedirect("https://a.example/x", "https://a.example:443/y", true));
    EXPECT_TRUE(IsAllowedRedirect("https://a.example", "https://b.example", false));
    EXPECT_FALSE(IsAllowedRedirect("https://a.example", "https://b.example", true));
    EXPECT_FALSE(IsAllowedRedirect("https://a.example", "http://127.0.0.1", false));
}

class HttpTest : public Testing::SchedulerTest {
protected:
    HttpTest() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.body = request.method + request.body;
        };
        server_.Get("/echo", echo).Post("/echo", echo);
        // The path names the status and the new host: /307/localhost redirects with 307 to /echo
        // on localhost, at the same port.
        server_.Post("/(30.)/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            response.set_redirect(Url("/echo", request.matches[2]), std::stoi(request.matches[1]));
        });
        // /hops/5 redirects five times, down to /hops/0, which sets no redirect and so ends the
        // chain.
        server_.Get("/hops/(.)", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            if (left > 0) response.set_redirect("/hops/" + std::to_string(left - 1));
        });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // The listener thread is joined when its member is destroyed, after this body, and would never
    // end without the stop.
    ~HttpTest() override { server_.stop(); }

    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const {
        return "http://" + host + ":" + std::to_string(port_) + path;
    }

    // Goes out as GET when the body is empty and as POST otherwise.
    HttpResponse Fetch(const std::string& url, std::string_view body = {}) {
        const auto task = http_.Send({.url = url, .body = Runtime::ToBytes(body)});
        EXPECT_TRUE(http_.WaitUntilIdle(20000));
        // The transfer is over, yet the task may not complete before the next frame.
        EXPECT_FALSE(task.IsDone());
        Step();
        return task.Result();
    }

private:
    CurlHttp http_{CurlHttp::Reach::Loopback};
    // The order of these members matters: the server must exist before it is bound, and be bound
    // before the thread listens.
    httplib::Server server_;
    int port_ = server_.bind_to_any_port("127.0.0.1");
    std::jthread listener_{[this] { server_.listen_after_bind(); }};
};

TEST_F(HttpTest, CarriesLargeBodiesAndEndsInALaterFrame) {
    const std::string body(2000000, '\0');
    EXPECT_TRUE(Runtime::AsText(Fetch(Url("/echo"), body).body) == "POST" + body);
    EXPECT_EQ(Fetch(Url("/nothing")).status, 404);
    EXPECT_THAT(Fetch("http://game.example/").error, testing::HasSubstr("neither HTTPS"));
    EXPECT_THAT(Fetch("https://game.example/").error, testing::HasSubstr("beyond the loopback"));
}

TEST_F(HttpTest, FollowsOnlySafeRedirectsAndOnlyFive) {
    EXPECT_EQ(Runtime::AsText(Fetch(Url("/307/127.0.0.1"), "!").body), "POST!");
    // A 302 turns the POST into a GET without the body, so it may go to another host. A 307 would
    // repeat the body there and is refused.
    EXPECT_EQ(Runtime::AsText(Fetch(Url("/302/localhost"), "!").body), "GET");
    EXPECT_THAT(Fetch(Url("/307/localhost"), "!").error, testing::HasSubstr("unsafe"));
    EXPECT_THAT(Fetch(Url("/302/game.example"), "!").error, testing::HasSubstr("unsafe"));
    EXPECT_TRUE(Fetch(Url("/hops/5")).IsOk());
    EXPECT_EQ(Fetch(Url("/hops/6")).outcome, Outcome::NetworkError);
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    // Subject and issuer are the same and the certificate is signed with its own key. It is valid
    // from an hour ago until an hour from now, so its dates are no reason to refuse it.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, Runtime::AsBytes("127.0.0.1").data(), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    const int port = server.bind_to_any_port("127.0.0.1");
    const std::jthread listener([&] { server.listen_after_bind(); });
    EXPECT_THAT(Fetch("https://127.0.0.1:" + std::to_string(port)).error, testing::HasSubstr("certificate"));
    // Lets the listener return; otherwise the jthread would wait for it forever at the end of the
    // scope.
    server.stop();
}

}  // namespace
}  // namespace Platform
