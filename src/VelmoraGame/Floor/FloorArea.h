#pragma once

#include "Common/Interactables/ObjectCheck.h"
#include "VelmoraGame/Floor/FloorType.h"

namespace Velmora::Game {

class FloorPlacedObject;

/// A trigger zone of one surface. It tells every walker that enters or leaves, once per contact.
class FloorArea : public Common::ObjectCheck<FloorPlacedObject> {
public:
    FloorType type = FloorType::Sand;
    /// How deep the surface is, for water.
    float depth = 0;
    /// Found only by the static check of objects that never move, never by contact.
    bool staticCheckOnly = false;

    FloorType Type() const { return type; }
    float Depth() const { return depth; }

protected:
    void OnAwake() override {}
    void OnTriggered(const Ref<FloorPlacedObject>& target) override;
    void OnExit(const Ref<FloorPlacedObject>& target) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
