#pragma once

// The pictures that the program embeds (res/helmaro.qrc, drawn by tools/artwork), by name.

#include <QIcon>

namespace helmaro {

// Registers the embedded pictures; call once before the first is used. (They live in a static
// library, whose resource data the linker would otherwise leave out.)
void initResources();

// The application's icon in the sizes a window manager asks for.
QIcon applicationIcon();

namespace pictures {

// The tension pictures by hook kind and direction, as the window and the drawing choose them.
inline constexpr const char* kRoundOpposite = ":/pictures/imgTsp1.png";
inline constexpr const char* kRoundSame = ":/pictures/imgTsp2.png";
inline constexpr const char* kUOpposite = ":/pictures/imgTsp3.png";
inline constexpr const char* kUSame = ":/pictures/imgTsp4.png";
inline constexpr const char* kCompression = ":/pictures/imgCsp.png";
inline constexpr const char* kHookLength = ":/pictures/hook-length.png";

// The same pictures as the windows show them, at the size of their boxes (smoothly scaled by
// tools/artwork exactly as a stretching label would draw them), so that a window holds only
// what it shows.
inline constexpr const char* kRoundOppositeShown = ":/pictures/shown/imgTsp1.png";
inline constexpr const char* kRoundSameShown = ":/pictures/shown/imgTsp2.png";
inline constexpr const char* kUOppositeShown = ":/pictures/shown/imgTsp3.png";
inline constexpr const char* kUSameShown = ":/pictures/shown/imgTsp4.png";
inline constexpr const char* kCompressionShown = ":/pictures/shown/imgCsp.png";
inline constexpr const char* kSplashShown = ":/pictures/shown/splash.png";
inline constexpr const char* kSplash = ":/pictures/splash.png";

inline constexpr const char* kQuitIcon = ":/icons/quit.png";
inline constexpr const char* kQuitIconDisabled = ":/icons/quit-disabled.png";
inline constexpr const char* kUsageIcon = ":/icons/usage.png";
inline constexpr const char* kUsageIconDisabled = ":/icons/usage-disabled.png";
inline constexpr const char* kVersionIcon = ":/icons/version.png";
inline constexpr const char* kVersionIconDisabled = ":/icons/version-disabled.png";

} // namespace pictures

} // namespace helmaro
