/*
 * Fetches resources in fragments, either into a file or chunk by chunk into `downloadedFiles`.
 * Both routes build their call through `PrepareDownload`, which registers it and hooks a handler
 * to the request's `Completed` list, and then send it. The handlers expect notices while the
 * request still runs, not just at its end. `Succeed` or `Fail` settles the call.
 */
#include "network/client/HalClient.h"

#include "engine/http/HttpClient.h"
#include "engine/storage/File.h"
#include "engine/text/Guid.h"
#include "network/client/NetworkTracker.h"
#include "network/client/RestCall.h"
#include "network/client/UriBuilder.h"
#include "network/rest/Extensions.h"

namespace Vantreel {

/// A download on its way to a file. It gathers beside that file, which is touched only once all has come.
struct HalClient::FileDownload {
    std::filesystem::path Destination;
    // The random suffix keeps two downloads to the same destination from writing into one partial
    // file.
    std::filesystem::path Partial = Destination.string() + ".part_" + Guid::NewCompact();

    // Takes the overload with an error code, since a throwing destructor would end the program.
    // After the move in `Commit` nothing is left to remove, which is not an error.
    ~FileDownload() {
        std::error_code ignored;
        std::filesystem::remove(Partial, ignored);
    }

    // An existing destination is extended, not replaced: 100 bytes there and 50 in the partial
    // file give 150. No partial file means that no fragment came, and the destination stays as it
    // was.
    void Commit() const {
        if (!File::Exists(Partial)) {
            return;
        }
        if (File::Exists(Destination)) {
            File::WriteAll(Destination, File::ReadAll(Destination) + File::ReadAll(Partial));
        } else {
            File::Move(Partial, Destination);
        }
    }
};

Shared<RestResponse<>> HalClient::DownloadFile(const std::string& resourcePath,
                                               const std::filesystem::path& destination,
                                               int maxStreamFragmantSizeInByte, ProgressCallback onDownloadProgress,
                                               ResponseCallback<> onSuccess, ErrorResponseCallback onError,
                                               const RequestParameters& parameters) {
    const auto download = MakeShared<FileDownload>(destination);
    const auto call = PrepareDownload(resourcePath, parameters, maxStreamFragmantSizeInByte, onDownloadProgress,
                                      [this, download](const Shared<RestCall>& each) { OnFileNews(each, *download); });
    call->OnSuccess = std::move(onSuccess);
    call->OnError = std::move(onError);

    HttpClient::Settings().KeepAlive = false;
    call->Response->Request->Send();
    return call->Response;
}

void HalClient::OnFileNews(const Shared<RestCall>& call, const FileDownload& download) {
    RestResponse<>& response = *call->Response;
    HttpRequest& request = *response.Request;
    try {
        for (const std::string& fragment : request.TakeFragments()) {
            File::Append(download.Partial, fragment);
        }
        if (request.IsRunning()) {
            return;
        }
        if (response.IsSuccess()) {
            download.Commit();
        }
    } catch (const IoError&) {
        // A failed write ends the call even while the request runs; the exception outweighs a good
        // HTTP status below.
        response.SetException(std::current_exception());
    }

    // Taking this callback off lets go of the download, and with it of what is left of the partial file.
    request.Completed.pop_back();
    // With the callback gone, a notice raised by the abort cannot re-enter this method. `download`
    // must not be used from here on.
    request.Abort();
    HttpClient::Settings().KeepAlive = true;

    if (response.IsSuccess() && !response.Exception()) {
        response.SetSuccess(true);
        Succeed(call);
    } else {
        Fail(call, ErrorOf(call->Response));
    }
}

Shared<RestResponse<>> HalClient::DownLoadFilePartially(const std::string& resourcePath, std::int64_t offset,
                                                        int maxStreamFragmantSizeInByte,
                                                        ProgressCallback onDownloadProgress, std::int64_t maxBytes) {
    std::vector<std::string>& fragments = downloadedFiles[resourcePath];
    // Offset 0 starts the resource afresh; another offset adds to what is held. Chunks are
    // appended as they finish, so ask for the next one only after the last has ended.
    if (offset == 0) {
        fragments.clear();
    }
    const auto call = PrepareDownload(
        Format("{0}/{1}/", resourcePath, offset), {}, maxStreamFragmantSizeInByte, onDownloadProgress,
        [this, resourcePath, maxBytes](const Shared<RestCall>& each) { OnChunkNews(each, resourcePath, maxBytes); });
    call->Response->Request->Send();
    return call->Response;
}

void HalClient::OnChunkNews(const Shared<RestCall>& call, const std::string& resourcePath, std::int64_t maxBytes) {
    HttpRequest& request = *call->Response->Request;
    if (request.IsRunning()) {
        // The fragments wait in the request until the chunk is whole, so an endless one is cut off here.
        if (request.Downloaded() > maxBytes) {
            request.Abort();
        }
        return;
    }
    std::vector<std::string> fragments = request.TakeFragments();
    // A failed chunk's fragments are dropped, so asking again for the same offset leaves no
    // duplicate bytes.
    if (!NetworkExtensions::WasSuccessful(request)) {
        Fail(call, ErrorOf(call->Response));
        return;
    }
    std::ranges::move(fragments, std::back_inserter(downloadedFiles[resourcePath]));
    call->Response->DownloadedData = request.Downloaded();
    Succeed(call);
}

Shared<RestCall> HalClient::PrepareDownload(const std::string& path, const RequestParameters& parameters,
                                            int fragmentSize, ProgressCallback onProgress,
                                            std::function<void(const Shared<RestCall>&)> onNews) {
    // Tracking comes first so that the handler added below is last in `Completed`, the one
    // `OnFileNews` takes off with `pop_back`.
    const auto request = NetworkTracker::Track(MakeShared<HttpRequest>(BuildUri(BaseUri(), path, parameters)), path);
    request->MaxFragmentSize = fragmentSize;
    request->OnProgress = std::move(onProgress);
    Authorize(*request);

    const auto call = MakeShared<RestCall>(MakeShared<RestResponse<>>(request));
    _OpenCalls.push_back(call);
    // The call owns the request through its response, so a strong pointer here would form a cycle;
    // `_OpenCalls` holds the call instead.
    request->Completed.push_back(Bind(this, [this, onNews, weakCall = std::weak_ptr(call)](HttpRequest&) {
        const auto keepAlive = shared_from_this();
        onNews(weakCall.lock());
    }));
    return call;
}

} // namespace Vantreel
