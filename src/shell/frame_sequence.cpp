/*
 * Plays numbered sprites on an image as a timed sequence, in either direction, once or in a loop
 * that lasts as long as the image.
 */
#include "shell/frame_sequence.h"

#include "engine/base/format.h"

namespace {

constexpr float kFadeInSeconds = 0.5f;

}  // namespace

Sequence ViewManager::newSpritePlayer(std::string path, int frames, Node image, Action on_end, bool loops,
                                      double frame_seconds, PlayDirection direction) {
    image.Show().TweenAlpha(1, kFadeInSeconds);
    do {
        for (int i = 1; i <= frames; ++i) {
            // With 4 frames, Backward gives 4, 3, 2, 1.
            image.SetSprite(Format("{0} ({1})", path, direction == PlayDirection::Forward ? i : frames + 1 - i));
            co_await Seconds(frame_seconds);
        }
    } while (loops && frames > 0 && image);

    if (on_end)
        on_end();
    else
        image.Hide();
}
