#pragma once

#include <vector>

/// A stretch of the final stereo mix, at `AudioClip::SampleRate`.
struct AudioRecording {
    std::vector<float> Left, Right;

    /// From now on the mix is rendered into memory, frame by frame, instead of to a device.
    static void Start();
    /// What was mixed since the start or the last call.
    static AudioRecording Take();
};
