#pragma once
// HttpRequestMessage: the base of the server request records. BuildBody
// makes a fresh body; ToJson writes it as one compact JSON object, members
// in the order they were added (no body yet reads as null).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class HttpRequestMessage {
public:
    virtual ~HttpRequestMessage() = default;

    virtual void BuildBody() {}
    std::string ToJson() const { return m_body ? m_body->dump() : "null"; }

    std::optional<nlohmann::ordered_json> m_body;
};
