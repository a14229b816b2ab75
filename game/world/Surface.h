#pragma once
#include "engine/core/Component.h"
#include "engine/core/EnumInfo.h"

namespace velmo {

// A ground area (a trigger): while the player stands in it, its type picks the footstep sound and the run
// particles.
class Surface : public Component {
public:
    enum class SurfaceType { Tile = 0, Grass = 1, Dirt = 2, Asphalt = 3, Metal = 4, Wood = 5, Water = 6 };

    SurfaceType surfaceType = SurfaceType::Tile;

    template <class V> void Fields(V& v) {
        Component::Fields(v);
        v("surfaceType", surfaceType);
    }

    // The footstep event's "Surface" value for a ground type.
    static float SoundParameter(SurfaceType type);

protected:
    void Awake() override;
};

template <> struct EnumInfo<Surface::SurfaceType> {
    using T = Surface::SurfaceType;
    static constexpr std::pair<T, const char*> values[] = {
        {T::Tile, "Tile"},   {T::Grass, "Grass"}, {T::Dirt, "Dirt"},   {T::Asphalt, "Asphalt"},
        {T::Metal, "Metal"}, {T::Wood, "Wood"},   {T::Water, "Water"},
    };
};

} // namespace velmo
