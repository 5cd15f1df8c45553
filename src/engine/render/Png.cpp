/*
 * Converts textures to and from PNG data with libpng's simplified interface. Texture rows run from
 * the bottom and PNG rows from the top, so both directions pass a negative stride. Decoding reads
 * the header, checks the size and only then allocates and reads pixels.
 */
#include "engine/render/Png.h"

#include <fstream>

#include <png.h>

#include "engine/core/Log.h"

namespace {

/// A negative stride tells libpng that our rows run from the bottom.
png_int_32 BottomUpStride(const png_image& image) { return -png_int_32(PNG_IMAGE_ROW_STRIDE(image)); }

// Releases what libpng holds for a read that was begun, so failures in Decode leave through here.
std::shared_ptr<Texture2D> Refuse(png_image& image, std::string reason, std::string* error) {
    png_image_free(&image);
    if (error) *error = std::move(reason);
    else Log::Error("Cannot read a PNG image: {}", reason);
    return nullptr;
}

} // namespace

std::vector<uint8_t> Png::Encode(const Texture2D& texture, Channels channels) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(texture.Width()),
                    .height = png_uint_32(texture.Height()),
                    .format = channels == Channels::Rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA};
    // Packed without gaps between rows, as the stride assumes: an RGB image 2 pixels wide has rows
    // of 6 bytes.
    std::vector<uint8_t> samples;
    for (Color32 pixel : texture.Pixels()) {
        samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
        if (channels == Channels::Rgba) samples.push_back(pixel.a);
    }

    // An upper limit for the allocation; the write replaces it with the real size, to which the
    // buffer is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, samples.data(), BottomUpStride(image), nullptr)) {
        Log::Error("Cannot encode a PNG image: {}", image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

std::shared_ptr<Texture2D> Png::Decode(std::span<const uint8_t> bytes, std::string* error) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return Refuse(image, image.message, error);
    // Tested before the allocation, because a few bytes of header can claim a huge picture. At the
    // limit the pixels take 4096 * 4096 * 4 bytes, or 64 MiB.
    if (image.width > MaxSide || image.height > MaxSide)
        return Refuse(image, fmt::format("{} by {} pixels is too large", image.width, image.height), error);

    // Set between the two read calls, this makes libpng convert whatever the file holds to four
    // bytes a pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> pixels(size_t(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), BottomUpStride(image), nullptr))
        return Refuse(image, image.message, error);
    return std::make_shared<Texture2D>(int(image.width), int(image.height), std::move(pixels));
}

bool Png::Save(const Texture2D& image, const std::filesystem::path& path) {
    // Taking the error code keeps the call from throwing; if the folder is missing, opening the
    // file fails and the write reports it.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    const std::vector<uint8_t> bytes = Encode(image);
    std::ofstream file(path, std::ios::binary);
    // Flushing here lets a full disk count as a failure, which the destructor would swallow.
    if (file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size())).flush()) return true;
    Log::Error("Cannot write the image {}", path.string());
    return false;
}
