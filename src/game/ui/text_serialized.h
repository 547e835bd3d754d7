#pragma once

#include "bridge/binding/serialized_component.h"
#include "game/ui/ui_comps.h"

namespace VemorGame::UI {

/// What an authoring component takes on when it writes in the text of a TextSerialized beside it,
/// as the level's number does. Nothing else writes there, so each needs one.
class WritesText {
public:
    virtual ~WritesText() = default;
};

/// A text that the WritesText beside it writes in. Only the first of its three fields that is set
/// counts.
class TextSerialized final : public SerializedComponent {
public:
    using Taker = WritesText;

    Ref<UiText> text;
    Ref<WorldText> crispText;
    Ref<UiText> crispUIText;

    void Describe(Fields& fields) override;
    void AddComponent(Entity entity, World& world) override;
};

} // namespace VemorGame::UI
