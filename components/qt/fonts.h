#pragma once

// Picks the default user-interface font and free stand-ins for the layouts' Windows fonts.
void installFonts();
