/*
 * Builds an OpenGL program from one shader text and keeps track of its uniforms. The constructor
 * puts a header before the text, compiles it for both stages, links, and sorts the active uniforms
 * into numbers and samplers. Use must come before Number::Set, because OpenGL sets uniforms on the
 * program in use. Both remember the last value sent and skip the call when it has not changed.
 */
#include "platform/render/internal/ShaderProgram.h"

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

namespace Corvantis {
namespace {

/// In the order of `Attribute`.
constexpr const char* AttributeDeclarations[] = {
    "vec3 inPosition", "vec3 inNormal",    "vec2 inUv",          "vec4 inColor",  "vec4 inSecondColor",
    "vec4 inCustom",   "vec4 inModelX",    "vec4 inModelY",      "vec4 inModelZ", "vec4 _Color",
    "vec4 _Tint",      "float _Pollution", "float _DamageAmount"};

template <class GetLog>
std::runtime_error Failure(GetLog getLog, GLuint name) {
    // A longer log is cut to fit, and still ends in a zero.
    std::array<char, 2048> log{};
    getLog(name, log.size(), nullptr, log.data());
    return std::runtime_error(log.data());
}

}

void ShaderProgram::Number::Set(Vector4 value) {
    if (value == Value) return;
    Value = value;
    switch (Type) {
        // Each call reads as many floats from x onwards as the uniform has components; the rest of
        // the vector is ignored.
        case GL_FLOAT: glUniform1fv(Location, 1, &value.x); break;
        case GL_FLOAT_VEC2: glUniform2fv(Location, 1, &value.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(Location, 1, &value.x); break;
        default: glUniform4fv(Location, 1, &value.x); break;
    }
}

ShaderProgram::ShaderProgram(const std::string& code, std::span<const std::string> defines, int32_t levelOfDetail) {
    // The version must stand first in the text, so the defines follow it.
    std::string header = fmt::format("#version 300 es\nprecision highp float;\n#define SHADER_LOD {}\n", levelOfDetail);
    for (const std::string& define : defines) header += fmt::format("#define {}\n", define);
    std::string inputs;
    for (size_t i = 0; i < std::size(AttributeDeclarations); ++i) {
        // Fixed locations give an input the same number in every program: inPosition is 0 and
        // _Color is 9.
        inputs += fmt::format("layout(location = {}) in {};\n", i, AttributeDeclarations[i]);
    }
    Compile(GL_VERTEX_SHADER, header + "#define VERTEX\n#define VARYING out\n" + inputs + code);
    // The same VARYING declaration is an output in the vertex stage and an input here. The vertex
    // inputs are left out.
    Compile(GL_FRAGMENT_SHADER, header + "#define FRAGMENT\n#define VARYING in\nout vec4 outColor;\n" + code);

    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) throw Failure(glGetProgramInfoLog, _program.Name());
    FindUniforms();
}

void ShaderProgram::Compile(uint32_t stage, const std::string& text) {
    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(_program.Name(), shader);
    glDeleteShader(shader);  // It lives on as long as the program does.

    GLint compiled = GL_FALSE;
    // The name can still be queried after the deletion, because the shader is attached to the
    // program.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw Failure(glGetShaderInfoLog, shader);
}

void ShaderProgram::FindUniforms() {
    const GLuint program = _program.Name();
    // The sampler units below are set on the program in use.
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> buffer{};
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, buffer.size(), nullptr, &length, &type, buffer.data());
        const std::string name = buffer.data();
        const GLint location = glGetUniformLocation(program, name.c_str());

        // A length above 1 marks an array, which matches none of the sampler and number cases and
        // is refused. The range test among them works because the constants for vectors of two to
        // four floats follow one another.
        if (type == GL_FLOAT_MAT4 && name == "_ViewProjection") {
            _viewProjectionLocation = location;
        } else if (type == GL_SAMPLER_2D && length == 1) {
            // A sampler's unit is its index in the list: the first one found gets 0, the next 1.
            glUniform1i(location, static_cast<GLint>(Samplers.size()));
            Samplers.push_back(name);
        } else if ((type == GL_FLOAT || (type >= GL_FLOAT_VEC2 && type <= GL_FLOAT_VEC4)) && length == 1) {
            // The value starts at zero, as uniforms do after linking, so the first comparison in
            // Set is already right.
            Numbers.push_back({name, location, type, {}});
        } else {
            throw std::runtime_error("the uniform " + name + " is not a float, a vector of floats or a sampler2D");
        }
    }
}

void ShaderProgram::Use(const Matrix4& viewProjection) {
    glUseProgram(_program.Name());
    if (viewProjection == _viewProjection) return;
    _viewProjection = viewProjection;
    // A shader that does not use the matrix leaves the location at -1, which OpenGL ignores.
    glUniformMatrix4fv(_viewProjectionLocation, 1, GL_FALSE, &viewProjection[0].x);
}

}
