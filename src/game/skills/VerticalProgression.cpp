/*
 * Reads level curves from text into a configuration and scales drawn skill numbers by them. The
 * import maps each curve to a list of factors, one per level, and the `GetProgression` overloads
 * look a factor up through `FindFactor` and multiply. A number for which no factor is found is
 * multiplied by 1.
 */
#include "game/skills/VerticalProgression.h"

#include "engine/text/Strings.h"
#include "game/actors/Actor.h"
#include "game/actors/ActorConfig.h"
#include "game/skills/Skill.h"

namespace Vantreel::VerticalProgressionExtensions {

namespace {

constexpr char FieldSeparator = ';';

VerticalProgressionCurve ParseCurve(std::span<const std::string> fields) {
    // A line may split into no fields at all, and `front()` on an empty span is undefined.
    const std::string name = fields.empty() ? std::string() : Strings::Trim(fields.front());
    if (const auto curve = ParseEnum<VerticalProgressionCurve>(name)) {
        return *curve;
    }
    throw FormatError(Format("\"{0}\" is not a progression curve", name));
}

std::vector<float> ParseFactors(std::span<const std::string> fields) {
    std::vector<float> factors;
    for (const std::string& field : fields) {
        factors.push_back(Strings::ParseFloat(field));
    }
    return factors;
}

// An empty result means that no curve applies, which differs from a factor of 1: it lets the
// caller try another configuration.
std::optional<float> FindFactor(const ConfigWithVerticalProgression* config, VerticalProgressionCurve curve,
                                int level) {
    if (!config || level < 0 || curve == VerticalProgressionCurve::None) {
        return std::nullopt;
    }
    const auto found = config->VerticalProgressionFields.find(curve);
    if (found == config->VerticalProgressionFields.end() || found->second.empty()) {
        return std::nullopt;
    }
    const std::vector<float>& factors = found->second;
    // With the factors 1, 1.5 and 2.25, level 1 gives 1.5 and level 5 is held at index 2, giving
    // 2.25. Negative levels have already left, so the conversion to an unsigned type cannot wrap.
    return factors[std::min<std::size_t>(level, factors.size() - 1)];
}

} // namespace

void ImportVerticalProgressionCSV(ConfigWithVerticalProgression& config, std::span<const std::string> lines,
                                  bool cleanUpIdentityCuvers) {
    // Filled aside and moved into the configuration at the end, so an exception midway leaves the
    // old curves in place.
    std::map<VerticalProgressionCurve, std::vector<float>> curves;
    for (const std::string& line : lines) {
        const std::vector<std::string> fields = Strings::Split(line, FieldSeparator, Strings::EmptyParts::Remove);
        const VerticalProgressionCurve curve = ParseCurve(fields);
        std::vector<float> factors = ParseFactors(std::span(fields).subspan(1));
        // `all_of` is true for an empty list, so a line with a name and no factors counts as
        // identity too. If it is kept, `FindFactor` treats it as absent.
        const bool isIdentity = std::ranges::all_of(factors, [](float factor) { return factor == 1.0f; });
        if (!cleanUpIdentityCuvers || !isIdentity) {
            // A later line for the same curve replaces the earlier one.
            curves[curve] = std::move(factors);
        }
    }
    config.VerticalProgressionFields = std::move(curves);
}

float GetProgression(const SkillNumber& field, const Skill& skill) {
    std::optional<float> factor = FindFactor(skill.ProgressionConfig.Get(), field.VerticalProgression, skill.Level);
    // The owner is asked only when the skill's configuration has no factor. An identity curve kept
    // there counts as found and hides the owner's, while one dropped by the import lets it
    // through.
    if (!factor && skill.Owner()) {
        factor = FindFactor(skill.Owner()->Config().Get(), field.VerticalProgression, skill.Level);
    }
    return field.Random(skill.BoostLevel()) * factor.value_or(1.0f);
}

float GetProgression(const SkillNumber& field, const Shared<Skill>& skill) {
    // Boost 0 is the unboosted draw.
    return skill ? GetProgression(field, *skill) : field.Random(0);
}

float GetProgression(const SkillNumber& field, const ConfigWithVerticalProgression& config, int level, int boost,
                     bool forDisplay) {
    const float base = forDisplay ? field.Single(0) : field.Random(boost);
    return base * FindFactor(&config, field.VerticalProgression, level).value_or(1.0f);
}

} // namespace Vantreel::VerticalProgressionExtensions
