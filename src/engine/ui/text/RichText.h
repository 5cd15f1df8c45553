#pragma once

#include "engine/ui/text/TextLayout.h"

/// The characters of a text with their styles, not yet placed. What is no known tag stays as text; a tag that is never
/// closed holds to the end, and one that closes nothing is dropped.
std::vector<PlacedGlyph> ParseRichText(std::string_view text, const TextStyle& style);
