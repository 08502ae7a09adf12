/*
 * Supplies weak fallbacks for the members of `Job`, which give way to ordinary definitions at link
 * time.
 */
#include "metagame/profile/Job.h"

namespace Vantreel {

[[gnu::weak]] auto Job::JsonRecord() -> const ::Engine::JsonRecordType& {
    NotBuiltYet("Job::JsonRecord");
    // A returned reference must refer to something, so this fallback throws.
    throw InvalidOperationError("Job::JsonRecord has nothing to give yet");
}

[[gnu::weak]] void Job::DescribeJson(::Engine::JsonMembers<Job>&) {
    NotBuiltYet("Job::DescribeJson");
}

[[gnu::weak]] auto Job::GetConfig(const BaseGameItem&) -> Shared<ItemPurchaseConfig> {
    NotBuiltYet("Job::GetConfig");
    return {};
}

} // namespace Vantreel
