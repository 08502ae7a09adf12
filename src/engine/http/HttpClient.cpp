#include "engine/http/HttpClient.h"

#include "engine/http/HttpRequest.h"
#include "engine/http/HttpTransport.h"
#include "engine/scene/Frame.h"

namespace Engine {
namespace {

/// In the order of sending, which is the order of callbacks within one frame.
std::vector<std::shared_ptr<HttpRequest>> RunningRequests;
/// What `Update` walks, kept between frames so that a steady frame allocates nothing.
std::vector<std::shared_ptr<HttpRequest>> UpdatedRequests;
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
    // A callback may start or end requests, so the walk is over a copy; one made during the walk is its own.
    std::vector<std::shared_ptr<HttpRequest>> requests = std::move(UpdatedRequests);
    requests.assign(RunningRequests.begin(), RunningRequests.end());
    for (const auto& request : requests) {
        request->Update();
    }
    requests.clear();
    UpdatedRequests = std::move(requests);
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
