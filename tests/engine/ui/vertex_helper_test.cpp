// VertexHelper's triangle stream: reading quads out as six vertices each,
// triangles that name missing vertices, and writing a stream back as the
// same shared-corner quads.

#include "engine/ui/vertex_helper.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

UIVertex At(float x, float y, uint8_t shade = 255) { return {{x, y, 0}, {shade, shade, shade, 255}, {x, y}}; }

TEST(VertexHelperStream, QuadsReadAsSixVerticesInTriangleOrder) {
    VertexHelper vh;
    const UIVertex q[4] = {At(0, 0), At(0, 1), At(1, 1), At(1, 0)};
    vh.AddUIVertexQuad(q);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    const std::vector<UIVertex> want = {q[0], q[1], q[2], q[2], q[3], q[0]};
    EXPECT_EQ(stream, want);
}

TEST(VertexHelperStream, TrianglesNamingMissingVerticesAreLeftOut) {
    VertexHelper vh;
    for (int i = 0; i < 3; ++i) vh.AddVert(At(float(i), 0));
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(0, 1, 7);
    vh.AddTriangle(-1, 1, 2);
    vh.Indices().push_back(0);  // a dangling index, no whole triangle
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 3u);
}

TEST(VertexHelperStream, StreamWritesBackAsTheSameQuads) {
    struct Case {
        const char* name;
        std::vector<UIVertex> stream;
        size_t vertices;
        std::vector<int> indices;
    } cases[] = {
        {"a quad keeps four corners",
         {At(0, 0), At(0, 1), At(1, 1), At(1, 1), At(1, 0), At(0, 0)}, 4, {0, 1, 2, 2, 3, 0}},
        // Same places, different colours: the corners stay apart.
        {"recoloured corners are not merged",
         {At(0, 0), At(0, 1), At(1, 1, 9), At(1, 1), At(1, 0), At(0, 0)}, 5, {0, 1, 2, 3, 4, 0}},
        // Sharing stays inside a pair of triangles, as a quad's do.
        {"equal vertices of the next quad stay its own",
         {At(0, 0), At(0, 1), At(1, 1), At(1, 1), At(1, 0), At(0, 0), At(0, 0), At(0, 1), At(1, 1)}, 7,
         {0, 1, 2, 2, 3, 0, 4, 5, 6}},
        {"a partial triangle at the end is dropped", {At(0, 0), At(0, 1), At(1, 1), At(5, 5)}, 3, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VertexHelper vh;
        vh.AddUIVertexTriangleStream(c.stream);
        EXPECT_EQ(size_t(vh.CurrentVertCount()), c.vertices);
        EXPECT_EQ(vh.Indices(), c.indices);
        // Whatever is shared, the triangles read back are the ones written.
        std::vector<UIVertex> back;
        vh.GetUIVertexStream(back);
        std::vector<UIVertex> whole(c.stream.begin(), c.stream.begin() + long(c.stream.size() / 3 * 3));
        EXPECT_EQ(back, whole);
    }
}

}  // namespace
