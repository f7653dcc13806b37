#pragma once

// The icons a desktop shows for Helmaro: the application's (a coil spring on a steel-blue
// tile) and one for each kind of spring data file (a sheet of paper with a spring on it: a
// tension spring with its round hooks and an orange band, or a compression spring with flat
// ends and a teal band). Small sizes get fewer, thicker coils so that the spring still reads
// at 16 pixels.

#include "VectorIcon.h"

namespace artwork {

enum class IconDetail
{
    Small, // 16 to 24 pixels
    Large,
};

VectorIcon applicationIcon(IconDetail detail);
VectorIcon tensionFileIcon(IconDetail detail);
VectorIcon compressionFileIcon(IconDetail detail);

} // namespace artwork
