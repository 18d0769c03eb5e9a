#pragma once

#include "Common/Ids/AssetWithGUID.h"

namespace Velmora {
class Sprite;
}

namespace Velmora::Common {

/// A currency that wallets count and sellers ask for. Its persistent id is the key of its balance in a save.
class ShopCurrency : public AssetWithGUID {
public:
    Sprite* icon = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// The id table through which saved currency ids become currencies again.
class CurrencyRefs : public GUIDAssetDatabase<ShopCurrency> {
private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Common
