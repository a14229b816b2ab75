#pragma once

namespace velmo {

class Image;
class SpriteRenderer;

// Sets only the alpha of a colour; red, green and blue stay. A missing target is left alone.
class ExtensionMethod {
public:
    static void SetAlpha(SpriteRenderer* renderer, float alpha);
    static void SetAlpha(Image* image, float alpha);
};

} // namespace velmo
