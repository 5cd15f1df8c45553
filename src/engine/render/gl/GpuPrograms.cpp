/*
 * Chooses, builds and feeds the GL program for a shader pass. Use works out a variant from the
 * lighting and the shader's switches, then looks it up in a cache kept on the shader. A program
 * that is not there yet is compiled from the prelude, common code and stage body, and its active
 * uniforms are listed once. Each use then walks that list and sets every uniform from the
 * properties, so what a shader declares decides what is looked up.
 */
#include "engine/render/gl/GpuPrograms.h"

#include <tuple>

#include "engine/core/Log.h"
#include "engine/render/EmbeddedShaders.h"
#include "engine/render/gl/GlName.h"
#include "engine/render/gl/GpuTextures.h"

namespace {

constexpr std::string_view TexelSizeSuffix = "_TexelSize";
constexpr size_t MessageLength = 2048;

// One active uniform, with the property that feeds it.
struct Uniform {
    GLint Location;
    GLenum Type;
    PropertyId Property;
    bool IsTexelSize; ///< Then the property is the texture.
};

struct Program {
    GlName Name;
    bool Linked = false;
    std::vector<Uniform> Uniforms;
};

// Switch number i takes the bit FirstSwitchBit << i, so the first three use 4, 8 and 16.
enum VariantBit : unsigned { ShadowsBit = 1, LocalLightsBit = 2, FirstSwitchBit = 4 };

// Lighting counts only for lit shaders; otherwise an unlit one would be compiled again for each
// lighting state with the same result.
unsigned VariantOf(const Shader& shader, const PropertySources& properties, LightingFeatures lighting) {
    unsigned variant = 0;
    if (shader.Lit && lighting.Shadows) variant |= ShadowsBit;
    if (shader.Lit && lighting.LocalLights) variant |= LocalLightsBit;
    for (size_t i = 0; i < shader.Switches.size(); ++i) {
        const PropertyBlock::Entry& entry = properties.Find(shader.Switches[i].Property);
        // A switch is on when its property holds a texture or a nonzero x.
        if (entry.Texture || entry.Value.x != 0.f) variant |= FirstSwitchBit << i;
    }
    return variant;
}

// Reads back the bits that VariantOf set, so both must number the switches alike.
std::string DefinesOf(const Shader& shader, unsigned variant) {
    std::string defines;
    if (variant & ShadowsBit) defines += "#define SHADOWS\n";
    if (variant & LocalLightsBit) defines += "#define LOCAL_LIGHTS\n";
    for (size_t i = 0; i < shader.Switches.size(); ++i)
        if (variant & FirstSwitchBit << i) defines += fmt::format("#define {}\n", shader.Switches[i].Macro);
    return defines;
}

void AttachStage(GLuint program, GLenum stage, const Shader& shader, const std::string& defines,
                 const std::string& body) {
    // GLSL requires the version line to come first. The defines precede the prelude and the
    // shader's own code, so that both can test them.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}{}{}{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines,
                    EmbeddedShaders::Prelude(), shader.Common, body);
    const char* text = source.c_str();
    const GLuint object = glCreateShader(stage);
    glShaderSource(object, 1, &text, nullptr);
    glCompileShader(object);

    GLint compiled = GL_FALSE;
    glGetShaderiv(object, GL_COMPILE_STATUS, &compiled);
    // A failure is only logged here. The link then fails as well, and that is what marks the
    // program as unusable.
    if (!compiled) {
        char message[MessageLength] = {};
        glGetShaderInfoLog(object, sizeof message, nullptr, message);
        Log::Error("Shader '{}' does not compile: {}", shader.Name, message);
    }
    glAttachShader(program, object);
    // Only flags the object; GL keeps it while it is attached to the program.
    glDeleteShader(object);
}

std::vector<Uniform> ListUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<Uniform> uniforms;
    for (GLint index = 0; index < count; ++index) {
        char text[MessageLength] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, GLuint(index), sizeof text, nullptr, &size, &type, text);
        std::string_view name = text;
        const bool isTexelSize = name.ends_with(TexelSizeSuffix);
        // "uImage_TexelSize" is fed by the texture in "uImage". The location below is still asked
        // for by the full name.
        if (isTexelSize) name.remove_suffix(TexelSizeSuffix.size());
        uniforms.push_back({glGetUniformLocation(program, text), type, name, isTexelSize});
    }
    return uniforms;
}

Program Link(const Shader& shader, const ShaderPass& pass, const std::string& defines) {
    Program program{GlName(GlName::Kind::Program)};
    AttachStage(program.Name, GL_VERTEX_SHADER, shader, defines, pass.Vertex);
    AttachStage(program.Name, GL_FRAGMENT_SHADER, shader, defines, pass.Fragment);
    glLinkProgram(program.Name);

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name, GL_LINK_STATUS, &linked);
    // A failed program keeps its name, which Use relies on to tell it from one not built yet.
    program.Linked = linked;
    if (linked) {
        program.Uniforms = ListUniforms(program.Name);
    } else {
        char message[MessageLength] = {};
        glGetProgramInfoLog(program.Name, sizeof message, nullptr, message);
        Log::Error("Shader '{}' does not link: {}", shader.Name, message);
    }
    return program;
}

void SetUniforms(const Program& program, const PropertySources& properties, const Texture& blank) {
    // Samplers take texture units from 0 upwards in list order, afresh on every call.
    int unit = 0;
    for (const auto& [location, type, property, isTexelSize] : program.Uniforms) {
        const PropertyBlock::Entry& entry = properties.Find(property);
        // A missing or destroyed texture gives way to the blank one, so a sampler has something to
        // read and the sizes below are not taken from a dead texture.
        const Texture& texture = IsAlive(entry.Texture) ? *entry.Texture : blank;
        const float width = float(texture.Width()), height = float(texture.Height());
        // A 256 by 128 texture gives 1/256, 1/128, 256 and 128.
        const Vec4 value = isTexelSize ? Vec4{1.f / width, 1.f / height, width, height} : entry.Value;
        switch (type) {
        case GL_FLOAT: glUniform1f(location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(location, value.x, value.y, value.z); break;
        case GL_FLOAT_VEC4: glUniform4f(location, value.x, value.y, value.z, value.w); break;
        case GL_INT:
        case GL_BOOL: glUniform1i(location, int(value.x)); break;
        case GL_FLOAT_MAT4:
            // A property without a matrix acts as identity.
            glUniformMatrix4fv(location, 1, GL_FALSE, (entry.Matrix ? *entry.Matrix : Mat4::Identity).Data());
            break;
        case GL_SAMPLER_2D:
        case GL_SAMPLER_2D_SHADOW:
            GpuTextures::BindForSampling(texture, unit);
            glUniform1i(location, unit++);
            break;
        }
    }
}

} // namespace

// The cache that hangs on a shader. Keywords are part of the key because they go into the source.
struct GpuShader {
    /// By pass, variant and keywords.
    std::map<std::tuple<int, unsigned, std::string>, Program> Programs;
};

// The first block that has the property wins: overrides, then material, then globals. Overrides
// may be null. An unknown property gives a shared default entry, so callers need no check.
const PropertyBlock::Entry& PropertySources::Find(PropertyId id) const {
    static const PropertyBlock::Entry missing;
    for (const PropertyBlock* block : {Overrides, static_cast<const PropertyBlock*>(&Surface), &Globals})
        if (const PropertyBlock::Entry* entry = block ? block->Find(id) : nullptr) return *entry;
    return missing;
}

bool GpuPrograms::Use(int pass, const PropertySources& properties, LightingFeatures lighting, const Texture& blank) {
    const Shader& shader = *properties.Surface.GetShader();
    const std::string& keywords = properties.Surface.Defines();
    const unsigned variant = VariantOf(shader, properties, lighting);

    if (!shader._gpu) shader._gpu = std::make_shared<GpuShader>();
    Program& program = shader._gpu->Programs[{pass, variant, keywords}];
    // The lookup above adds an empty entry for a new key, whose name reads as 0. So does a name
    // from an earlier context, which makes the program link again. A failed one has a name and is
    // not retried or logged on every draw.
    if (!program.Name) program = Link(shader, shader.Passes[size_t(pass)], keywords + DefinesOf(shader, variant));
    if (!program.Linked) return false;

    // Must come before SetUniforms, since glUniform calls write to the current program.
    glUseProgram(program.Name);
    SetUniforms(program, properties, blank);
    return true;
}
