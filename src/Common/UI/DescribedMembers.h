#pragma once

#include "Common/UI/DataValue.h"
#include "Engine/Content/Codecs.h"

namespace Velmora::Common {

/// The named members of any described value, for label sets: its fields and derived values as its description
/// writes them, a derived value standing in for a field of the same name. Nested records and lists give no value.
///
///     labels->Refresh(DescribedMembers(persistence->GetSaveSlotInfo(0)));
class DescribedMembers : public INamedMembers {
public:
    template <class T>
    explicit DescribedMembers(const T& value) : written_(WriteValue(value)) {}
    explicit DescribedMembers(Json written) : written_(std::move(written)) {}

    DataValue GetMember(std::string_view name) const override;

private:
    Json written_;
};

} // namespace Velmora::Common
