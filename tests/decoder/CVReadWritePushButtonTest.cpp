// The read and write buttons' binding: the range they stand for, their help
// tag and whether they can be pressed.
#include "decoder/CVReadWritePushButton.h"

#include <gtest/gtest.h>

TEST(CVReadWritePushButtonTest, KindsAndUnboundStart)
{
    // Rangfolge tells the kinds apart: 0 for read and 1 for write.
    const CVReadPushButton read;
    const CVWritePushButton write;
    EXPECT_EQ(read.Rangfolge, 0);
    EXPECT_EQ(write.Rangfolge, 1);
    // A button that has never been bound starts with a range of zero.
    EXPECT_EQ(read.CVnr, 0);
    EXPECT_EQ(read.CVStartIndex, 0);
    EXPECT_EQ(read.CVByteCount, 0);
}

TEST(CVReadWritePushButtonTest, BindingSetsRangeHelpTagAndEnabling)
{
    struct Row
    {
        qint64 cv, index, count;
        bool enabled;
        qint64 wantCv, wantIndex, wantCount;
        const char *tag;
    };
    // A count above 1 shows the last index as start + count - 1, e.g. 3 + 4 - 1 = 6. A count of 0,
    // 1 or below shows the start alone but is still stored as given. Binding as disabled stores CV
    // -1 with index and count 0, and clears the tag.
    const Row rows[] = {
        {5, 0, 1, true, 5, 0, 1, "CV 5, Idx 0"},
        {5, 0, 0, true, 5, 0, 0, "CV 5, Idx 0"},
        {5, 2, 2, true, 5, 2, 2, "CV 5, Idx 2 - 3"},
        {78, 3, 4, true, 78, 3, 4, "CV 78, Idx 3 - 6"},
        {78, 3, -2, true, 78, 3, -2, "CV 78, Idx 3"},
        {5, 2, 2, false, -1, 0, 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.tag);
        CVWritePushButton button;
        // Starting from the opposite enabling and an old tag shows that this binding overwrites
        // both.
        button.setEnabled(!row.enabled);
        button.setToolTip(QStringLiteral("old"));
        button.SetToM4CV(row.cv, row.index, row.count, row.enabled);
        EXPECT_EQ(button.CVnr, row.wantCv);
        EXPECT_EQ(button.CVStartIndex, row.wantIndex);
        EXPECT_EQ(button.CVByteCount, row.wantCount);
        EXPECT_EQ(button.toolTip(), QString::fromLatin1(row.tag));
        EXPECT_EQ(button.isEnabled(), row.enabled);
        EXPECT_EQ(button.Rangfolge, 1);
    }
}

// The layout's binding gives the numbers only: no help tag, no enabling.
TEST(CVReadWritePushButtonTest, LayoutBindingLeavesTagAndEnabling)
{
    CVReadPushButton button;
    button.setEnabled(false);
    // The three-argument binding changes only the numbers.
    button.SetToM4CV(40, 1, 4);
    EXPECT_EQ(button.CVnr, 40);
    EXPECT_EQ(button.CVStartIndex, 1);
    EXPECT_EQ(button.CVByteCount, 4);
    EXPECT_TRUE(button.toolTip().isEmpty());
    EXPECT_FALSE(button.isEnabled());
}
