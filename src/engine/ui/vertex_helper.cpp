#include "engine/ui/vertex_helper.h"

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

}  // namespace engine
