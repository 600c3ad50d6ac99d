#pragma once

#include <string>

namespace stopgo::integration::Tarvelo::Common {

// The outcome of an asynchronous operation that never throws to its caller: a success flag and a
// message saying what went wrong. Immutable once made; equal when both parts are equal.
class OperationResult {
public:
    OperationResult(bool success, std::string message) : _isSuccess(success), _message(std::move(message)) {}

    static const OperationResult& Success();

    bool IsSuccess() const { return _isSuccess; }
    const std::string& Message() const { return _message; }

    // "IsSuccess: True, Message: <message>"
    std::string ToString() const;
    // "IsSuccess = True, Message = <message>", the member list the typed result prints.
    std::string PrintMembers() const;

    bool operator==(const OperationResult&) const = default;

private:
    bool _isSuccess;
    std::string _message;
};

// An OperationResult that carries the operation's value (the type's empty value on failure).
template <class T> class OperationResultOf : public OperationResult {
public:
    OperationResultOf(T result, bool success, std::string message)
        : OperationResult(success, std::move(message)), _result(std::move(result)) {}

    const T& Result() const { return _result; }

    // "OperationResult { IsSuccess = True, Message = , Result = <result> }" for printable results.
    std::string ToString() const {
        std::string text = "OperationResult { " + PrintMembers() + ", Result = ";
        if constexpr (std::is_same_v<T, std::string>) {
            text += _result;
        } else {
            text += std::to_string(_result);
        }
        return text + " }";
    }

    bool operator==(const OperationResultOf&) const = default;

private:
    T _result;
};

} // namespace stopgo::integration::Tarvelo::Common
