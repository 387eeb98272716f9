/*
 * Appends triangles to an indexed mesh and converts it to and from flat vertex streams. Quads and
 * streams both go through AddVert and AddTriangle, so earlier geometry stays and new indices start
 * at the current vertex count. Reading a stream repeats shared vertices; adding one merges them
 * again.
 */
#include "engine/ui/vertex_helper.h"

#include <algorithm>

namespace engine {

void VertexHelper::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = CurrentVertCount();
    for (int i = 0; i < 4; ++i) AddVert(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    const int count = CurrentVertCount();
    for (size_t k = 0; k + 3 <= indices_.size(); k += 3) {
        // A triangle naming a missing vertex is left out whole.
        const int* t = &indices_[k];
        if (t[0] < 0 || t[1] < 0 || t[2] < 0 || t[0] >= count || t[1] >= count || t[2] >= count) continue;
        for (int j = 0; j < 3; ++j) out.push_back(vertices_[static_cast<size_t>(t[j])]);
    }
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    constexpr size_t kPair = 6;
    for (size_t start = 0; start + 3 <= stream.size(); start += kPair) {
        // Rounds the size down to whole triangles: 11 vertices give ends 6 and 9, and the last two
        // are ignored.
        const size_t end = std::min(stream.size() - stream.size() % 3, start + kPair);
        const int first = CurrentVertCount();
        int tri[3];
        int corner = 0;
        for (size_t i = start; i < end; ++i) {
            int index = -1;
            // The search starts at this pair's first vertex, so equal corners of neighbouring
            // quads stay separate.
            for (int k = first; k < CurrentVertCount() && index < 0; ++k)
                if (vertices_[static_cast<size_t>(k)] == stream[i]) index = k;
            if (index < 0) {
                index = CurrentVertCount();
                AddVert(stream[i]);
            }
            tri[corner++] = index;
            if (corner == 3) AddTriangle(tri[0], tri[1], tri[2]), corner = 0;
        }
    }
}

}  // namespace engine
