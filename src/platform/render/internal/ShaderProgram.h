#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/GpuHandle.h"
#include "platform/render/PropertyBlock.h"

namespace Corvantis {

/// The vertex inputs that every shader is given.
enum class Attribute : uint32_t {
    Position,
    Normal,
    Uv,
    Color,
    SecondColor,
    Custom,
    ModelX,
    ModelY,
    ModelZ,
    InstanceColor,
    Tint,
    Pollution,
    DamageAmount
};

/// One variant of a shader, compiled.
class ShaderProgram {
public:
    struct Number {
        PropertyId Id;
        int32_t Location;
        uint32_t Type;
        Vector4 Value;  ///< What the driver holds now.

        void Set(Vector4 value);
    };

    std::vector<Number> Numbers;
    std::vector<PropertyId> Samplers;  ///< By texture unit.

    /// The code is compiled twice, with VERTEX and with FRAGMENT defined. Throws std::runtime_error with the
    /// compiler's messages.
    ShaderProgram(const std::string& code, std::span<const std::string> defines, int32_t levelOfDetail);

    void Use(const Matrix4& viewProjection);

private:
    void Compile(uint32_t stage, const std::string& text);
    void FindUniforms();

    GpuHandle _program{GpuObject::Program};
    int32_t _viewProjectionLocation = -1;
    Matrix4 _viewProjection{0};
};

}
