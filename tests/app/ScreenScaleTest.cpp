// SPDX-License-Identifier: MIT
#include "app/ScreenScale.h"

#include <gtest/gtest.h>

TEST(ScreenScale, PointsAndPixelsFollowTheScreensPixelsPerInch) {
    struct Case {
        int dpi;
        double pointsPerPixel;
        double pixelsPerPoint;
    };
    for (const Case& c : {Case{96, 0.75, 4.0 / 3}, Case{120, 0.6, 5.0 / 3}, Case{144, 0.5, 2.0}}) {
        const ScreenScale scale = screenScaleForDpi(c.dpi);
        EXPECT_DOUBLE_EQ(scale.PointsPerPixel, c.pointsPerPixel) << c.dpi;
        EXPECT_DOUBLE_EQ(scale.PixelsPerPoint, c.pixelsPerPoint) << c.dpi;
    }
}

TEST(ScreenScale, ProductsAreFormedInExtendedPrecisionAndTruncated) {
    const double pixelsPerPoint = screenScaleForDpi(96).PixelsPerPoint;
    EXPECT_EQ(truncScaled(150, pixelsPerPoint), 199); // 199.99999999999998…, not 200
    EXPECT_EQ(truncScaled(72, pixelsPerPoint), 95);
    EXPECT_EQ(truncScaled(3, screenScaleForDpi(144).PixelsPerPoint), 6);
    EXPECT_EQ(truncScaled(-1.5L, 1.0), -1);
}
