/*
 * Picks a server and starts the session when the component is created, then keeps a state line up
 * to date until the start-up succeeds. A later change of server goes through the same InitOnline,
 * which puts up the global wait and prepares the notifications before it hands the session its
 * callbacks. The state line is loaded in WhenStarted, after the first start-up has begun, so the
 * code that writes to it copes with an empty View.
 */
#include "network/session/SessionInit.h"

#include "engine/content/Resources.h"
#include "metagame/map/MetaGameMainView.h"
#include "network/errors/NetworkErrorUI.h"
#include "network/session/Session.h"
#include "platform/notifications/LocalPushNotifications.h"
#include "platform/notifications/RemotePushNotifications.h"
#include "tutorial/TutorialTracker.h"

namespace Vantreel {
namespace {

void ExemptFromSavingAndUnloading(const SceneObject& root) {
    // Inactive children are included, so that parts of the canvas that start switched off get the
    // flags as well.
    for (const auto& transform : root.GetComponentsInChildren<Transform>(EInactive::Include)) {
        transform->GetSceneObject().SetHideFlags(EHideFlags::DontSave | EHideFlags::DontUnloadUnused);
    }
}

} // namespace

REFLECT(SessionInit, type) {
    type.FIELD(View);
}

void SessionInit::WhenCreated() {
    if (!NetworkUtils::SelectServer(NetworkUtils::CurrentServer())) {
        NetworkUtils::SelectServer(NetworkUtils::DefaultServer());
    }
    InitOnline();
}

void SessionInit::WhenStarted() {
    const auto original = Resources::Load<SceneObject>("NetworkStateInfoCanvas");
    if (!original) {
        return;
    }
    const auto canvas = Instantiate(original, GetTransform());
    ExemptFromSavingAndUnloading(*canvas);

    // The view must sit on the canvas root itself; without a valid one the canvas has no use and
    // is destroyed.
    const auto view = canvas->GetComponent<MetaGameMainView>();
    if (view && view->IsValid()) {
        view->GetSceneObject().SetActive(true);
        View = view;
    } else {
        Destroy(canvas);
    }
}

void SessionInit::WhenUpdated() {
    if (_NeedsUpdate && View) {
        ShowNetworkInfo(Format("{0} - {1}", Session::Instance().InitState(), NetworkUtils::ServerUrl()), Color::Green);
    }
}

void SessionInit::SelectServer(NetworkUtils::Server server) {
    NetworkUtils::SaveServerUrl(server);
    InitOnline();
}

void SessionInit::ResetServerToDefault() {
    NetworkUtils::ResetSavedServerUrl();
    SelectServer(NetworkUtils::DefaultServer());
}

void SessionInit::ResetAuthentication() {
    Session::Instance().ResetAuthentication();
}

void SessionInit::ShowNetworkInfo(std::optional<std::string> text, std::optional<Color> color) const {
    if (View) {
        View->ShowNetworkInfo(std::move(text), color);
    }
}

void SessionInit::InitOnline() {
    // The wait ends by itself once the session is initialised, so the success callback does not
    // reset it.
    Session::WaitOn([] { return !Session::Instance().IsInitialized(); }, "InitOnline");
    RemotePushNotifications::Init(GetSceneObject());
    LocalPushNotifications::Instance()->Initialize();
    ShowNetworkInfo(std::nullopt, Color::Green);
    _NeedsUpdate = true;

    // Takes over failed requests only after the start-up; a failure of the start-up itself goes to
    // OnSessionInitError.
    Session::Instance().ConnectionErrorHandler = &MetaGameMainView::ShowError;
    Session::Instance().Initialize({this, &SessionInit::OnSessionInitDone}, &SessionInit::OnSessionInitError);
}

void SessionInit::OnSessionInitDone() {
    _NeedsUpdate = false;
    ShowNetworkInfo(Format("Online Mode - {0}", NetworkUtils::ServerUrl()), Color::Green);
    TutorialTracker::Initialize();
}

void SessionInit::OnSessionInitError(const ErrorResult<BackendErrorCode>& error) {
    if (!error.WasShown()) {
        NetworkErrorUI::AuthenticationErrorUI(error);
    }
}

} // namespace Vantreel
