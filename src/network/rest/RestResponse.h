#pragma once

#include "engine/http/HttpRequest.h"
#include "engine/routines/Routine.h"
#include "network/json/GameJson.h"
#include "network/rest/RestCallbacks.h"

namespace Vantreel {

class RetryHandler;

/// The handle of one request to the game server. A routine that yields it goes on once the request has its outcome.
template <>
class RestResponse<void> : public Waitable {
public:
    explicit RestResponse(Shared<HttpRequest> request) : Request(std::move(request)) {}

    const Shared<HttpRequest> Request;
    /// The error of a failed request.
    Shared<ErrorResponse> ErrorData;
    /// The bytes that a chunk download has brought.
    std::int64_t DownloadedData = 0;
    bool IsRetry = false;
    /// The answer may hold a password, so nothing of it is logged.
    bool IsConfidential = false;

    /// Both are still false while the success callback runs.
    bool IsDone() const { return _State != State::NotReceived; }
    bool IsOk() const { return _State == State::Succeeded; }

    /// None while there is no answer.
    Shared<const HttpResponse> Response() const;
    /// 500 without an answer.
    int StatusCode() const;
    std::string Message() const;
    std::string DataAsText() const;
    std::optional<std::string> RawData() const;
    /// The answer's status is 2xx or 304.
    bool IsSuccess() const;
    std::vector<std::string> GetHeaderValues(std::string_view name) const;
    bool FindInContentType(std::string_view lowerCaseSubstring) const;

    /// The path of the address that the request has reached.
    std::string ResourcePath() const;
    /// Why reading the answer, or else the transport, failed.
    std::exception_ptr Exception() const;
    bool IsTimedOut() const { return Request && Request->IsTimedOut(); }

    // These go to the request's `RetryHandler`, and do nothing without one.
    int Attempts() const;
    void SetMaxRetryAttempts(int maxRetries);
    void ResetAttempts();
    void IncreaseNumAttempts();
    bool HasRetryLeft() const;
    /// The back-off, cut to whole seconds.
    int NextRetryInSec() const;

    /// Attaches an answer, whose outcome is then open.
    void SetResponse(Shared<const HttpResponse> response);
    void SetSuccess(bool success, Shared<ErrorResponse> errorData = nullptr);
    void SetException(std::exception_ptr exception) { _Exception = std::move(exception); }

    /// Fills the typed data from a JSON text, or with a default value from none. Runs on the response worker.
    virtual void ReadData(const std::optional<std::string>&) {}

    bool KeepWaiting() override { return (Request && Request->IsRunning()) || !IsDone(); }

    /// The text's UTF-16 units, low byte first.
    static std::string GetBytes(std::string_view text);

private:
    enum class State { NotReceived, Failed, Succeeded };

    RetryHandler* Retries() const;

    State _State = State::NotReceived;
    std::exception_ptr _Exception;
    Shared<const HttpResponse> _Response;
};

/// A handle whose answer is read as a `T`: anything that JSON binds to, by value or as a `Shared`.
template <class T>
class RestResponse final : public RestResponse<> {
public:
    using RestResponse<>::RestResponse;

    T Data{};
    /// What the request that this answers adds to `CheckAnswer`: it throws for an answer that cannot be meant for it.
    AnswerCheck<T> Expectation = nullptr;

    /// A `T` that declares `CheckAnswer(const T&)` beside it is also checked with it, which throws for an answer of the
    /// wrong shape.
    void ReadData(const std::optional<std::string>& json) override {
        if (json) {
            Data = GameJson::Deserialize<T>(*json);
        } else if constexpr (requires { new typename T::element_type(); }) {
            Data = MakeShared<typename T::element_type>();
        } else {
            Data = T{};
        }
        if constexpr (requires(const T& data) { CheckAnswer(data); }) {
            CheckAnswer(std::as_const(Data));
        }
        if (Expectation) {
            Expectation(std::as_const(Data));
        }
    }
};

/// Where one request reports to, with the type of its data folded away so that the pipeline needs no templates.
struct ResponseTarget {
    std::function<Shared<RestResponse<>>(Shared<HttpRequest> request)> CreateHandle;
    ResponseCallback<> OnSuccess;
    ErrorResponseCallback OnError;

    /// `onSuccess` takes the typed handle or the untyped one.
    template <class T, class Handle>
    static ResponseTarget For(Callback<void(const Shared<Handle>&)> onSuccess, ErrorResponseCallback onError,
                              AnswerCheck<T> expectation = nullptr) {
        return {[expectation](Shared<HttpRequest> request) -> Shared<RestResponse<>> {
                    auto handle = MakeShared<RestResponse<T>>(std::move(request));
                    handle->Expectation = expectation;
                    return handle;
                },
                [onSuccess = std::move(onSuccess)](const Shared<RestResponse<>>& response) {
                    onSuccess(response.Cast<Handle>());
                },
                std::move(onError)};
    }
};

} // namespace Vantreel
