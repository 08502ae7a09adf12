/*
 * Reads the revision from a text resource and keeps the last usable value in a static variable.
 */
#include "framework/util/GameVersionManager.h"

#include "engine/content/Resources.h"
#include "engine/text/Strings.h"

namespace Vantreel::GameVersionManager {
namespace {

constexpr int UnknownRevision = -1;

int _Revision = UnknownRevision;

int ReadRevision() {
    try {
        const std::string text = Resources::LoadText("Version").value_or("");
        // "1234" gives 1234, "abc" gives 0, and a missing or empty text gives -1.
        return text.empty() ? UnknownRevision : Strings::TryParseInt(text).value_or(0);
    } catch (const std::exception&) {
        return UnknownRevision;
    }
}

} // namespace

int Revision() {
    if (_Revision == UnknownRevision) {
        GetRevision();
    }
    return _Revision;
}

int GetRevision() {
    const int revision = ReadRevision();
    // A failed read is not stored, so it cannot replace a revision already known.
    if (revision >= 0) {
        _Revision = revision;
    }
    return revision;
}

} // namespace Vantreel::GameVersionManager
