/*
 * Gives a Texture its GL counterpart when it is first used and keeps that state in the texture's
 * own `_gpu`. The public methods go through Prepare, which creates the state or returns it;
 * sampling then uploads an image whose version has changed. A target with several samples is drawn
 * into renderbuffers instead of its texture. BindForDrawing marks such a target as unresolved, and
 * the next sampling or reading first blits its samples into the texture.
 */
#include "engine/render/gl/GpuTextures.h"

#include "engine/render/gl/GlName.h"

struct GpuTexture {
    GlName Image;
    bool IsImage = false; ///< As opposed to a target.
    // The image version last uploaded; BindForSampling uploads again when the image's own differs.
    uint32_t Version = 0;
    bool Mipmapped = false;

    // Depth may be filled later than the rest, when CopyDepth needs it in a target made without
    // one.
    GlName Framebuffer, Depth;
    GlName SampledFramebuffer, SampledColor; ///< Drawn to instead of `Framebuffer` when there are several samples.
    // Set by BindForDrawing and cleared by Resolve, so samples are blitted once per round of
    // drawing, not at each sampling.
    bool Unresolved = false;

    GLuint DrawFramebuffer() const { return SampledFramebuffer ? SampledFramebuffer : Framebuffer; }
};

namespace {

using Kind = GlName::Kind;

/// Keeps preparation from disturbing the target that is being drawn to.
class FramebufferScope {
public:
    FramebufferScope() : _scissored(glIsEnabled(GL_SCISSOR_TEST)) {
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &_bound);
        // A scissor would clip the blits made inside the scope to its rectangle.
        glDisable(GL_SCISSOR_TEST);
    }
    ~FramebufferScope() {
        // This sets both the reading and the drawing binding to the former drawing target.
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(_bound));
        if (_scissored) glEnable(GL_SCISSOR_TEST);
    }

private:
    GLint _bound = 0;
    bool _scissored;
};

void CopyBetween(GLuint from, GLuint to, const Texture& size, GLbitfield what) {
    const FramebufferScope scope;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Both rectangles are equal, as a multisampled source demands, and depth can only be blitted
    // with GL_NEAREST.
    glBlitFramebuffer(0, 0, size.Width(), size.Height(), 0, 0, size.Width(), size.Height(), what, GL_NEAREST);
}

void Resolve(GpuTexture& gpu, const Texture& texture) {
    if (std::exchange(gpu.Unresolved, false))
        CopyBetween(gpu.SampledFramebuffer, gpu.Framebuffer, texture, GL_COLOR_BUFFER_BIT);
}

// Attaches to whatever framebuffer is bound, so the caller binds the right one first.
GlName AttachRenderbuffer(const RenderTexture& target, GLenum format, GLenum attachment) {
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    GlName buffer(Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Asking for 8 samples where the driver allows 4 gives 4; asking for 1 gives 0, a plain
    // buffer.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER,
                                     target.Samples() > 1 ? Math::Min(target.Samples(), mostSamples) : 0, format,
                                     target.Width(), target.Height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void AttachDepth(GpuTexture& gpu, const RenderTexture& target) {
    const FramebufferScope scope;
    // Depth has to sit beside the colour that is drawn to, with the same number of samples, or the
    // framebuffer would be incomplete.
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.DrawFramebuffer());
    gpu.Depth = AttachRenderbuffer(target, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

// Relies on Prepare having bound the image, and leaves the new framebuffer bound; CreateTarget's
// scope puts the old one back.
void AttachImage(GpuTexture& gpu, const RenderTexture& target, GLenum format, GLenum attachment) {
    glTexStorage2D(GL_TEXTURE_2D, 1, format, target.Width(), target.Height());
    gpu.Framebuffer = GlName(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, gpu.Image, 0);
}

void CreateTarget(GpuTexture& gpu, const RenderTexture& target) {
    const FramebufferScope scope;
    // A shadow map's image is its depth attachment. Returning here keeps its 16 depth bits from
    // adding a renderbuffer that would take the image's place.
    if (dynamic_cast<const ShadowMap*>(&target)) {
        AttachImage(gpu, target, GL_DEPTH_COMPONENT16, GL_DEPTH_ATTACHMENT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        return;
    }
    AttachImage(gpu, target, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (target.Samples() > 1) {
        // From here on DrawFramebuffer returns this one, which is why depth is attached last.
        gpu.SampledFramebuffer = GlName(Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, gpu.SampledFramebuffer);
        gpu.SampledColor = AttachRenderbuffer(target, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    }
    if (target.DepthBits() > 0) AttachDepth(gpu, target);
}

// Works on the bound texture. Recording the version at the end stops further uploads until the
// image changes again.
void Upload(GpuTexture& gpu, const Texture2D& source) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source.Width(), source.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source.Pixels().data());
    if (source.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    gpu.Mipmapped = source.Mipmaps;
    gpu.Version = source.Version();
}

void SetSampling(const Texture& texture, bool mipmapped) {
    const GLint filter = texture.Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    const GLint wrap = texture.Wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // Set at each sampling, since filter and wrap may change without a new version. A mipmapped
    // image is minified linearly even with a Point filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

} // namespace

GpuTexture& GpuTextures::Prepare(const Texture& texture) {
    // A copy of a texture starts out sharing its original's.
    if (texture._gpu.use_count() == 1 && texture._gpu->Image) return *texture._gpu;

    // Reached when there is no state yet or a copy shares it. Of two sharers, the first to get
    // here takes new state and leaves the other as sole owner of the old.
    texture._gpu = std::make_shared<GpuTexture>();
    GpuTexture& gpu = *texture._gpu;
    gpu.Image = GlName(Kind::Texture);
    gpu.IsImage = dynamic_cast<const Texture2D*>(&texture) != nullptr;
    // Binds to whichever unit is active, and only on creation; callers cannot count on Prepare to
    // bind a texture that already exists.
    glBindTexture(GL_TEXTURE_2D, gpu.Image);
    if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) CreateTarget(gpu, *target);
    return gpu;
}

void GpuTextures::BindForSampling(const Texture& texture, int unit) {
    // The unit comes first because Prepare may bind, and the upload and sampling settings below
    // act on the active unit.
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    GpuTexture& gpu = Prepare(texture);
    glBindTexture(GL_TEXTURE_2D, gpu.Image);
    if (gpu.IsImage) {
        const auto& image = static_cast<const Texture2D&>(texture);
        if (gpu.Version != image.Version()) Upload(gpu, image);
    }
    // Shaders read the image, which receives a multisampled target's colours only through this
    // blit.
    Resolve(gpu, texture);
    SetSampling(texture, gpu.Mipmapped);
}

void GpuTextures::BindForDrawing(const RenderTexture& target) {
    GpuTexture& gpu = Prepare(target);
    glBindFramebuffer(GL_FRAMEBUFFER, gpu.DrawFramebuffer());
    gpu.Unresolved = gpu.SampledFramebuffer != 0;
}

std::vector<Color32> GpuTextures::Read(const RenderTexture& source) {
    GpuTexture& gpu = Prepare(source);
    // glReadPixels cannot read a multisampled framebuffer, so the pixels are taken from the
    // resolved one.
    Resolve(gpu, source);
    std::vector<Color32> pixels(size_t(source.Width() * source.Height()));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, gpu.Framebuffer);
    glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void GpuTextures::CopyColor(const RenderTexture& source, const RenderTexture* target) {
    const GLuint to = target ? GLuint(Prepare(*target).Framebuffer) : 0;
    // Reads straight from the framebuffer that was drawn to, so the newest samples arrive without
    // a Resolve; the blit itself merges them.
    CopyBetween(Prepare(source).DrawFramebuffer(), to, source, GL_COLOR_BUFFER_BIT);
}

void GpuTextures::CopyDepth(const RenderTexture& source, const RenderTexture& target) {
    GpuTexture& to = Prepare(target);
    if (!to.Depth) AttachDepth(to, target);
    // Resolve carries colour alone, so depth is fetched from where it was drawn.
    CopyBetween(Prepare(source).DrawFramebuffer(), to.DrawFramebuffer(), source, GL_DEPTH_BUFFER_BIT);
}
