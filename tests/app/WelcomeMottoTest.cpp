// SPDX-License-Identifier: MIT
#include "app/WelcomeMotto.h"

#include "app/ScreenScale.h"

#include <gtest/gtest.h>

// Checks the motto's font size and place against worked values, with x staying 0. In the 144 dpi
// row the size drops from 227 to 146, and y follows it down the window: (1056 - 146 - 200) / 2 -
// 30 = 325.
TEST(WelcomeMotto, SizeAndPlaceFollowTheWindow) {
    struct Case {
        int width;
        int height;
        int dpi;
        int size;
        int y;
    };
    const Case cases[] = {
        {1936, 1056, 96, 227, 284}, // Trunc(242) - 15; Trunc(314.5) - 30
        {994, 572, 96, 109, 101},   // Trunc(124.25) - 15; Trunc(131.5) - 30
        {1936, 1056, 144, 146, 325},
        {400, 100, 96, 35, -97}, // Trunc(-67.5) - 30: toward zero
    };
    for (const Case& c : cases) {
        const WelcomeMottoLayout layout =
            welcomeMottoLayout(c.width, c.height, screenScaleForDpi(c.dpi).PointsPerPixel);
        EXPECT_EQ(layout.sizePoints, c.size) << c.width << 'x' << c.height << '@' << c.dpi;
        EXPECT_EQ(layout.x, 0);
        EXPECT_EQ(layout.y, c.y) << c.width << 'x' << c.height << '@' << c.dpi;
    }
}
