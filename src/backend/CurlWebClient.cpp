/*
 * Posts a form over HTTP with libcurl, without holding up the caller. The constructor sets up one
 * transfer and attaches it to a driver of its own; each `Poll` then moves it on as far as it can
 * go at once, and returns nothing until it has succeeded or failed. What the server sends gathers
 * in `answer` on the way.
 */
#include "backend/CurlWebClient.h"

#include <curl/curl.h>

namespace {

constexpr long ConnectSeconds = 15;
constexpr long RequestSeconds = 120;
/// A poll sends about one buffer, and there is one poll in a frame.
constexpr long UploadBufferBytes = 1L << 20;
constexpr std::size_t LongestKeptAnswer = std::size_t{1} << 20;

class CurlPost final : public WebRequest {
public:
    CurlPost(const std::string& url, const std::vector<FormPart>& parts) {
        if (!form || !transfer || !driver) throw std::runtime_error("Cannot set up a web request");
        for (const FormPart& part : parts) Add(part);

        Set(CURLOPT_URL, url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        Set(CURLOPT_TIMEOUT, RequestSeconds);
        // Or abandoning the request would wait for a name server that does not answer.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_UPLOAD_BUFFERSIZE, UploadBufferBytes);
        Set(CURLOPT_MIMEPOST, form.get());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &answer);
        curl_multi_add_handle(driver.get(), transfer.get());
    }
    // The transfer holds the address of `answer`, so the object must stay where it was made.
    CurlPost(const CurlPost&) = delete;
    CurlPost& operator=(const CurlPost&) = delete;
    // The transfer must leave the driver before either is freed. The members then go in reverse
    // order: driver, form, transfer, and last the text it writes to.
    ~CurlPost() override { curl_multi_remove_handle(driver.get(), transfer.get()); }

    std::optional<WebResponse> Poll() override {
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(driver.get(), &count); code != CURLM_OK)
            return WebResponse{false, curl_multi_strerror(code)};
        // libcurl hands out the message of a finished transfer once, so the caller must keep the
        // response: another poll would return nothing.
        const CURLMsg* end = curl_multi_info_read(driver.get(), &count);
        if (!end) return std::nullopt;
        if (end->data.result != CURLE_OK) return WebResponse{false, curl_easy_strerror(end->data.result)};

        long status = 0;
        curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
        // Whole-number division keeps the first digit: 204 gives 2 and passes, 301 gives 3 and
        // fails. The body of a failed answer is not passed on.
        if (status / 100 != 2) return WebResponse{false, "HTTP status " + std::to_string(status)};
        return WebResponse{true, answer};
    }

private:
    static void Check(CURLcode code) {
        if (code != CURLE_OK) throw std::runtime_error(curl_easy_strerror(code));
    }

    // libcurl reads numeric options as `long` from variable arguments, so numbers must be passed
    // with that type.
    void Set(CURLoption option, auto value) { Check(curl_easy_setopt(transfer.get(), option, value)); }

    void Add(const FormPart& part) {
        curl_mimepart* field = curl_mime_addpart(form.get());
        Check(curl_mime_name(field, part.Name.c_str()));
        Check(curl_mime_data(field, part.Value.data(), part.Value.size()));
        if (!part.FileName.empty()) Check(curl_mime_filename(field, part.FileName.c_str()));
        if (!part.ContentType.empty()) Check(curl_mime_type(field, part.ContentType.c_str()));
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* destination) {
        std::string& text = *static_cast<std::string*>(destination);
        // With 1,048,000 bytes kept and 1,000 arriving, 576 are added and the rest dropped. The
        // full count is returned all the same, since libcurl takes a smaller one for a write error
        // and ends the transfer.
        text.append(bytes, std::min(count, LongestKeptAnswer - text.size()));
        return count;
    }

    std::string answer;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{curl_mime_init(transfer.get()), curl_mime_free};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver{curl_multi_init(), curl_multi_cleanup};
};

} // namespace

std::unique_ptr<WebRequest> CurlWebClient::PostForm(const std::string& url, const std::vector<FormPart>& form) {
    return std::make_unique<CurlPost>(url, form);
}
