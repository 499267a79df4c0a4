#pragma once

#include <map>
#include <memory>

#include "desktop/render/gl.h"

namespace holdout {

enum class Shader { Model, Depth, Ground, Glow, Sky, PaintBase, PaintLayer };

/// What a shader can do without. Leaving out what a frame does not need is most of the speed on software OpenGL.
struct ShaderOptions {
    bool shadows = false;
    bool lamps = false;
    bool blended = false;

    auto operator<=>(const ShaderOptions&) const = default;
};

/// The programs that draw the world, each compiled when first used.
class Shaders {
public:
    static constexpr size_t kMostLamps = 16;
    static constexpr int kShadowUnit = 1;

    const GlProgram& Use(Shader shader, ShaderOptions options = {});

private:
    std::map<std::pair<Shader, ShaderOptions>, std::unique_ptr<GlProgram>> programs_;
};

}  // namespace holdout
