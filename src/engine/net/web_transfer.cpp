#include "engine/net/web_transfer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/net/file_address.h"
#include "engine/net/url_parts.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
// With no Content-Length the bar still has to move: half way at this size.
constexpr double kUnknownSizeHalfway = 256.0 * 1024.0;
// 1 is reserved for "done", which Finish sets.
constexpr float kMaxRunningProgress = 0.99f;
// Every reply header we take fits many times over.
constexpr std::uint64_t kMaxHeaderBytes = 256 * 1024;
// A peer that sends nothing for this long is given up on; curl checks it
// without the worker's help.
constexpr long kLowSpeedBytesPerSecond = 1;
constexpr long kLowSpeedSeconds = 30;
// A local read goes in pieces of this size, looking for a stop between them.
constexpr size_t kFileChunkBytes = 256 * 1024;

#if LIBCURL_VERSION_NUM >= 0x075500
bool LimitProtocols(const CurlLibrary& curl, CURL* easy) {
    // A redirect must never turn a web address into a local file read.
    return curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
}
#else
bool LimitProtocols(const CurlLibrary& curl, CURL* easy) {
    return curl.easy_setopt(easy, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK &&
           curl.easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
}
#endif

std::string LargerThan(std::uint64_t maxBytes) {
    return "larger than the limit of " + std::to_string(maxBytes) + " bytes";
}

// A file: address must name a regular file within the cap: a pipe would
// block the read for good and a device never end. Its size, when it does.
Result<std::uint64_t> CheckFile(const std::string& local, std::uint64_t maxBytes) {
    std::error_code error;
    const auto status = std::filesystem::status(local, error);
    if (error) return Fail("cannot read " + local + " (" + error.message() + ")");
    if (status.type() != std::filesystem::file_type::regular) return Fail(local + " is not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(local, error);
    if (error) return Fail("cannot read " + local + " (" + error.message() + ")");
    if (size > maxBytes) return Fail(local + " is " + std::to_string(size) + " bytes, " + LargerThan(maxBytes));
    return std::uint64_t(size);
}

std::string TrimLineEnd(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.pop_back();
    return text;
}

}  // namespace

WebTransfer::WebTransfer(std::shared_ptr<WebRequest> request, const std::atomic<bool>& stopping)
    : request_(std::move(request)), stopping_(stopping) {}

WebTransfer::~WebTransfer() {
    if (easy_) curl_->easy_cleanup(easy_);
    if (headers_) curl_->slist_free_all(headers_);
}

std::string WebTransfer::Describe() const { return request_->Method() + " " + WithoutUserInfo(request_->Url()); }

void WebTransfer::ReadFile() {
    auto path = FileAddressPath(request_->Url());
    auto size = path ? CheckFile(*path, request_->MaxBytes()) : Result<std::uint64_t>(Fail(path.Reason()));
    if (!size) {
        CompleteFailed(size.Reason());
        return;
    }
    const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        CompleteFailed("cannot read " + *path + " (" + std::strerror(errno) + ")");
        return;
    }
    auto& body = response_.body;
    std::string failure;
    try {
        body.reserve(size_t(*size));
        std::vector<std::uint8_t> chunk(kFileChunkBytes);
        for (;;) {
            // A long read still stops for an abort or the worker's end.
            if (ShouldStop()) break;
            const ssize_t got = ::read(fd, chunk.data(), chunk.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                failure = "cannot read " + *path + " (" + std::strerror(errno) + ")";
                break;
            }
            if (got == 0) break;
            // The file may have grown since its size was taken.
            if (std::uint64_t(got) > request_->MaxBytes() - body.size()) {
                failure = *path + " is " + LargerThan(request_->MaxBytes());
                break;
            }
            body.insert(body.end(), chunk.begin(), chunk.begin() + got);
            if (*size > 0) PublishProgress(double(body.size()) / double(*size));
        }
    } catch (const std::exception&) {
        failure = "not enough memory to read " + *path;
    }
    ::close(fd);
    if (ShouldStop()) {
        CompleteAborted();
    } else if (!failure.empty()) {
        body = {};
        CompleteFailed(failure);
    } else {
        End(AsyncOperation::State::Succeeded, {});
    }
}

Result<CURL*> WebTransfer::Open() {
    curl_ = Curl();
    if (!curl_) return Fail(CurlLoadError());
    easy_ = curl_->easy_init();
    if (!easy_) return Fail("could not create a transfer handle");

    const WebRequest& req = *request_;
    bool ok = true;
    auto set = [&](CURLoption option, auto value) { ok = ok && curl_->easy_setopt(easy_, option, value) == CURLE_OK; };
    set(CURLOPT_ERRORBUFFER, errorBuffer_);
    ok = ok && LimitProtocols(*curl_, easy_);
    set(CURLOPT_URL, req.Url().c_str());
    set(CURLOPT_PRIVATE, static_cast<void*>(this));
    set(CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
    set(CURLOPT_FOLLOWLOCATION, req.FollowsRedirects() ? 1L : 0L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_ACCEPT_ENCODING, "");  // any encoding curl can decode
    set(CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    set(CURLOPT_WRITEDATA, static_cast<void*>(this));
    set(CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    set(CURLOPT_HEADERDATA, static_cast<void*>(this));
    set(CURLOPT_XFERINFOFUNCTION, &WebTransfer::OnProgress);
    set(CURLOPT_XFERINFODATA, static_cast<void*>(this));
    set(CURLOPT_NOPROGRESS, 0L);
    // Refuses an announced length at once; OnBody holds the cap for the rest.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(req.MaxBytes(), INT64_MAX)));
    set(CURLOPT_CONNECTTIMEOUT_MS, std::max(1L, static_cast<long>(std::ceil(req.ConnectTimeout() * 1000.0))));
    set(CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytesPerSecond);
    set(CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    if (req.Timeout() > 0.0) {
        long ms = std::max(1L, static_cast<long>(std::ceil(req.Timeout() * 1000.0)));
        set(CURLOPT_TIMEOUT_MS, ms);
    }
    if (req.Method() == "POST") {
        set(CURLOPT_POST, 1L);
        // The body lives in the request, which this transfer keeps alive.
        set(CURLOPT_POSTFIELDS, req.RequestBody().data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req.RequestBody().size()));
    }

    bool hasExpect = false;
    for (const auto& [name, value] : req.RequestHeaders().Fields()) {
        hasExpect = hasExpect || HttpHeaders::NamesEqual(name, "Expect");
        // curl drops "Name:" with no value; "Name;" sends it empty.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        headers_ = curl_->slist_append(headers_, line.c_str());
    }
    // Skip the 100-continue round trip for larger posts.
    if (req.Method() == "POST" && !hasExpect) headers_ = curl_->slist_append(headers_, "Expect:");
    if (headers_) set(CURLOPT_HTTPHEADER, headers_);

    if (!ok) return Fail("could not set up the transfer (" + std::string(errorBuffer_) + ")");
    return easy_;
}

size_t WebTransfer::Refuse(std::string reason) {
    refusal_ = std::move(reason);
    response_.body = {};
    return 0;  // anything short of the bytes given ends the transfer
}

size_t WebTransfer::OnBody(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<WebTransfer*>(self);
    size_t bytes = size * count;
    auto& body = transfer->response_.body;
    const std::uint64_t maxBytes = transfer->request_->MaxBytes();
    // No exception may cross back into curl; a failed append fails the transfer.
    try {
        if (bytes > maxBytes - body.size()) return transfer->Refuse("the reply is " + LargerThan(maxBytes));
        body.insert(body.end(), data, data + bytes);
    } catch (const std::exception&) {
        return 0;
    }
    return bytes;
}

size_t WebTransfer::OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* transfer = static_cast<WebTransfer*>(self);
    size_t bytes = size * count;
    transfer->headerBytes_ += bytes;
    try {
        if (transfer->headerBytes_ > kMaxHeaderBytes) {
            return transfer->Refuse("the reply headers are " + LargerThan(kMaxHeaderBytes));
        }
        transfer->response_.headers.ParseLine(std::string_view(data, bytes));
    } catch (const std::exception&) {
        return 0;
    }
    return bytes;
}

int WebTransfer::OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<WebTransfer*>(self);
    if (transfer->ShouldStop()) return 1;  // stops a slow download too
    double fraction = 0.0;
    if (downTotal > 0) {
        fraction = static_cast<double>(downNow) / static_cast<double>(downTotal);
    } else if (downNow > 0) {
        fraction = static_cast<double>(downNow) / (static_cast<double>(downNow) + kUnknownSizeHalfway);
    }
    transfer->PublishProgress(fraction);
    return 0;
}

void WebTransfer::PublishProgress(double fraction) {
    float progress = std::min(static_cast<float>(fraction), kMaxRunningProgress);
    // Only rising: a redirect starts a new body but the bar must not go back.
    if (progress > progress_) {
        progress_ = progress;
        request_->PublishProgress(progress);
    }
}

void WebTransfer::Complete(CURLcode code) {
    if (code == CURLE_ABORTED_BY_CALLBACK && ShouldStop()) {
        CompleteAborted();
        return;
    }
    if (!refusal_.empty()) {
        CompleteFailed(refusal_);
        return;
    }
    if (code == CURLE_FILESIZE_EXCEEDED) {
        CompleteFailed("the reply is " + LargerThan(request_->MaxBytes()));
        return;
    }
    if (code != CURLE_OK) {
        std::string reason = TrimLineEnd(errorBuffer_);
        CompleteFailed(reason.empty() ? curl_->easy_strerror(code) : reason);
        return;
    }
    long status = 0;
    curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.code = status;
    if (status >= 400) {
        CompleteFailed("HTTP " + std::to_string(status));
        return;
    }
    End(AsyncOperation::State::Succeeded, {});
}

void WebTransfer::CompleteAborted() { End(AsyncOperation::State::Aborted, "aborted"); }

void WebTransfer::CompleteFailed(const std::string& reason) {
    if (easy_ && response_.code == 0) curl_->easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response_.code);
    End(AsyncOperation::State::Failed, reason);
}

void WebTransfer::End(AsyncOperation::State end, std::string reason) {
    if (!request_) return;
    if (!reason.empty()) response_.error = Describe() + ": " + reason;
    // Done with curl before the request (and the body curl points into) can go.
    if (easy_) {
        curl_->easy_cleanup(easy_);
        easy_ = nullptr;
    }
    WebRequest::Deliver(std::move(request_), end, std::move(response_));
}

}  // namespace engine
