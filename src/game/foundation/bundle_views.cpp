/*
 * Two views over bundle loading: a button that clears the download cache and then the loader
 * manager, and a view that exists only while bundles are in use.
 */
#include "game/foundation/bundle_views.h"

#include "engine/content/bundle.h"
#include "game/foundation/scene_loading.h"

namespace game {

void ClearCasheFromAssetBundle::OnButtonClicked() {
    BundleCache::Clear();
    AssetBundleLoaderManager::Instance()->Clear();
}

bool AssetBundleView::isExisted() const {
    return AssetBundleLoaderManager::Instance()->UseBundle();
}

namespace {

const Registration<ClearCasheFromAssetBundle, AssetBundleView> registration;

}  // namespace
}  // namespace game
