/*
 * Draws one quad over the graphic's rectangle, showing the UvRect part of Texture.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/drawing/QuadBatch.h"

DEFINE_TYPE(RawImage) { FIELDS(Texture, UvRect); }

void RawImage::Draw(QuadBatch& batch) {
    batch.UseTexture(Texture);
    batch.AddQuad(GetRect().LocalRect(), UvRect);
}
