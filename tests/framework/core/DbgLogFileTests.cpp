/*
 * Lets errors travel to a real HTTP listener on a loopback port and checks what arrives there. The
 * fixture points the log address at its own listener, whose handler stores the request and answers
 * with a status that a test can change. A test logs something, steps frames so that the upload can
 * run, and then reads the stored requests. Handler and test share the request list through one
 * mutex.
 */
#include "framework/core/DbgLogFile.h"

#include "engine/device/Device.h"
#include "engine/http/Uri.h"
#include "engine/time/Clock.h"
#include "server/Listener.h"
#include "support/FrameworkTest.h"

namespace Vantreel {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class LogUpload : public FrameworkTest {
protected:
    LogUpload() { DbgLogFile::SetUrl(Format("http://127.0.0.1:{0}/save/", _Server.Port())); }

    // Returns a copy made under the lock, so a test can go on reading while the handler stores
    // further requests.
    std::vector<Server::Request> Received() {
        const std::scoped_lock lock(_Mutex);
        return _Received;
    }

    // Atomic because tests write it without taking the mutex that Serve holds when it reads it.
    std::atomic<int> Status = HttpStatus::Ok;

private:
    void Serve(const Server::Request& request, const Server::Responder& responder) {
        const std::scoped_lock lock(_Mutex);
        _Received.push_back(request);
        Server::Delivery delivery;
        delivery.Answer.Status = Status;
        responder.Answer(delivery);
    }

    std::mutex _Mutex;
    std::vector<Server::Request> _Received;
    // Declared last, so it is built after the mutex and the list its handler uses and destroyed
    // before them.
    Server::Listener _Server{
        {},
        [this](const Server::Request& request, const auto& responder) { Serve(request, *responder); },
        [] { return Clock::UtcNow(); }};
};

TEST_F(LogUpload, PostsALoggedErrorWithItsMessageAndStack) {
    Device::Facts().Name = "Jo-Ann 2";
    DbgLogFile::DbgLogImpl::Instance();
    Log::Error("hull breach");
    Step(3);
    ExpectError("hull breach");

    ASSERT_THAT(Received(), SizeIs(1));
    const Server::Request request = Received().front();
    EXPECT_EQ(request.Path, "/save/phpinclude/file_logic.php");
    constexpr std::string_view FormStart = "action=log_write&file_name=joann&log=";
    ASSERT_THAT(request.Body, testing::StartsWith(FormStart));
    // The log field closes the form, so the whole rest of the body is one URL-escaped JSON record.
    const Json record = Json::Parse(UnescapeUrl(request.Body.substr(FormStart.size())));
    EXPECT_EQ(record.At("Category").AsString(), "Error");
    // The dot after the line break demands at least one more character, which is where the stack
    // follows the message.
    EXPECT_THAT(record.At("Message").AsString(), testing::ContainsRegex("^hull breach\n."));
}

TEST_F(LogUpload, HoldsBackRepeatsForASecondAndWarnsOfARefusal) {
    DbgLogFile::Log("wave {0}", 1);
    StepSeconds(0.5f);
    // Comes 0.5 s after the first call and is dropped. The third equal call comes 1.5 s after the
    // first and is sent, which makes two requests.
    DbgLogFile::Log("wave {0}", 1);
    StepSeconds(1);
    EXPECT_THAT(Received(), SizeIs(1));

    Status = HttpStatus::Forbidden;
    DbgLogFile::Log("wave {0}", 1);
    Step(3);
    EXPECT_THAT(Received(), SizeIs(2));
    EXPECT_THAT(LinesWith("UploadLogToServer failed: "), testing::ElementsAre(HasSubstr("403")));
}

TEST_F(LogUpload, SendsNothingWithoutAnAddressOrInTheClearToAnotherMachine) {
    EXPECT_THROW(DbgLogFile::SetUrl("http://logs.example/save/"), ArgumentError);
    // This host merely begins like the loopback address, so comparing prefixes would wrongly let
    // it through.
    EXPECT_THROW(DbgLogFile::SetUrl("http://127.0.0.1.example/save/"), ArgumentError);
    EXPECT_NO_THROW(DbgLogFile::SetUrl("https://logs.example/save/"));

    DbgLogFile::SetUrl("");
    DbgLogFile::LogError("unheard");
    Step(3);
    EXPECT_THAT(Received(), SizeIs(0));
}

} // namespace
} // namespace Vantreel
