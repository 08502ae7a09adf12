#pragma once

#include <typeindex>

#include "framework/Vantreel.h"

// Hints for authoring tools on how to show and check a class or its fields. The game never reads them.

namespace Vantreel {

FLAGS(EAttributeTargets, Class = 1, Field = 2, Property = 4, Method = 8, All = Class | Field | Property | Method);

/// The base of every hint: where it may stand, whether repeatedly, and whether derived classes take it over.
template <EAttributeTargets Where, bool Repeats = false, bool Inherits = false>
struct InspectorAttribute {
    static constexpr EAttributeTargets Targets = Where;
    static constexpr bool AllowMultiple = Repeats;
    static constexpr bool Inherited = Inherits;
};

using FieldAttribute = InspectorAttribute<EAttributeTargets::Field>;
using ClassAttribute = InspectorAttribute<EAttributeTargets::Class>;
using MemberAttribute = InspectorAttribute<EAttributeTargets::All>;
using ToolAttribute = InspectorAttribute<EAttributeTargets::Class | EAttributeTargets::Field, false, true>;

/// A constant that a hint compares a property with; enums go by their number.
using AttributeValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A help text shown with the field, optionally with a link.
struct HelpUIAttribute : FieldAttribute {
    explicit HelpUIAttribute(std::string text, std::string url = {}) : Text(std::move(text)), Url(std::move(url)) {}

    static inline bool MasterVisible = false;
    std::string Text;
    std::string Url;
};

/// A help text that applies while a property has a value.
struct HelpIfUIInfo {
    std::optional<std::string> Text;
    std::optional<std::string> TestPropertyName;
    AttributeValue Val;
};

/// Help texts that depend on another property.
struct HelpIfUIAttribute : FieldAttribute {
    /// `values` are triples of text, property name and value; any other count gives no infos.
    HelpIfUIAttribute(bool readOnly, const std::vector<AttributeValue>& values);

    bool ReadOnly;
    std::vector<HelpIfUIInfo> Infos;
};

/// Starts a titled group of fields.
struct CategoryUIAttribute : FieldAttribute {
    explicit CategoryUIAttribute(std::string title) : Title(std::move(title)) {}

    std::string Title;
    bool EnableEditor = true;
    bool EnableRuntime = true;
    std::string Tooltip;
};

/// The base of the hints that show a member only while another property passes a test.
struct ShowIfBase : InspectorAttribute<EAttributeTargets::All, true> {
    explicit ShowIfBase(std::string testPropertyName) : TestPropertyName(std::move(testPropertyName)) {}

    std::string TestPropertyName;
};

ENUM(EShowIf, Equal, NotEqual);

/// Shows the member while the property equals one of the values, or none of them.
struct ShowIfValueIsAny : ShowIfBase {
    ShowIfValueIsAny(std::string testPropertyName, std::vector<AttributeValue> values)
        : ShowIfValueIsAny(std::move(testPropertyName), EShowIf::Equal, std::move(values)) {}
    ShowIfValueIsAny(std::string testPropertyName, EShowIf condition, std::vector<AttributeValue> values)
        : ShowIfBase(std::move(testPropertyName)), Values(std::move(values)), Condition(condition) {}

    std::vector<AttributeValue> Values;
    EShowIf Condition;
};

/// Shows the member while the flags property passes any of the masks.
struct ShowIfFlagsPassesAny : ShowIfBase {
    ShowIfFlagsPassesAny(std::string testPropertyName, std::vector<int> masks)
        : ShowIfBase(std::move(testPropertyName)), Masks(std::move(masks)) {}

    std::vector<int> Masks;
};

/// The field is shown but cannot be edited.
struct ReadOnlyAttribute : FieldAttribute {};

/// The field is not shown.
struct HideUIAttribute : FieldAttribute {};

/// The field holds a zombie type.
struct ZombieTypeAttribute : FieldAttribute {};

/// The value is shown as a label.
struct LabelAttribute : FieldAttribute {
    explicit LabelAttribute(std::string format = "{0}") : Format(std::move(format)) {}

    std::string Format;
};

/// The text is edited in a one-line box.
struct TextFieldUIAttribute : FieldAttribute {
    bool Trim = true;
};

/// Only the listed values of the enum are offered.
struct EnumPopupAttribute : FieldAttribute {
    EnumPopupAttribute(const EnumTable& type, std::vector<int> values) : Type(&type), Values(std::move(values)) {}

    const EnumTable* Type;
    std::vector<int> Values;
};

/// The integer is edited as a set of an enum's flags.
struct FlagsUIAttribute : FieldAttribute {
    explicit FlagsUIAttribute(const EnumTable& type) : Type(&type) {}

    const EnumTable* Type;
};

/// The reference links an object of a type, from the scene or the project as allowed.
struct ObjectLinkUIAttribute : FieldAttribute {
    explicit ObjectLinkUIAttribute(std::type_index type) : Type(type) {}

    std::type_index Type;
    bool AllowScene = false;
    bool AllowProject = false;
};

/// The field stores a cosine and is edited as the angle in degrees.
struct CosineAngleAttribute : FieldAttribute {
    CosineAngleAttribute(std::string alternativeName, bool displayDouble)
        : AlternativeName(std::move(alternativeName)), DisplayDouble(displayDouble) {}

    std::string AlternativeName;
    /// Shows the full arc of a half-angle.
    bool DisplayDouble;
};

/// The number is edited with a slider.
struct SliderAttribute : InspectorAttribute<EAttributeTargets::Field | EAttributeTargets::Property> {
    SliderAttribute(float min, float max, float snap) : Min(min), Max(max), Snap(snap) {}

    float Min;
    float Max;
    float Snap;
};

FLAGS(EmbedConfigFlag, NoExternalConfigs = 1, Flat = 2, Table = 4);

/// The configuration asset is edited inside its owner.
struct EmbedConfigAttribute : MemberAttribute {
    explicit EmbedConfigAttribute(std::string overriddenLabel) : OverriddenLabel(std::move(overriddenLabel)) {}
    explicit EmbedConfigAttribute(EmbedConfigFlag flags, std::string overriddenLabel = {},
                                  std::vector<std::type_index> dontAllowTypes = {})
        : Flags(flags), OverriddenLabel(std::move(overriddenLabel)), DontAllowTypes(std::move(dontAllowTypes)) {}

    bool Check(EmbedConfigFlag flag) const { return HasFlag(Flags, flag); }

    EmbedConfigFlag Flags{};
    std::string OverriddenLabel;
    std::vector<std::type_index> DontAllowTypes;
};

/// The class's name in type choices.
struct FriendlyClassName : ClassAttribute {
    explicit FriendlyClassName(std::string name = {}, std::string tooltip = {})
        : Name(std::move(name)), Tooltip(std::move(tooltip)) {}

    std::string Name;
    std::string Tooltip;
};

/// The behaviour that a configuration class configures.
struct ConfigBehaviourAttribute : MemberAttribute {
    explicit ConfigBehaviourAttribute(std::type_index behaviour) : Behaviour(behaviour) {}

    std::type_index Behaviour;
};

/// No type choice is offered for the configuration class.
struct HideScriptTypeSelection : MemberAttribute {};

/// The reference must be set, and its object must carry the listed components.
struct VerifyLinkAttribute : FieldAttribute {
    explicit VerifyLinkAttribute(std::vector<std::type_index> mustHaveTypes = {})
        : MustHaveTypes(std::move(mustHaveTypes)) {}

    std::vector<std::type_index> MustHaveTypes;
};

/// Every reference of the class must be set.
struct VerifyAllLinksAttribute : ClassAttribute {};

/// The reference is exempt from `VerifyAllLinksAttribute`.
struct VerifyLinkOptOutAttribute : FieldAttribute {};

/// A tooltip.
struct TooldipAttribute : InspectorAttribute<EAttributeTargets::Class | EAttributeTargets::Field> {
    explicit TooldipAttribute(std::string text) : Text(std::move(text)) {}

    std::string Text;
};

/// The field comes with a control that calls a method.
struct InvokeMethodUIAttribute : FieldAttribute {
    explicit InvokeMethodUIAttribute(std::string methodName) : Name(std::move(methodName)) {}

    std::string Name;
};

/// The debug tab that a member belongs to.
struct DebugTabAttribute : MemberAttribute {
    DebugTabAttribute() = default;
    DebugTabAttribute(std::string tab, bool shouldBeVisible) : Tab(std::move(tab)), ShouldBeVisible(shouldBeVisible) {}

    std::string Tab;
    bool ShouldBeVisible = false;
};

/// A button that runs a static function.
struct ButtonAttribute : ToolAttribute {
    ButtonAttribute(void (&method)(), std::string label) : Action(&method), Label(std::move(label)) {}

    void (*Action)();
    std::string Label;
};

/// The field travels to and from comma-separated text through two static functions.
struct ExportImportCSV : ToolAttribute {
    ExportImportCSV(void (&importMethod)(), void (&exportMethod)()) : Import(&importMethod), Export(&exportMethod) {}

    void (*Import)();
    void (*Export)();
};

} // namespace Vantreel
