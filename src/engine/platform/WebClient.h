#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Services.h"

/// One part of a multipart form: a text field or, with a file name, a file whose bytes are the value.
struct FormPart {
    std::string Name;
    std::string Value;
    std::string FileName;
    std::string ContentType;
};

struct WebResponse {
    /// Only for an answer with a status of success.
    bool Succeeded = false;
    /// The body of that answer, or else what went wrong.
    std::string Text;
};

/// A request under way. Destroying it abandons it.
class WebRequest {
public:
    virtual ~WebRequest() = default;
    /// Moves it along without waiting for the network. Call it every frame until it has an outcome.
    virtual std::optional<WebResponse> Poll() = 0;
};

/// The device's way onto the web. The backend provides a real one; this one stands for a device that has none.
class WebClient {
public:
    virtual ~WebClient() = default;
    static WebClient& Current() { return Service<WebClient>(); }

    /// Throws `std::runtime_error` when the request cannot even be made.
    virtual std::unique_ptr<WebRequest> PostForm(const std::string& /*url*/, const std::vector<FormPart>& /*form*/) {
        throw std::runtime_error("This device cannot reach the web");
    }
};
