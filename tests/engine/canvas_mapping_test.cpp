#include <engine/canvas_mapping.h>
#include <engine/scene_controller.h>
#include <gtest/gtest.h>

namespace {

struct FitCase {
    engine::Size window;
    float scale;
    engine::Rect canvas;  // pixels, origin top-left
    engine::Vec2 pixel;   // a pointer position on the window
    engine::Vec2 point;   // the canvas point under it
    bool onCanvas;        // the point lies on the canvas, not in a band beside it
};

// Phones, tablets and desktop windows of other shapes all show the whole canvas, centred.
const FitCase kFits[] = {
    {{768, 1024}, 1.0f, {0, 0, 768, 1024}, {0, 1024}, {0, 0}, true},
    {{1080, 1920}, 1.40625f, {0, 240, 1080, 1440}, {540, 960}, {384, 512}, true},
    {{1080, 1920}, 1.40625f, {0, 240, 1080, 1440}, {1080, 240}, {768, 1024}, true},
    {{1080, 1920}, 1.40625f, {0, 240, 1080, 1440}, {540, 100}, {384, 1123.5556f}, false},
    {{1920, 1080}, 1.0546875f, {555, 0, 810, 1080}, {555 + 81, 1080 - 105.46875f}, {76.8f, 100}, true},
    {{1920, 1080}, 1.0546875f, {555, 0, 810, 1080}, {200, 540}, {-336.5926f, 512}, false},
    {{576, 768}, 0.75f, {0, 0, 576, 768}, {288.75f, 0.75f}, {385, 1023}, true},
};

TEST(CanvasMapping, ShowAllFitMapsPointerPixelsToCanvasPoints) {
    for (const FitCase& c : kFits) {
        SCOPED_TRACE(testing::Message() << c.window.width << "x" << c.window.height << " at " << c.pixel.x << ","
                                        << c.pixel.y);
        engine::CanvasMapping mapping;
        mapping.viewport = engine::showAllFit(c.window, {768, 1024});
        EXPECT_FLOAT_EQ(mapping.viewport.scale, c.scale);
        EXPECT_FLOAT_EQ(mapping.viewport.canvas.x, c.canvas.x);
        EXPECT_FLOAT_EQ(mapping.viewport.canvas.y, c.canvas.y);
        EXPECT_FLOAT_EQ(mapping.viewport.canvas.width, c.canvas.width);
        EXPECT_FLOAT_EQ(mapping.viewport.canvas.height, c.canvas.height);

        const engine::Vec2 point = mapping.toCanvas(c.pixel);
        EXPECT_NEAR(point.x, c.point.x, 1e-3);
        EXPECT_NEAR(point.y, c.point.y, 1e-3);
        EXPECT_EQ((engine::Rect{0, 0, 768, 1024}.contains(point)), c.onCanvas);
        const engine::Vec2 back = mapping.toPixels(point);
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
}

}  // namespace
