#pragma once
// The image cache of the showcases: the console registers its own; a
// showcase whose pictures (check boxes, tiles, marks) come from the cache
// registers one for the process when none is there.

namespace vx {

void AssurerCacheImagesVitrine();

}  // namespace vx
