#pragma once

#include "Common/Utils/GenericDictionary.h"
#include "Engine/Content/Codecs.h"
#include "Engine/Core/Component.h"

#include <string>

namespace Velmora {
class Text;
}

namespace Velmora::Common {

/// Shows the members of any described item by name: each label shows the member of its key as text, each bool toggle
/// is active exactly when its member is true, each presence toggle exactly when its member has a value. A derived
/// value (a property) is read before a field of the same name; an unknown name gives no value.
///
///     "GenericLabelSet": { "labels": { "PlayedTimeText": "Time", "SlotNumber": "Number" } }
///     labels->Refresh(persistence->GetSaveSlotInfo(0));
class GenericLabelSet : public MonoBehaviour {
public:
    GenericDictionary<std::string, Ref<Text>> labels;
    GenericDictionary<std::string, Ref<SceneObject>> boolToggles;
    GenericDictionary<std::string, Ref<SceneObject>> presenceToggles;

    template <class T>
    void Refresh(const T& item) {
        Refresh(WriteValue(item));
    }
    /// The same from an item already written out: members are the object's keys.
    void Refresh(const Json& item);

    /// A member's value as a label shows it: text as it stands, numbers and flags in their plain form, nothing for
    /// none or a missing name.
    static std::string ValueText(const Json* value);

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
