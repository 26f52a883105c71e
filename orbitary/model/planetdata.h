#pragma once
// The planetary data files.

namespace orbitary {

// The file kind named in the data files' header.
inline constexpr char PlanetDataFileID[] = "Orbitary Planetary Data File";

}  // namespace orbitary
