/*
 * Turns draw lists, copies, clears and read-backs into OpenGL ES 3 calls. Storage on the driver is
 * made late: Target rebuilds a render texture whose size or sample count has changed, and Bind
 * uploads what has changed in a texture or mesh. Draw sends the instances of the whole list at
 * once, then for each call sets the shader, its parameters and the state before it points the
 * instance attributes at that call's share. A target with several samples is drawn into
 * renderbuffers, and its texture is brought up to date by Resolve. The constructor already talks
 * to the driver, so a context must be current by then.
 */
#include "platform/render/internal/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GraphicsQuality.h"
#include "platform/render/Material.h"
#include "platform/window/Screen.h"

namespace Corvantis {
namespace {

constexpr PropertyId MainTextureId = "_MainTex";

/// One triangle over the whole target, made without any vertices.
constexpr const char* CopyShader = R"(
VARYING vec2 uv;
#ifdef VERTEX
void main() {
    uv = vec2(gl_VertexID & 2, (gl_VertexID & 1) << 1);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform sampler2D _MainTex;
void main() { outColor = texture(_MainTex, uv); }
#endif
)";

bool HasExtension(const char* name) {
    return std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

void SetBlending(BlendMode mode) {
    SetEnabled(GL_BLEND, mode != BlendMode::Opaque);
    switch (mode) {
        case BlendMode::Opaque: break;
        case BlendMode::Alpha:
            // Alpha has its own factors so that coverage adds up: 0.5 drawn over an empty target
            // leaves 0.5, where the color's factors would leave 0.25.
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        // The alpha factors zero and one, here and for Multiply, keep the target's alpha as it
        // was.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
    }
}

// Sets each switch anew, on or off, so that nothing carries over from the material drawn before.
void SetState(const Material& material, bool mirrored) {
    SetBlending(material.Blend);
    SetEnabled(GL_CULL_FACE, material.Cull != CullMode::None);
    glCullFace(material.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // Fronts run clockwise here. A mirroring model matrix reverses that on screen, and without the
    // swap culling would remove the wrong side.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_DEPTH_TEST, material.Depth != DepthMode::Ignore);
    // Equal depth passes, so a surface can be drawn again over itself. Behind draws just where
    // something nearer is already in the depth buffer.
    glDepthFunc(material.Depth == DepthMode::Behind ? GL_GREATER : GL_LEQUAL);
    glDepthMask(material.WritesDepth());
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.DepthBias != 0);
    // Negated, so that a positive bias pulls the surface towards the camera.
    glPolygonOffset(-material.DepthBias, -material.DepthBias);
}

// Works on the texture bound to the active unit, which must be `texture`.
void SetSampling(const Texture& texture, bool mipmaps) {
    const GLint wrap = texture.Wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A filter that uses mipmaps on a texture without them would make it incomplete, and it would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

// Types other than float are normalized, so a color byte of 255 reaches the shader as 1. The
// offset counts from the start of the buffer bound to GL_ARRAY_BUFFER at the time of the call.
void PointAt(Attribute attribute, GLint components, GLenum type, GLsizei stride, size_t offset) {
    glVertexAttribPointer(static_cast<GLuint>(attribute), components, type, type != GL_FLOAT, stride,
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum buffer, std::span<const T> data, GLenum usage) {
    glBufferData(buffer, data.size_bytes(), data.data(), usage);
}

// Attaches to the framebuffer that is bound. A sample count of 0 asks the driver for plain
// storage.
void AttachRenderbuffer(GLenum attachment, GpuHandle& buffer, GLenum format, int32_t samples, Vector2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}

GraphicsDevice::GraphicsDevice()
    : _hasHalfFloatTargets(HasExtension("GL_EXT_color_buffer_half_float") || HasExtension("GL_EXT_color_buffer_float")),
      _copy(CopyShader, {}, 0) {
    GLint counts = 0;
    // Asking for RGBA8 is enough, because Allocate gives precise targets, the ones with other
    // formats, a single sample.
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &counts);
    _sampleCounts.resize(static_cast<size_t>(std::max(counts, 0)));
    if (!_sampleCounts.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, counts, _sampleCounts.data());
    }
    glDisable(GL_DITHER);
    _white.Pixels.Reset({1, 1}, {255, 255, 255, 255});
    _black.Pixels.Reset({1, 1}, {0, 0, 0, 0});
    _readable.HasDepth = false;
    PrepareMipmaps();
}

/// A driver may compile a shader the first time it builds mipmaps for a kind of size, each side a power of two or not.
/// Mesa's software driver took 60 to 70 ms for each, in the frame in which a level first showed the ring under the
/// creature or its map of pollution. Building them once for a small texture of each kind does that at the start.
void GraphicsDevice::PrepareMipmaps() {
    for (const Vector2Int& size : {Vector2Int(8, 8), Vector2Int(6, 6), Vector2Int(8, 6), Vector2Int(6, 8)}) {
        Texture texture;
        texture.Pixels.Reset(size, {});
        // The upload ends in glGenerateMipmap, since a texture has mipmaps by default.
        Bind(0, texture);
    }
}

int32_t GraphicsDevice::Samples(int32_t asked) const {
    return SupportedSamples(asked, _sampleCounts);
}

// Null stands for the screen. Leaves the framebuffer bound and the viewport set to its full size.
void GraphicsDevice::Target(RenderTexture* target) {
    if (target && (target->_uploadedSize != target->Size() || target->_allocatedSamples != target->_samples)) {
        Allocate(*target);
    }
    GLuint framebuffer = 0;
    if (target) {
        // What is drawn from here on lands in the sample buffer, so the texture is out of date
        // until Resolve runs.
        target->_unresolved = target->_sampleFramebuffer.Exists();
        framebuffer = (target->_unresolved ? target->_sampleFramebuffer : target->_framebuffer).Name();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const Vector2Int size = target ? target->Size() : Screen::Size();
    glViewport(0, 0, size.x, size.y);
}

void GraphicsDevice::Allocate(RenderTexture& target) {
    const Vector2Int size = target._uploadedSize = target.Size();
    // Keeps the count that was asked for, not the one the driver grants. Target compares it with
    // the wish, so with the granted one a lowered count would rebuild and clear the target at each
    // use.
    target._allocatedSamples = target._samples;
    // glTexStorage2D fixes a texture's size for good, so a new size needs a new texture. Releasing
    // the sample framebuffer also tells Target that there is none, should the count drop to 1.
    for (GpuHandle* handle :
         {&target._texture, &target._framebuffer, &target._sampleFramebuffer, &target._sampleColor, &target._depth}) {
        handle->Release();
    }

    // Without half-float targets, precise ones fall back to 10 bits for each color channel and 2
    // for alpha.
    const GLenum format = !target.Precise ? GL_RGBA8 : _hasHalfFloatTargets ? GL_RGBA16F : GL_RGB10_A2;
    glBindTexture(GL_TEXTURE_2D, target._texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    SetSampling(target, false);
    glBindFramebuffer(GL_FRAMEBUFFER, target._framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target._texture.Name(), 0);
    // New storage has undefined contents, and a target must read as clear before anything is
    // drawn.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const int32_t samples = target.Precise ? 1 : Samples(target._samples);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, target._sampleFramebuffer.Name());
        AttachRenderbuffer(GL_COLOR_ATTACHMENT0, target._sampleColor, format, samples, size);
    }
    // Goes to the framebuffer bound last: the sampled one if it was made, else the plain one.
    // Color and depth in one framebuffer need the same number of samples.
    if (target.HasDepth) AttachRenderbuffer(GL_DEPTH_ATTACHMENT, target._depth, GL_DEPTH_COMPONENT24, samples, size);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("Graphics.Allocate(): The driver refuses a render texture of {0}x{1} pixels.", size.x, size.y);
    }
}

void GraphicsDevice::Resolve(RenderTexture& target) {
    // Clearing the flag along with the test makes a second call free until the target is drawn
    // into again.
    if (!std::exchange(target._unresolved, false)) return;
    const Vector2Int size = target.Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target._sampleFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target._framebuffer.Name());
    // Resolving samples requires equal rectangles on both sides, so this step cannot scale.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Expects the texture to be bound to the active unit, as Bind leaves it.
void GraphicsDevice::Upload(Texture& texture) {
    const Vector2Int size = texture.Size();
    if (texture._uploadedSize != size) {
        texture._uploadedSize = size;
        // The new storage is empty, so all rows count as changed, whatever was marked before.
        texture.Apply();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // ApplyRows takes ranges as they come, so the part outside the picture is cut off here.
    const int32_t first = std::max(texture._changedRows.x, 0), end = std::min(texture._changedRows.y, size.y);
    if (first >= end) return;
    texture._changedRows = {};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                    &texture.Pixels.At(0, first));
    // Reached when rows are uploaded, so a change of Wrap or Mipmaps takes effect with the next
    // applied rows.
    SetSampling(texture, texture.Mipmaps);
    if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

void GraphicsDevice::Bind(uint32_t unit, Texture& texture) {
    // A render texture that nothing has drawn into is clear, and so is a texture without pixels.
    const bool isTarget = texture.IsRenderTexture();
    const bool isBlank = isTarget ? texture._uploadedSize != texture.Size() : texture.Pixels.Data().empty();
    // Ends after one step, because `_black` is a plain texture with a pixel.
    if (isBlank) return Bind(unit, _black);

    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture._texture.Name());
    if (!isTarget) Upload(texture);
}

void GraphicsDevice::Bind(Mesh& mesh) {
    const bool isNew = !mesh._vertexArray.Exists();
    // A mesh that is filled again after its first use is taken to be one that keeps changing.
    const GLenum usage = isNew ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
    // Comes before the buffers, because the binding of the index buffer is stored in the vertex
    // array that is bound.
    glBindVertexArray(mesh._vertexArray.Name());
    if (std::exchange(mesh._indicesChanged, false)) {
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh._indexBuffer.Name());
        Fill<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, mesh.Indices, usage);
    }
    if (std::exchange(mesh._verticesChanged, false)) {
        glBindBuffer(GL_ARRAY_BUFFER, mesh._vertexBuffer.Name());
        Fill<Vertex>(GL_ARRAY_BUFFER, mesh.Vertices, usage);
    }
    // The vertex array remembers the layout and the vertex buffer bound above. Later fills go to
    // the same buffer name, so the pointers stay valid.
    if (!isNew) return;

    PointAt(Attribute::Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    PointAt(Attribute::Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    PointAt(Attribute::Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    PointAt(Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
    PointAt(Attribute::SecondColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, SecondColor));
    PointAt(Attribute::Custom, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Custom));
    // Relies on the attributes being numbered from 0 without gaps, those of instances from ModelX
    // on. A divisor of 1 advances once for each instance, 0 once for each vertex.
    for (GLuint attribute = 0; attribute <= static_cast<GLuint>(Attribute::DamageAmount); ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, attribute >= static_cast<GLuint>(Attribute::ModelX));
    }
}

// OpenGL ES 3.0 cannot start a draw at a given instance, so the pointers move instead: with
// `first` at 3 they begin three instances into the buffer.
void GraphicsDevice::BindInstances(uint32_t first) {
    using Instance = DrawList::Instance;
    const auto pointAt = [first](Attribute attribute, GLint components, size_t offset) {
        PointAt(attribute, components, GL_FLOAT, sizeof(Instance), first * sizeof(Instance) + offset);
    };
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    pointAt(Attribute::ModelX, 4, offsetof(Instance, ModelRows));
    pointAt(Attribute::ModelY, 4, offsetof(Instance, ModelRows) + sizeof(Vector4));
    pointAt(Attribute::ModelZ, 4, offsetof(Instance, ModelRows) + 2 * sizeof(Vector4));
    pointAt(Attribute::InstanceColor, 4, offsetof(Instance, Color));
    pointAt(Attribute::Tint, 4, offsetof(Instance, Tint));
    pointAt(Attribute::Pollution, 1, offsetof(Instance, Pollution));
    pointAt(Attribute::DamageAmount, 1, offsetof(Instance, DamageAmount));
}

void GraphicsDevice::SetParameters(ShaderProgram& program, const Drawable& drawable, const PropertyBlock& globals) {
    const PropertyBlock& defaults = drawable.Material->Shader->Defaults();
    // In order of precedence: the first source that has a value wins. The drawable's blocks may be
    // null.
    const PropertyBlock* const sources[] = {drawable.Blocks[0], drawable.Blocks[1], &drawable.Material->Properties,
                                            &globals, &defaults};
    for (ShaderProgram::Number& number : program.Numbers) {
        std::optional<Vector4> value;
        for (const PropertyBlock* source : sources) {
            if (source && !value) value = source->GetVector(number.Id);
        }
        // A program keeps its values between draws, so a number that no source has is set to zero
        // rather than left from the draw before.
        number.Set(value.value_or(Vector4()));
    }
    for (uint32_t unit = 0; unit < program.Samplers.size(); ++unit) {
        const PropertyId id = program.Samplers[unit];
        // The drawable's own texture comes before all sources, but for the main texture alone.
        Texture* texture = id == MainTextureId ? drawable.Texture : nullptr;
        for (const PropertyBlock* source : sources) {
            if (source && !texture) texture = source->GetTexture(id).Get();
        }
        // A sampler that nothing fills gets white, or black where the shader's default number
        // under the same id is 0.
        Bind(unit, texture ? *texture : defaults.GetFloat(id) == 0.0f ? _black : _white);
    }
}

void GraphicsDevice::Clear(RenderTexture* target, std::optional<Color> color) {
    Target(target);
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    // glClear obeys the depth mask, which the last material drawn may have turned off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GraphicsDevice::Draw(RenderTexture* target, const DrawList& list, const Matrix4& viewProjection,
                          const PropertyBlock& globals) {
    // Returns ahead of Target, so an empty list neither allocates the target nor marks it as
    // unresolved.
    if (list.Calls().empty()) return;
    Target(target);
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Name());
    Fill(GL_ARRAY_BUFFER, list.Instances(), GL_STREAM_DRAW);

    for (const DrawList::Call& call : list.Calls()) {
        const Drawable& drawable = *call.What;
        ShaderProgram* program = drawable.Material->Shader->Compiled(drawable.Material->Defines);
        if (!program) continue;
        // Values are set on the program in use, so this comes before SetParameters.
        program->Use(viewProjection);
        SetParameters(*program, drawable, globals);
        SetState(*drawable.Material, call.Mirrored);
        Bind(*drawable.Mesh);
        // Follows the mesh, because the pointers are stored in the mesh's vertex array. They are
        // set for each call, as meshes can be shared.
        BindInstances(call.FirstInstance);
        // The range counts indices but the driver wants bytes: a range from index 36 starts at
        // byte 144.
        glDrawElementsInstanced(
            drawable.Mesh->Topology == Topology::Lines ? GL_LINES : GL_TRIANGLES, drawable.Range.Count, GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(drawable.Range.First * sizeof(uint32_t)), call.InstanceCount);
    }
    // Keeps later index buffer bindings out of the last mesh's vertex array, and lets Copy draw
    // without any mesh's attributes.
    glBindVertexArray(0);
}

void GraphicsDevice::Copy(Texture& source, RenderTexture* target) {
    // Resolve binds framebuffers of its own, so it has to come before Target.
    if (source.IsRenderTexture()) Resolve(static_cast<RenderTexture&>(source));
    Target(target);
    for (const GLenum capability : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST}) glDisable(capability);
    _copy.Use(Matrix4(1));
    Bind(0, source);
    // The vertices 0, 1 and 2 land at (-1, -1), (-1, 3) and (3, -1), a triangle that covers the
    // whole viewport. The source is stretched to the target's size.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GraphicsDevice::Finish() {
    glFinish();
}

void GraphicsDevice::Read(RenderTexture* source, PixelBuffer& pixels) {
    // glReadPixels can read neither several samples a pixel nor floating-point colors as bytes.
    // Such a source is first copied into `_readable`, which Copy leaves bound for the read below.
    if (source && (source->Precise || source->_samples > 1)) {
        _readable.Resize(source->Size());
        Copy(*source, &_readable);
    } else {
        Target(source);
    }
    // The size of `pixels` decides how much is read, from the bottom left, so the caller sets it
    // beforehand.
    glReadPixels(0, 0, pixels.Size().x, pixels.Size().y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
}

}
