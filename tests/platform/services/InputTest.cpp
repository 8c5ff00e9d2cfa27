/*
 * Plays pointer and key events into Input frame by frame and checks what it reports. beginFrame
 * opens a frame by clearing the pressed and released marks, while the held state and the pointer
 * position carry over. Events must therefore come after beginFrame and queries after the events of
 * the same frame.
 */
#include "platform/services/Input.h"

#include <gtest/gtest.h>

namespace lt {
namespace {

TEST(InputTest, PointerPressHoldAndReleaseAcrossFrames) {
    Input input;
    input.beginFrame();
    input.pointerPressedAt(100, 200);
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_FALSE(input.pointerReleased());
    EXPECT_EQ(input.pointer(), Vec3(100, 200));

    // The press at (100, 200) belonged to the previous frame, so from here on only the hold
    // remains.
    input.beginFrame();
    input.pointerMovedTo(110, 190);
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());
    EXPECT_EQ(input.pointer(), Vec3(110, 190));

    input.beginFrame();
    input.pointerReleasedAt(120, 180);
    EXPECT_FALSE(input.pointerHeld());
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_EQ(input.pointer(), Vec3(120, 180));

    input.beginFrame();
    EXPECT_FALSE(input.pointerReleased());
    EXPECT_EQ(input.pointer(), Vec3(120, 180)) << "the position outlives the frame";
}

TEST(InputTest, TapWithinOneFrameCountsAsPressAndRelease) {
    Input input;
    input.beginFrame();
    input.pointerPressedAt(5, 6);
    // Both marks stay set although the button is already up. Code that looks at pointerHeld alone
    // would miss such a tap.
    input.pointerReleasedAt(5, 6);
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.pointerReleased());
    EXPECT_FALSE(input.pointerHeld());
}

TEST(InputTest, SecondPressWhileHeldIsNotANewPress) {
    Input input;
    input.pointerPressedAt(1, 1);
    input.beginFrame();
    input.pointerPressedAt(2, 2);
    EXPECT_FALSE(input.pointerPressed());
    EXPECT_TRUE(input.pointerHeld());
    input.beginFrame();
    input.pointerReleasedAt(2, 2);
    // The repeated release is harmless. The next beginFrame clears the mark, so the release at (3,
    // 3) is the only event that could set it again, and nothing is held by then.
    input.pointerReleasedAt(2, 2);
    input.beginFrame();
    input.pointerReleasedAt(3, 3);
    EXPECT_FALSE(input.pointerReleased()) << "a release without a press";
}

TEST(InputTest, KeyPressIsForOneFrameAndHoldUntilRelease) {
    Input input;
    input.beginFrame();
    input.keyWentDown(Key::Space);
    EXPECT_TRUE(input.keyPressed(Key::Space));
    EXPECT_TRUE(input.keyHeld(Key::Space));
    EXPECT_FALSE(input.keyPressed(Key::R));

    input.beginFrame();
    input.keyWentDown(Key::Space); // auto-repeat
    EXPECT_FALSE(input.keyPressed(Key::Space));
    EXPECT_TRUE(input.keyHeld(Key::Space));

    input.beginFrame();
    input.keyWentUp(Key::Space);
    EXPECT_FALSE(input.keyHeld(Key::Space));
    EXPECT_TRUE(input.keyReleased(Key::Space));

    input.beginFrame();
    EXPECT_FALSE(input.keyReleased(Key::Space));
}

TEST(InputTest, KeysAreIndependent) {
    const Key keys[] = {Key::A, Key::G, Key::Q, Key::R, Key::S, Key::Z, Key::Space, Key::Escape, Key::F11};
    for (Key held : keys) {
        // A fresh Input for each key keeps earlier presses out of the comparison. The nine keys
        // give 81 pairs, which would expose two keys sharing one state.
        Input input;
        input.keyWentDown(held);
        for (Key other : keys)
            EXPECT_EQ(input.keyHeld(other), other == held);
    }
}

TEST(InputTest, KeyOutsideTheEnumIsIgnored) {
    Input input;
    // Neither value is a real key. The event must be dropped, and asking about such a value must
    // answer false.
    input.keyWentDown(Key::Count);
    input.keyWentDown(static_cast<Key>(200));
    EXPECT_FALSE(input.keyHeld(Key::Count));
    EXPECT_FALSE(input.keyPressed(static_cast<Key>(200)));
}

} // namespace
} // namespace lt

TEST(KeyTest, KeysAreFoundByTheirNames) {
    // Letters and longer names match in either case. Unknown names and the empty one give no key
    // instead of a default.
    const std::vector<std::pair<std::string, std::optional<lt::Key>>> cases{
        {"G", lt::Key::G},         {"g", lt::Key::G},           {"Z", lt::Key::Z},
        {"Space", lt::Key::Space}, {"escape", lt::Key::Escape}, {"F11", lt::Key::F11},
        {"F12", std::nullopt},     {"", std::nullopt},          {"1", std::nullopt}};
    for (const auto& [name, key] : cases)
        EXPECT_EQ(lt::keyNamed(name), key) << name;
}
