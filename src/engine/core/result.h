#pragma once
// Result<T>: a value, or an error with a readable reason. Operations of the
// engine that can fail on outside data return one; the game logs at its edge.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace engine {

struct Error {
    std::string reason;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : data_(std::move(value)) {}
    Result(Error error) : data_(std::move(error)) {}

    bool Ok() const { return data_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    T& Value() & { return std::get<0>(data_); }
    const T& Value() const& { return std::get<0>(data_); }
    T&& Value() && { return std::get<0>(std::move(data_)); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }

    const std::string& Reason() const { return std::get<1>(data_).reason; }
    T ValueOr(T fallback) const { return Ok() ? Value() : std::move(fallback); }

private:
    std::variant<T, Error> data_;
};

struct Unit {};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool Ok() const { return !error_.has_value(); }
    explicit operator bool() const { return Ok(); }
    const std::string& Reason() const { return error_->reason; }

private:
    std::optional<Error> error_;
};

inline Error Fail(std::string reason) { return Error{std::move(reason)}; }

}  // namespace engine
