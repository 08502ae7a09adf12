/*
 * Tests how one server error reads through results typed with different code enums, and how an
 * error gets a code when the answer brought only a status or an exception. The first test converts
 * a single response from type to type; the second sends a table of errors through the parsing
 * step, which changes each error in place.
 */
#include "network/errors/ErrorResult.h"

namespace Vantreel {
namespace {

TEST(ErrorResultTest, KeepsOnlyTheCodesThatTheOperationKnows) {
    const auto error = MakeShared<ErrorResponse>();
    error->ErrorCode = 2010;
    error->StatusCode = 503;
    error->Path = "/islands";
    error->Message = "";

    const ErrorResult<BackendErrorCode> whole(error);
    EXPECT_EQ(whole.ToString(), "ServerError | InventoryItemUpgradeNotAvailable:  /islands");
    EXPECT_EQ(whole.DebugDetails(),
              "Failed for resource: /islands\n\nNo detailed description: No detailed information!");
    // Code 2010 has a name among the backend codes but none in these narrower enums, so it turns
    // into UnknownError while the path survives the conversion.
    EXPECT_EQ(ErrorResult<UpgradeItemError>(error).ErrorCode(), UpgradeItemError::UnknownError);
    EXPECT_EQ(ErrorResult<EmergencyCallError>::From(whole).ErrorCode(), EmergencyCallError::UnknownError);
    EXPECT_EQ(ErrorResult<EmergencyCallError>::From(whole).Path(), "/islands");

    // Built from a code alone, without a response: the text then says ClientError, and the source
    // enum's name stands as the message.
    const auto local = ErrorResult<EmergencyCallError>::From(EmergencyCallError::AreadyParticipated);
    EXPECT_EQ(ErrorResult<BackendErrorCode>::From(local).ToString(),
              "ClientError | EventHordeAlreadyParticipated: AreadyParticipated ");
}

TEST(ErrorResultTest, GivesACodeToWhatOnlyAStatusOrAnExceptionReports) {
    const auto socket = std::make_exception_ptr(SocketError("refused"));
    // A socket exception turns 500 without a code into 502 and 4, yet 417 keeps its status and
    // gets 500. An exception object outranks the name beside it: the HttpError row stays at 0.
    const struct {
        int Status, Code;
        std::exception_ptr Exception;
        std::string ExceptionName;
        int ExpectedStatus, ExpectedCode;
    } cases[] = {
        {423, 2000, nullptr, "", 423, 508},
        {423, 509, nullptr, "", 423, 509},
        {417, 0, socket, "", 417, 500},
        {417, 2000, nullptr, "", 417, 2000},
        {500, 0, socket, "", 502, 4},
        {500, 0, std::make_exception_ptr(HttpError("certificate")), "socketexception", 500, 0},
        {500, 0, nullptr, "a SocketException here", 500, 4},
    };
    for (const auto& each : cases) {
        ErrorResponse error;
        error.StatusCode = each.Status;
        error.ErrorCode = each.Code;
        error.SystemException = each.Exception;
        error.ExceptionName = each.ExceptionName;
        BackendErrorHandler::ParseErrorCodeIfNeeded(error);
        EXPECT_EQ(std::pair(error.StatusCode, error.ErrorCode), std::pair(each.ExpectedStatus, each.ExpectedCode));
    }
}

} // namespace
} // namespace Vantreel
