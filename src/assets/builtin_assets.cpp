#include "assets/asset_store.h"

// Defined in the table that asset_packer generates at build time.
extern const tavimora::AssetEntry kTavimoraAssets[];
extern const std::size_t kTavimoraAssetCount;

namespace tavimora {

AssetStore AssetStore::builtIn()
{
    return AssetStore(kTavimoraAssets, kTavimoraAssetCount);
}

} // namespace tavimora
