// SPDX-License-Identifier: MIT
#include "output/PixelMemory.h"

#include "output/WorkInFlight.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <vector>

namespace {

TEST(PixelMemory, ABitmapGivenBackServesTheNextOfItsSize) {
    const uchar* first = nullptr;
    {
        QImage image = pooledImage(1200, 800, QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.bytesPerLine(), 1200 * 4);
        image.fill(Qt::red);
        first = image.constBits();
    }
    QImage again = pooledImage(1100, 800, QImage::Format_RGB32);
    EXPECT_EQ(again.constBits(), first);
    // It is a bitmap of its own: drawn on, its pixels are what was drawn.
    again.fill(Qt::white);
    QPainter(&again).fillRect(0, 0, 10, 10, Qt::blue);
    EXPECT_EQ(again.pixel(5, 5), qRgb(0, 0, 255));
    EXPECT_EQ(again.pixel(20, 20), qRgb(255, 255, 255));
}

// Many bitmaps at once, then none: what stays kept is within half the
// budget, however much was in use.
TEST(PixelMemory, WhatIsKeptStaysWithinTheBudget) {
    {
        std::vector<QImage> images;
        for (int i = 0; i < 40; ++i)
            images.push_back(pooledImage(2000 + 10 * i, 1000, QImage::Format_RGB32));
        for (const QImage& image : images)
            ASSERT_FALSE(image.isNull());
    }
    EXPECT_GT(keptPixelMemory(), 0);
    EXPECT_LE(keptPixelMemory(), WorkingMemoryBudget / 2);
}

} // namespace
