/*
 * Formats a zone's name and picture count for log lines.
 */
#include "progress/LevelInfo.h"

std::string LevelInfo::ToString() const {
    if (!imageSprites) return levelName + "(0)";
    return levelName + " (" + std::to_string(imageSprites->size()) + ")";
}
