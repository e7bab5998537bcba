#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace orlenta::engine {

// A failure the caller can show to the reader as it stands.
struct Error {
    QString message;
    // The reader stopped the work: nothing is wrong with the file.
    bool cancelled = false;
};

// Either a value or an Error; the engine never throws across its interface.
template <typename T>
class Result {
  public:
    Result(T value) : state_(std::move(value)) {}
    Result(Error error) : state_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<T>(state_); }
    const T& value() const { return std::get<T>(state_); }
    const Error& error() const { return std::get<Error>(state_); }
    QString message() const { return ok() ? QString() : error().message; }

  private:
    std::variant<T, Error> state_;
};

template <>
class Result<void> {
  public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_.has_value(); }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return *error_; }
    QString message() const { return ok() ? QString() : error_->message; }

  private:
    std::optional<Error> error_;
};

}  // namespace orlenta::engine
