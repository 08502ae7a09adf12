#pragma once

#include "engine/http/Uri.h"
#include "network/auth/AuthInfo.h"

/// The device's login for each server, in the credential store.
namespace Vantreel::StoredLogin {

/// An empty record when there is none or it cannot be read.
AuthInfo Load(const Uri& server);
void Save(const Uri& server, const AuthInfo& info);
void Delete(const Uri& server);

} // namespace Vantreel::StoredLogin
