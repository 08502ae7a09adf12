#include "engine/http/HttpClient.h"

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpTransport.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

/// In the order of sending, which is the order of callbacks within one frame.
std::vector<std::shared_ptr<HttpRequest>> RunningRequests;
std::function<bool()> BeforeQuit;

const FrameService Delivery("Http", EFramePhase::Begin, 0, &HttpClient::Update);

} // namespace

HttpSettings& HttpClient::Settings() {
    static HttpSettings settings;
    return settings;
}

void HttpClient::ClearCookies() {
    HttpTransport::Instance().ClearCookies();
}

void HttpClient::Update() {
    for (const auto& request : std::vector(RunningRequests)) {
        request->Update();
    }
    std::erase_if(RunningRequests, [](const auto& request) { return !request->IsRunning(); });
}

void HttpClient::SetBeforeQuit(std::function<bool()> hook) {
    BeforeQuit = std::move(hook);
}

void HttpClient::Quit() {
    if (const auto hook = BeforeQuit; hook && !hook()) {
        return;
    }
    for (const auto& request : std::exchange(RunningRequests, {})) {
        request->Completed.clear();
        request->Abort();
    }
}

void HttpClient::StopAwaiting(int localPort) {
    HttpTransport::Instance().StopAwaiting(localPort);
}

bool HttpClient::WaitForNews(std::chrono::milliseconds timeout) {
    return HttpTransport::Instance().WaitForNews(timeout);
}

void HttpClient::Adopt(std::shared_ptr<HttpRequest> request) {
    if (std::ranges::find(RunningRequests, request) == RunningRequests.end()) {
        RunningRequests.push_back(std::move(request));
    }
}

} // namespace Engine
