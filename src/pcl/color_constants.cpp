/*
 * Defines opaque black and white, both with alpha 255.
 */
#include <rastrelle/pcl_color.h>

tagRGBQUAD FCColor::crBlack = {0, 0, 0, 255};
tagRGBQUAD FCColor::crWhite = {255, 255, 255, 255};
