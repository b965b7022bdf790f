#pragma once

#include "engine/platform/WebClient.h"

/// HTTP and HTTPS through libcurl, with certificates checked and a limit on how long a request may take.
class CurlWebClient final : public WebClient {
public:
    std::unique_ptr<WebRequest> PostForm(const std::string& url, const std::vector<FormPart>& form) override;
};
