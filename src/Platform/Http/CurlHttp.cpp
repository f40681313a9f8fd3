/*
 * Sends HTTP requests through one libcurl multi handle, which the transfers share in a Pool. Start
 * makes a CurlTransfer, which checks the address and adds its own easy handle to the Pool. Pump
 * moves all of them forward and calls End for those that are done, which stores the response or
 * begins again at the address of a redirect. There is no thread behind this: requests advance only
 * when Start, Poll or WaitUntilIdle pumps.
 */
#include "Platform/Http/CurlHttp.h"

#include <chrono>
#include <map>

#include "Platform/Http/Curl.h"
#include "Platform/Http/Url.h"

namespace Platform {

// The requests that wait for the network, each with what to call when it ends.
class CurlHttp::Pool {
public:
    void Add(CURL* handle, std::function<void(CURLcode)> onEnd) {
        running_[handle] = std::move(onEnd);
        Curl::Get().multi_add_handle(multi_.get(), handle);
    }

    // Does nothing for a handle that is not running, so a transfer can call it after its end or if
    // it never began.
    void Remove(CURL* handle) {
        if (running_.erase(handle) > 0) Curl::Get().multi_remove_handle(multi_.get(), handle);
    }

    bool IsBusy() const { return !running_.empty(); }

    void Pump() {
        int count = 0;
        Curl::Get().multi_perform(multi_.get(), &count);
        while (const CURLMsg* queued = Curl::Get().multi_info_read(multi_.get(), &count)) {
            // Copied, because the message belongs to libcurl and does not survive the removal of
            // its handle.
            const CURLMsg message = *queued;
            // Taken out before the call, because a redirect adds the same handle again from within
            // onEnd.
            const auto onEnd = std::move(running_.at(message.easy_handle));
            Remove(message.easy_handle);
            onEnd(message.data.result);
        }
    }

    void Sleep(int milliseconds) { Curl::Get().multi_poll(multi_.get(), nullptr, 0, milliseconds, nullptr); }

private:
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{Curl::Get().multi_init(), Curl::Get().multi_cleanup};
    std::map<CURL*, std::function<void(CURLcode)>> running_;
};

class CurlHttp::CurlTransfer : public Transfer {
public:
    CurlTransfer(std::shared_ptr<Pool> pool, Reach reach, HttpRequest request)
        : pool_(std::move(pool)), reach_(reach), request_(std::move(request)) {
        if (IsAllowedUrl(request_.url)) {
            Begin();
        } else {
            response_ = HttpResponse::NetworkError("The address is neither HTTPS nor on this machine.");
        }
    }
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    // Comes before the members are destroyed: the Pool's callback points to this object, and a
    // handle must leave the multi handle before it is cleaned up.
    ~CurlTransfer() override { pool_->Remove(handle_.get()); }

    std::optional<HttpResponse> Poll() override {
        // This may end other transfers as well; they keep their responses until they are polled.
        if (!response_) pool_->Pump();
        return std::move(response_);
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        Curl::Get().easy_setopt(handle_.get(), option, value);
    }

    void Begin() {
        const bool isLoopback = Origin::Of(request_.url)->IsLoopback();
        // Redirects pass through here too, so a server on this machine cannot lead a loopback
        // transfer beyond it.
        if (!isLoopback && reach_ == Reach::Loopback) {
            response_ = HttpResponse::NetworkError("The address is beyond the loopback.");
            return;
        }
        // After a redirect, the body of the previous answer and the options of the previous
        // request must not carry over.
        received_.clear();
        Curl::Get().easy_reset(handle_.get());
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // When a reused connection dies, libcurl silently sends again, and the server could charge twice.
        Set(CURLOPT_FORBID_REUSE, 1L);
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received_);
        // Keeps proxy settings from the environment from diverting requests to this machine.
        if (isLoopback) Set(CURLOPT_NOPROXY, "*");
        // Without a body the request remains a GET, which is what easy_reset leaves.
        if (!request_.body.empty()) AttachBody();
        pool_->Add(handle_.get(), [this](CURLcode result) { End(result); });
    }

    void AttachBody() {
        // The empty "Expect:" keeps libcurl from asking the server's leave before it sends a
        // larger body.
        headers_.reset(Curl::Get().slist_append(
            Curl::Get().slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:"));
        Set(CURLOPT_HTTPHEADER, headers_.get());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl does not copy these bytes, so the body must stay as it is until the transfer
        // ends. The size is set because binary data may contain zeros.
        Set(CURLOPT_POSTFIELDS, request_.body.data());
    }

    // libcurl passes 1 as the unnamed size, so `length` counts bytes. Returning any other number
    // would abort the transfer.
    static std::size_t Receive(const char* data, std::size_t, std::size_t length, void* target) {
        auto& received = *static_cast<Runtime::Bytes*>(target);
        const Runtime::ByteView part = Runtime::AsBytes({data, length});
        received.insert(received.end(), part.begin(), part.end());
        return length;
    }

    void End(CURLcode result) {
        long status = 0;
        const char* location = nullptr;
        Curl::Get().easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        Curl::Get().easy_getinfo(handle_.get(), CURLINFO_REDIRECT_URL, &location);
        if (result != CURLE_OK) {
            response_ = HttpResponse::NetworkError(Curl::Get().easy_strerror(result));
        } else if (location) {
            // The address belongs to the handle, whose reset in Begin would free it; Redirect
            // therefore takes it as a string of its own.
            Redirect(status, location);
        } else {
            // A status such as 404 arrives here too, with its body, and is no network error.
            response_ = HttpResponse{.status = static_cast<int>(status), .body = std::move(received_)};
        }
    }

    // Followed here and not by libcurl, so that each step is checked.
    void Redirect(long status, std::string location) {
        // Only 307 and 308 repeat the request as it was. After a 302, a POST goes on as a GET,
        // because its body is gone.
        if (status != 307 && status != 308) request_.body.clear();
        // With a limit of 2, two redirects are followed and the third fails.
        if (request_.redirectLimit-- <= 0) {
            response_ = HttpResponse::NetworkError("Too many redirects.");
        } else if (!IsAllowedRedirect(request_.url, location, !request_.body.empty())) {
            response_ = HttpResponse::NetworkError("An unsafe redirect was refused.");
        } else {
            request_.url = std::move(location);
            Begin();
        }
    }

    std::shared_ptr<Pool> pool_;
    Reach reach_;
    HttpRequest request_;
    Runtime::Bytes received_;
    std::optional<HttpResponse> response_;
    // Declared before handle_ and so destroyed after it, because the handle refers to this list
    // without copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, Curl::Get().slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{Curl::Get().easy_init(), Curl::Get().easy_cleanup};
};

CurlHttp::CurlHttp(Reach reach) : reach_(reach) {
    // Runs once for all instances, and before the Pool makes its multi handle. A failure is kept,
    // and every later constructor throws it as well.
    static const CURLcode started = Curl::Get().global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) throw Runtime::Error(Curl::Get().easy_strerror(started));
    pool_ = std::make_shared<Pool>();
}

bool CurlHttp::IsBusy() const {
    return pool_->IsBusy();
}

// Pumps before it looks at the time, so even 0 milliseconds collects what is already there.
bool CurlHttp::WaitUntilIdle(int milliseconds) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (pool_->Pump(); IsBusy(); pool_->Pump()) {
        // Rounded up, so that with 0.4 ms left it sleeps for 1 instead of giving up early.
        const auto left = ceil<std::chrono::milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return false;
        pool_->Sleep(static_cast<int>(left));
    }
    return true;
}

std::unique_ptr<Http::Transfer> CurlHttp::Start(HttpRequest request) {
    auto transfer = std::make_unique<CurlTransfer>(pool_, reach_, std::move(request));
    pool_->Pump();  // Sends now instead of in the next frame.
    return transfer;
}

}  // namespace Platform
