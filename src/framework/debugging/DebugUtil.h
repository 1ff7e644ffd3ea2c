/*
 * Offers the same wire shapes in two families: timed lines, which take a duration and a thickness,
 * and gizmos, which take neither. Within a family, overloads let the caller leave out the colour
 * or the orientation. Everything declared here is static except LogSystemInfo, so drawing works
 * without an instance. Numbers and bools convert into each other silently and the order of the
 * optional arguments differs between shapes, so a misplaced argument still compiles; check the
 * signature before passing arguments by position.
 */
#pragma once

#include "framework/singleton/Singleton.h"

namespace Corvantis::Debugging {

/// Diagnostic drawing, which needs no instance, and the system log. Angles are degrees, durations seconds of game time
/// and thicknesses pixels. What is given no colour is white.
class DebugUtil : public Singleton::PersistentSingleton<DebugUtil> {
public:
    static constexpr float ArrowMinLengthThreshold = 0.1f;  ///< A shorter arrow has no head.
    // Default for the timed shapes that take divisions. The overloads without that parameter give
    // the caller no way to change it.
    static constexpr int32_t CircleDivisions = 15;
    // Six times CircleDivisions, 90 against 15. The round gizmos are drawn with it, and only the
    // coloured circle overloads let a caller choose another number.
    static constexpr int32_t GizmoSegments = 90;

    static void Describe(TypeBuilder<DebugUtil>& type);

    /// Two lines on the device, its graphics and its features.
    void LogSystemInfo();

    /// The described operations, one a line; with `includeInfo`, also what each takes.
    static std::string MethodsOfObject(const Object& obj, bool includeInfo = false);
    static std::string MethodsOfType(const TypeInfo& type, bool includeInfo = false);

    /// Whether timed lines show in the game.
    static bool Drawing();

    // Timed lines go to DiagnosticLines, and to the scene's DebugLineRenderer if it has one.

    static void DrawLine(Vector3 start, Vector3 end, Color color, float duration = 0, bool depthTest = true,
                         float thickness = 1);
    // The first number after the end point is the duration: DrawLine(a, b, 2) asks for two
    // seconds, not for two pixels.
    static void DrawLine(Vector3 start, Vector3 end, float duration = 0, bool depthTest = true, float thickness = 1);
    // Takes a direction where DrawLine takes an end point. Both are Vector3, so the compiler does
    // not notice when one is given for the other.
    static void DrawRay(Vector3 pos, Vector3 direction, Color color, float duration = 0, bool depthTest = true,
                        float thickness = 1);
    static void DrawRay(Vector3 pos, Vector3 direction, float duration = 0, bool depthTest = true, float thickness = 1);

    // Has no depthTest, unlike DrawLine and DrawRay. In DrawArrow(p, d, c, 2, false) the false
    // lands on the thickness and makes it 0. Shaft and head can be left out separately with the
    // last two flags.
    static void DrawArrow(Vector3 pos, Vector3 direction, Color color, float duration = 0, float thickness = 1,
                          float arrowHeadLength = 0.25f, float arrowHeadAngle = 30, bool drawBody = true,
                          bool drawHead = true);
    // Has no duration either, so the first number is the thickness: DrawArrow(p, d, 2) is two
    // pixels thick, while DrawRay(p, d, 2) lasts two seconds. Pass a colour to be able to set a
    // duration.
    static void DrawArrow(Vector3 pos, Vector3 direction, float thickness = 1, float arrowHeadLength = 0.25f,
                          float arrowHeadAngle = 30, bool drawBody = true, bool drawHead = true);
    static void DrawArrow(const Ray& ray, Color color, float duration = 0, float thickness = 1,
                          float arrowHeadLength = 0.25f, float arrowHeadAngle = 30, bool drawBody = true,
                          bool drawHead = true);
    // As with the other arrows without a colour, the number after the ray is the thickness.
    static void DrawArrow(const Ray& ray, float thickness = 1, float arrowHeadLength = 0.25f, float arrowHeadAngle = 30,
                          bool drawBody = true, bool drawHead = true);
    // The second point is where the arrow ends, not a direction as in DrawArrow.
    static void DrawArrowLine(Vector3 from, Vector3 to, Color color, float duration = 0, float thickness = 1,
                              float arrowHeadLength = 0.25f, float arrowHeadAngle = 30, bool drawBody = true,
                              bool drawHead = true);
    static void DrawArrowLine(Vector3 from, Vector3 to, float thickness = 1, float arrowHeadLength = 0.25f,
                              float arrowHeadAngle = 30, bool drawBody = true, bool drawHead = true);
    // The heads alone have no overload without a colour.
    static void DrawArrowHead(Vector3 pos, Vector3 direction, Color color, float duration = 0, float thickness = 1,
                              float arrowHeadLength = 0.25f, float arrowHeadAngle = 30);
    static void DrawArrowHeadLine(Vector3 from, Vector3 to, Color color, float duration = 0, float thickness = 1,
                                  float arrowHeadLength = 0.25f, float arrowHeadAngle = 30);
    // Follows the order of DrawRay, with depthTest between duration and thickness, and not that of
    // DrawArrow. The head's length and angle cannot be chosen.
    static void DrawArrow3d(Vector3 position, Vector3 direction, Color color, float duration = 0, bool depthTest = true,
                            float thickness = 1);
    static void DrawArrow3d(Vector3 position, Vector3 direction, float duration = 0, bool depthTest = true,
                            float thickness = 1);

    // Scale comes before duration: DrawPoint(p, c, 2) changes the size and leaves the duration at
    // 0.
    static void DrawPoint(Vector3 position, Color color, float scale = 1, float duration = 0, bool depthTest = true,
                          float thickness = 1);
    static void DrawPoint(Vector3 position, float scale = 1, float duration = 0, bool depthTest = true,
                          float thickness = 1);
    static void DrawBounds(const Bounds& bounds, Color color, float duration = 0, bool depthTest = true,
                           float thickness = 1);
    static void DrawBounds(const Bounds& bounds, float duration = 0, bool depthTest = true, float thickness = 1);
    // The centre follows the colour and precedes the duration, so setting a duration means giving
    // a centre too; {} keeps the default.
    static void DrawLocalCube(const SceneObject& transform, Vector3 size, Color color, Vector3 center = {},
                              float duration = 0, bool depthTest = true, float thickness = 1);
    static void DrawLocalCube(const SceneObject& transform, Vector3 size, Vector3 center = {}, float duration = 0,
                              bool depthTest = true, float thickness = 1);
    // For a space that belongs to no scene object, or one that has been computed.
    static void DrawLocalCube(const Matrix4& space, Vector3 size, Color color, Vector3 center = {}, float duration = 0,
                              bool depthTest = true, float thickness = 1);
    static void DrawLocalCube(const Matrix4& space, Vector3 size, Vector3 center = {}, float duration = 0,
                              bool depthTest = true, float thickness = 1);

    // Divisions come before thickness. A 3 straight after depthTest gives a circle of three
    // divisions, not one three pixels thick; to set the thickness, pass CircleDivisions first.
    static void DrawCircle(Vector3 position, Vector3 up, Color color, float radius = 1, float duration = 0,
                           bool depthTest = true, int32_t divisions = CircleDivisions, float thickness = 1);
    static void DrawCircle(Vector3 position, Color color, float radius = 1, float duration = 0, bool depthTest = true,
                           int32_t divisions = CircleDivisions, float thickness = 1);
    static void DrawCircle(Vector3 position, Vector3 up, float radius = 1, float duration = 0, bool depthTest = true,
                           int32_t divisions = CircleDivisions, float thickness = 1);
    static void DrawCircle(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true,
                           int32_t divisions = CircleDivisions, float thickness = 1);
    // Takes no divisions, so here the number after depthTest is the thickness, the reverse of
    // DrawCircle.
    static void DrawWireSphere(Vector3 position, Color color, float radius = 1, float duration = 0,
                               bool depthTest = true, float thickness = 1);
    static void DrawWireSphere(Vector3 position, float radius = 1, float duration = 0, bool depthTest = true,
                               float thickness = 1);

    // With a colour, the number after depthTest is the number of divisions, as in DrawCircle.
    static void DrawCylinder(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0,
                             bool depthTest = true, int32_t divisions = CircleDivisions, float thickness = 1);
    // Without a colour there are no divisions, and the same place holds the thickness. Adding a
    // colour to an existing call therefore changes what its last number means.
    static void DrawCylinder(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true,
                             float thickness = 1);
    // Both capsule overloads keep the argument order of their cylinder counterparts, including
    // that difference.
    static void DrawCapsule(Vector3 start, Vector3 end, Color color, float radius = 1, float duration = 0,
                            bool depthTest = true, int32_t divisions = CircleDivisions, float thickness = 1);
    static void DrawCapsule(Vector3 start, Vector3 end, float radius = 1, float duration = 0, bool depthTest = true,
                            float thickness = 1);
    // The number after the colour is an angle in degrees, not a radius: 2 makes a very narrow
    // cone.
    static void DrawCone(Vector3 position, Vector3 direction, Color color, float angle = 45, float duration = 0,
                         bool depthTest = true, int32_t divisions = CircleDivisions, float thickness = 1);
    static void DrawCone(Vector3 position, Vector3 direction, float angle = 45, float duration = 0,
                         bool depthTest = true, float thickness = 1);
    // Leaving out the direction also gives up the divisions, even though a colour is passed.
    static void DrawCone(Vector3 position, Color color, float angle = 45, float duration = 0, bool depthTest = true,
                         float thickness = 1);
    static void DrawCone(Vector3 position, float angle = 45, float duration = 0, bool depthTest = true,
                         float thickness = 1);

    // Labels in the world are accepted, and never drawn.

    static void DrawText(Vector3, std::string_view, std::optional<Color> = {}, float = 0, std::string_view = {}) {}
    // A template that takes arguments of whatever number and type. Nothing is formatted, so a
    // mismatch with the format string goes unnoticed, yet the caller still evaluates the
    // arguments.
    static void DrawTextFormat(Vector3, Color, std::string_view, const auto&...) {}
    // Chosen when a float follows the colour, since a float does not convert to the string_view of
    // the other overload.
    static void DrawTextFormat(Vector3, Color, float, std::string_view, const auto&...) {}

    // Gizmos, for OnDrawGizmos, go to DiagnosticLines only.

    /// In the current gizmo colour. The other two set that colour, and leave it set.
    static void DrawGizmoArrow(Vector3 pos, Vector3 direction, float arrowHeadLength = 0.25f,
                               float arrowHeadAngle = 30);
    static void DrawGizmoArrow(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength = 0.25f,
                               float arrowHeadAngle = 30);
    static void DrawGizmoArrowLine(Vector3 from, Vector3 to, Color color, float arrowHeadLength = 0.25f,
                                   float arrowHeadAngle = 30);

    static void DrawLineGizmo(Vector3 from, Vector3 to, Color color);
    static void DrawArrowGizmo3d(Vector3 position, Vector3 direction, Color color = Color::White);
    static void DrawPointGizmo(Vector3 position, Color color, float scale = 1);
    static void DrawPointGizmo(Vector3 position, float scale = 1);
    // The colour is last here, so a default argument does the work of a second overload.
    static void DrawBoundsGizmo(const Bounds& bounds, Color color = Color::White);
    static void DrawLocalCubeGizmo(const SceneObject& transform, Vector3 size, Color color, Vector3 center = {});
    static void DrawLocalCubeGizmo(const SceneObject& transform, Vector3 size, Vector3 center = {});
    static void DrawLocalCubeGizmo(const Matrix4& space, Vector3 size, Color color, Vector3 center = {});
    static void DrawLocalCubeGizmo(const Matrix4& space, Vector3 size, Vector3 center = {});

    // The gizmo circles take segments last, with no thickness after them.
    static void DrawCircleGizmo(Vector3 position, Vector3 up, Color color, float radius = 1,
                                int32_t segments = GizmoSegments);
    static void DrawCircleGizmo(Vector3 position, Color color, float radius = 1, int32_t segments = GizmoSegments);
    static void DrawCircleGizmo(Vector3 position, Vector3 up, float radius = 1);
    static void DrawCircleGizmo(Vector3 position, float radius = 1);
    // Unlike DrawWireSphere, needs both a colour and a radius.
    static void DrawSphereGizmo(Vector3 position, Color color, float radius);
    static void DrawCylinderGizmo(Vector3 start, Vector3 end, Color color, float radius = 1);
    static void DrawCylinderGizmo(Vector3 start, Vector3 end, float radius = 1);
    static void DrawCapsuleGizmo(Vector3 start, Vector3 end, Color color, float radius = 1);
    static void DrawCapsuleGizmo(Vector3 start, Vector3 end, float radius = 1);
    static void DrawConeGizmo(Vector3 position, Vector3 direction, Color color, float angle = 45);
    static void DrawConeGizmo(Vector3 position, Vector3 direction, float angle = 45);
    static void DrawConeGizmo(Vector3 position, Color color, float angle = 45);
    static void DrawConeGizmo(Vector3 position, float angle = 45);
};

/// Labels in the world are accepted, and never drawn.
class DebugTextRenderer {
public:
    // Has the signatures of DebugUtil's static versions, but as members: a caller needs an object,
    // which holds no state.
    void DrawText(Vector3, std::string_view, std::optional<Color> = {}, float = 0, std::string_view = {}) {}
    void DrawTextFormat(Vector3, Color, std::string_view, const auto&...) {}
    void DrawTextFormat(Vector3, Color, float, std::string_view, const auto&...) {}
};

}
