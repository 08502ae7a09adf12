#include "platform/telemetry/SplunkConnector.h"

#include "app/ApplicationRestart.h"
#include "engine/core/Immortal.h"
#include "engine/device/Device.h"
#include "engine/scene/Frame.h"
#include "engine/storage/Preferences.h"
#include "framework/core/Dbg.h"
#include "framework/core/Hooks.h"
#include "framework/util/DeviceInfo.h"
#include "framework/util/GameVersionManager.h"
#include "network/client/HalClient.h"
#include "network/client/NetworkTracker.h"
#include "network/session/Session.h"
#include "platform/telemetry/SplunkLogProxy.h"

namespace Vantreel {
namespace {

constexpr int MaxResends = 3;

/// The events that wait for the next batch. When it is full, new ones are dropped.
class FixedSizedQueue {
public:
    static constexpr std::size_t Limit = 32;

    void Enqueue(std::string text) {
        if (_Texts.size() < Limit) {
            _Texts.push_back(std::move(text));
        } else if (std::exchange(_WarnOnce, false)) {
            // The error comes back here as a log event, and takes the place that is freed for it.
            _Texts.pop_back();
            Dbg::Error("SendClientEvent: FixedSizedQueue overflow");
        }
    }

    bool IsEmpty() const { return _Texts.empty(); }
    std::vector<std::string> TakeAll() { return std::exchange(_Texts, {}); }

private:
    std::vector<std::string> _Texts;
    bool _WarnOnce = true;
};

/// The events of one request.
struct Batch {
    std::vector<std::string> Texts;
    /// The stored error event, if it is among them.
    std::string CarriedError;
    bool WasSent = false;
    int Resends = 0;
};

std::string BuildMultiEvent(const std::vector<std::string>& texts) {
    return Json::Object({{"eventName", "MultiClientEvent"}, {"stringEvents", Json::ArrayOf(texts)}}).ToString();
}

class TelemetryClient {
public:
    Json GlobalValues = Json::Object();
    std::int64_t EventCounter = 0;
    /// Batches given up.
    int ErrorCounter = 0;
    std::string LastError;

    std::string Enriched(Json event) {
        for (const auto& [key, value] : GlobalValues.Members()) {
            if (!event.Has(key)) {
                event.Set(key, value);
            }
        }
        event.Set("clientEventCounter", EventCounter++);
        event.Set("clientEventTimestamp",
                  static_cast<double>(Session::ServerTime().Ticks()) / TimeSpan::TicksPerSecond);
        return event.ToString();
    }

    void SendOrEnqueueEvent(std::string text) {
        _Queue.Enqueue(std::move(text));
        FlushQueue();
    }

    /// Telemetry never competes with a game request.
    void SendIfClientIsIdle() {
        if (_Current && !_Current->WasSent &&
            !(HalClient::IsInstantiated() && HalClient::Instance().IsRequestQueueBusy())) {
            Send(_Current);
        }
    }

    /// The forced batch is not the current one, so the first event after the pause does not wait for its answer.
    void ForceOut() {
        if (!_Current || _Current->WasSent) {
            _Current = MakeShared<Batch>();
        }
        Fill(*_Current);
        if (!_Current->Texts.empty()) {
            Send(_Current);
        }
        _Current = nullptr;
    }

private:
    void FlushQueue() {
        if (!_Current && !(_Queue.IsEmpty() && LastError.empty())) {
            _Current = MakeShared<Batch>();
            Fill(*_Current);
            SendIfClientIsIdle();
        }
    }

    void Fill(Batch& batch) {
        if (!LastError.empty() && batch.CarriedError != LastError) {
            batch.CarriedError = LastError;
            batch.Texts.push_back(LastError);
        }
        std::ranges::move(_Queue.TakeAll(), std::back_inserter(batch.Texts));
    }

    void Send(Shared<Batch> batch) {
        batch->WasSent = true;
        const auto request =
            MakeShared<HttpRequest>(Uri(NetworkUtils::ServerUrl() + "/sendClientEvent"), EHttpMethod::Put);
        request->Headers.Set("Content-Type", "application/json; charset=UTF-8");
        request->Body = batch->Texts.size() == 1 ? batch->Texts.front() : BuildMultiEvent(batch->Texts);
        NetworkTracker::Track(request);
        request->Completed.push_back([this, batch](HttpRequest& finished) { OnFinished(batch, finished); });
        // The game's client that a restart takes down is made again as the game starts again: one made here while the
        // restart goes on would sign in half torn down, and the new start would wait for it for ever.
        const bool mayMakeClient = !ApplicationRestart::IsUnderway();
        if (HalClient::IsInstantiated() || mayMakeClient) {
            if (const HalClient& client = HalClient::Instance(); client.IsAuthenticated()) {
                client.Authenticator()->PrepareRequest(*request);
            }
        }
        request->Send();
    }

    void OnFinished(const Shared<Batch>& batch, HttpRequest& request) {
        const ResponseResult result = NetworkUtils::GetResponseResult(request, nullptr);
        const bool isFinal = result == ResponseResult::Success || result == ResponseResult::Fail;
        if (!isFinal && batch->Resends++ < MaxResends) {
            request.Send();
            return;
        }
        if (_Current == batch) {
            _Current = nullptr;
        }
        if (!isFinal) {
            StoreError(request);
        } else if (!LastError.empty() && batch->CarriedError == LastError) {
            LastError.clear();
            Preferences::DeleteKey(SplunkConnector::LastErrorKey);
        }
        // The report of a second failure waits for company, or a dead server would be sent reports for ever.
        if (isFinal || ErrorCounter == 1 || !_Queue.IsEmpty()) {
            FlushQueue();
        }
    }

    void StoreError(const HttpRequest& request) {
        const int status = request.Response() ? request.Response()->StatusCode : HttpStatus::RequestTimeout;
        const int errors = ++ErrorCounter;
        std::string message;
        try {
            message = Format("{0}: {1} Splunk Send Event errors, Last: {2} {3}", Session::ServerTime(), errors,
                             request.State(), HttpStatus::Name(status));
        } catch (const std::exception& exception) {
            message = Format("Splunk Send Event error with exception while reporting {0} for {1} with {2}",
                             exception.what(), request.CurrentUri().AbsolutePath(), status);
        }
        // Telemetry is best effort: a report that cannot be kept is no reason to fail.
        try {
            LastError = Enriched(SplunkLogProxy::SplunkEventFromMessage(message, ELogType::Error, ""));
            Preferences::SetString(SplunkConnector::LastErrorKey, LastError);
        } catch (const std::exception&) {
        }
    }

    FixedSizedQueue _Queue;
    /// The batch that waits for the game's requests or is in flight. Until its outcome, events only queue.
    Shared<Batch> _Current;
};

TelemetryClient& Client() {
    return Immortal<TelemetryClient>();
}

// A service rather than a routine, so that a waiting batch outlives an application restart.
const FrameService sendWaitingBatch("Telemetry", EFramePhase::End, 0, [] { Client().SendIfClientIsIdle(); });

} // namespace

HOOK(ApplicationStartMethod, SplunkConnector::ApplicationStartMethod, -102);

void SplunkConnector::ApplicationStartMethod() {
    SetGlobalValue("UDID", Device::UniqueIdentifier());
    SetGlobalValue("ClientVersion", GameVersionManager::Revision());
    Client().LastError = Preferences::GetString(LastErrorKey);
}

void SplunkConnector::SendData(Json data) {
    if (!data.IsArray()) {
        Client().SendOrEnqueueEvent(Client().Enriched(std::move(data)));
        return;
    }
    std::vector<std::string> texts;
    for (Json& event : data.Items()) {
        texts.push_back(Client().Enriched(std::move(event)));
    }
    Client().SendOrEnqueueEvent(BuildMultiEvent(texts));
}

void SplunkConnector::SetGlobalValue(const std::string& key, Json value) {
    Client().GlobalValues.Set(key, std::move(value));
}

void SplunkConnector::UnsetGlobalValue(const std::string& key) {
    Client().GlobalValues.Remove(key);
}

void SplunkConnector::ResetEventCounter() {
    Client().EventCounter = 0;
    Client().ErrorCounter = 0;
}

Json SplunkConnector::SessionInfo() {
    const DeviceFacts& device = Device::Facts();
    return Json::Object({{"DeviceName", device.Name},
                         {"DeviceModel", device.Model},
                         {"DeviceType", DeviceUtils::DeviceType()},
                         {"OsVersion", device.OperatingSystem}});
}

void SplunkConnector::ProcessAllQueuedEvents() {
    Client().ForceOut();
}

} // namespace Vantreel
