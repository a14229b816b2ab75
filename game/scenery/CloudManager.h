#pragma once
#include "engine/render/Sprite.h"
#include "game/scenery/Cloud.h"
#include "game/scenery/ObjectPool.h"

#include <memory>
#include <vector>

namespace velmo {

// The clouds of the sky: pooled, spread over the room's width and height, drifting left and coming back in
// from the right with a new speed and picture.
class CloudManager : public ObjectPool<Cloud> {
public:
    static constexpr float MIN_SPEED = 0.05f;
    static constexpr float MAX_SPEED = 0.1f;

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    std::vector<std::shared_ptr<Sprite>> spriteList;

    template <class V> void Fields(V& v) {
        ObjectPool<Cloud>::Fields(v);
        v("minX", minX);
        v("maxX", maxX);
        v("minY", minY);
        v("maxY", maxY);
        v("spriteList", spriteList);
    }

    void SetMinMaxX(float min, float max) {
        minX = min;
        maxX = max;
    }
    // One more cloud in the sky; null (said once) when the pool has none left.
    Cloud* Spawn();
    // One drift step of every cloud in the sky.
    void MoveClouds(float dt);

protected:
    void Update() override;

private:
    void Dress(Cloud& cloud);
    bool emptyLogged_ = false;
};

} // namespace velmo
