#pragma once
// VertexHelper: the mesh builder a graphic fills: vertices (position,
// 8-bit colour, texture coordinate) and triangles by vertex index, numbered
// in the order added. Mesh modifiers read and rewrite it afterwards.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct UIVertex {
    Vec3 position;
    Color32 color;
    Vec4 uv0;  // x, y: texture coordinate in [0, 1], v from the bottom
    bool operator==(const UIVertex&) const = default;
};

class VertexHelper {
public:
    void Clear() { vertices_.clear(), indices_.clear(); }
    int CurrentVertCount() const { return static_cast<int>(vertices_.size()); }
    int CurrentIndexCount() const { return static_cast<int>(indices_.size()); }

    void AddVert(Vec3 position, Color32 color, Vec4 uv0) { vertices_.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { vertices_.push_back(v); }
    void AddTriangle(int a, int b, int c);
    // Four vertices as two triangles (0, 1, 2) and (2, 3, 0).
    void AddUIVertexQuad(const UIVertex quad[4]);

    // The mesh as a triangle stream: three vertices per triangle, in
    // triangle order (a quad gives six).
    void GetUIVertexStream(std::vector<UIVertex>& out) const;
    // Appends a triangle stream. Within each pair of triangles an identical
    // vertex is shared rather than repeated, so a stream read from quads
    // comes back as the same quads and draws the same picture.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);

    void PopulateUIVertex(UIVertex& out, int index) const { out = vertices_[static_cast<size_t>(index)]; }
    void SetUIVertex(const UIVertex& v, int index) { vertices_[static_cast<size_t>(index)] = v; }

    std::vector<UIVertex>& Vertices() { return vertices_; }
    const std::vector<UIVertex>& Vertices() const { return vertices_; }
    const std::vector<int>& Indices() const { return indices_; }
    std::vector<int>& Indices() { return indices_; }

private:
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
