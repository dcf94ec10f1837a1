/*
 * Builds strings by printf-style formatting, which hands back an autoreleased object, and by
 * copying, which hands back one its caller must release.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/ref.h"
#include "toolkit/QelString.h"

namespace {

using engine::AutoreleasePool;

TEST(QelStringTest, StringWithFormatBuildsAnAutoreleasedFileName) {
    QelString* name = QelString::stringWithFormat("char%d_eye_ani_%s_%d.png", 3, "R", 14);

    EXPECT_STREQ(name->fetchstring(), "char3_eye_ani_R_14.png");
    EXPECT_TRUE(AutoreleasePool::shared().contains(name));
}

TEST(QelStringTest, StringWithFormatKeepsALongText) {
    // The 500 characters show that formatting does not cut a text of that length short.
    const std::string words(500, 'w');

    EXPECT_EQ(QelString::stringWithFormat("%s.png", words.c_str())->fetchstring(), words + ".png");
}

TEST(QelStringTest, StringCopiesTheTextAndBelongsToTheCaller) {
    std::string text = "Hint_1.png";
    QelString* hint = QelString::string(text);
    // Overwriting the source shows that the string holds a copy of its own.
    text = "changed";

    EXPECT_STREQ(hint->fetchstring(), "Hint_1.png");
    EXPECT_EQ(hint->referenceCount(), 1u);
    EXPECT_FALSE(AutoreleasePool::shared().contains(hint));
    hint->applystring("Hint_2.png");
    EXPECT_STREQ(hint->fetchstring(), "Hint_2.png");
    hint->release();
}

}  // namespace
