#include "game/scenery/CloudManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmo {

void CloudManager::Dress(Cloud& cloud) {
    cloud.speed = Random::Range(MIN_SPEED, MAX_SPEED);
    if (!spriteList.empty())
        cloud.SetSprite(
            spriteList[static_cast<size_t>(Random::Range(0, static_cast<int>(spriteList.size())))]);
}

Cloud* CloudManager::Spawn() {
    Cloud* cloud = Get();
    if (!cloud) {
        if (!emptyLogged_)
            Log::Warning("Cloud pool '{}' has no cloud left to show (it holds {})", gameObject()->Path(),
                         m_size);
        emptyLogged_ = true;
        return nullptr;
    }
    Transform& t = cloud->gameObject()->transform;
    t.localPosition = {Random::Range(minX, maxX), Random::Range(minY, maxY), t.localPosition.z};
    Dress(*cloud);
    cloud->gameObject()->SetActive(true);
    return cloud;
}

void CloudManager::MoveClouds(float dt) {
    for (auto& r : m_usedList) {
        Cloud* cloud = r.Get();
        if (!cloud) continue;
        Transform& t = cloud->gameObject()->transform;
        Vec3 p = t.Position();
        float x = p.x - cloud->speed * dt;
        if (minX > x + cloud->DrawnWidth() * 0.5f) {
            // Out past the left edge: back in from the right, its left edge at maxX.
            Dress(*cloud);
            x = maxX + cloud->DrawnWidth() * 0.5f;
        }
        t.SetPosition({x, p.y, p.z});
    }
}

void CloudManager::Update() {
    MoveClouds(Time::deltaTime);
}

} // namespace velmo
