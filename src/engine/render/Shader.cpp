/*
 * Turns the embedded shader texts into Shader objects. SourcesByName indexes the texts by name;
 * Find looks a name up there and has the text parsed, and Parse hands it to a new ShaderParser.
 * The parser goes line by line: lines that start with '@' set fields or open a section, and other
 * lines are added as GLSL to the section that is open. Since @extends parses the base through the
 * same index, a shader can build on another one by name.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/core.h>

#include "engine/render/EmbeddedShaders.h"
#include "engine/scene/Resources.h"

namespace {

using Words = std::vector<std::string>;

/// Each list is in the order of its enum.
const Words BlendWords{"Zero",
                       "One",
                       "DstColor",
                       "SrcColor",
                       "OneMinusDstColor",
                       "SrcAlpha",
                       "OneMinusSrcColor",
                       "DstAlpha",
                       "OneMinusDstAlpha",
                       "SrcAlphaSaturate",
                       "OneMinusSrcAlpha"};
const Words CompareWords{"Disabled", "Never",    "Less",         "Equal", "LessEqual",
                         "Greater",  "NotEqual", "GreaterEqual", "Always"};
const Words CullWords{"Off", "Front", "Back"};
const Words SwitchWords{"Off", "On"};

// Text from "//" on is dropped. Without one, find gives npos and substr keeps the whole line.
Words SplitWords(const std::string& line) {
    std::istringstream stream(line.substr(0, line.find("//")));
    Words words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

float ReadNumber(const std::string& word) {
    std::istringstream stream(word);
    // The classic locale makes "0.5" read the same whatever decimal sign the program's global
    // locale uses.
    stream.imbue(std::locale::classic());
    float number = 0.f;
    if (!(stream >> number)) throw std::runtime_error(fmt::format("a shader has the unknown setting '{}'", word));
    return number;
}

// A word with a leading underscore names a property to read at draw time. Otherwise its place in
// the list is the value: "LessEqual" is at index 4 of CompareWords, the number of
// CompareFunction::LessEqual. Words outside the list must be numbers, or ReadNumber throws.
PassSetting ReadSetting(const std::string& word, const Words& choices) {
    if (word.starts_with('_')) return {0.f, word};
    const auto found = std::ranges::find(choices, word);
    return {found != choices.end() ? float(found - choices.begin()) : ReadNumber(word)};
}

// Shader names may contain spaces, so the words after the directive are joined again, with one
// space between them. A directive without an argument throws at words.at(1).
std::string JoinArguments(const Words& words) {
    std::string text = words.at(1);
    for (size_t i = 2; i < words.size(); ++i) text += ' ' + words[i];
    return text;
}

// The map is built on the first call and then kept. Its transparent comparison lets Find search
// with a string_view without making a string. A source without "@shader " makes substr throw,
// since find then gives npos.
const std::map<std::string, std::string_view, std::less<>>& SourcesByName() {
    static const auto sources = [] {
        std::map<std::string, std::string_view, std::less<>> byName;
        for (std::string_view source : EmbeddedShaders::Sources()) {
            const std::string_view fromName = source.substr(source.find("@shader "));
            byName[JoinArguments(SplitWords(std::string(fromName.substr(0, fromName.find('\n')))))] = source;
        }
        return byName;
    }();
    return sources;
}

class ShaderParser {
public:
    std::shared_ptr<Shader> Parse(std::string_view source) {
        std::istringstream lines{std::string(source)};
        for (std::string line; std::getline(lines, line);) {
            // Directives are tried as header lines first and as pass lines second, so header
            // directives are also accepted after a pass has begun.
            if (!line.starts_with('@')) *_section += line + '\n';
            else if (const Words words = SplitWords(line); !ReadHeaderLine(words)) ReadPassLine(words);
        }
        if (_shader->Passes.empty()) throw std::runtime_error(fmt::format("shader '{}' has no pass", _shader->Name));
        return _shader;
    }

private:
    bool ReadHeaderLine(const Words& words) {
        const std::string& directive = words.front();
        if (directive == "@shader") _shader->Name = JoinArguments(words);
        else if (directive == "@extends") Extend(JoinArguments(words));
        else if (directive == "@default") SetDefault(words);
        else if (directive == "@queue") _shader->Queue = int(ReadNumber(words.at(1)));
        else if (directive == "@property") DeclareProperty(words);
        else if (directive == "@texture") DeclareTexture(words.at(1));
        else if (directive == "@switch") _shader->Switches.push_back({words.at(1), words.at(2)});
        else if (directive == "@lit") _shader->Lit = true;
        else if (directive == "@pass") BeginPass();
        else return false;
        return true;
    }

    // Settings go to the pass begun last. After @extends that can be an inherited pass, so a
    // derived shader may change it without a @pass of its own.
    void ReadPassLine(const Words& words) {
        const std::string& directive = words.front();
        if (_shader->Passes.empty()) throw std::runtime_error(fmt::format("'{}' stands before any pass", directive));
        ShaderPass& pass = _shader->Passes.back();
        if (directive == "@vertex") BeginStage(pass.Vertex);
        else if (directive == "@fragment") BeginStage(pass.Fragment);
        else if (directive == "@zwrite") pass.DepthWrite = ReadSetting(words.at(1), SwitchWords);
        else if (directive == "@ztest") pass.DepthTest = ReadSetting(words.at(1), CompareWords);
        else if (directive == "@cull") pass.Cull = ReadSetting(words.at(1), CullWords);
        else if (directive == "@colorwrite") pass.ColorWrite = ReadSetting(words.at(1), SwitchWords);
        else if (directive == "@offset") pass.DepthOffset = ReadSetting(words.at(1), {});
        else if (directive == "@widelines") pass.WideLines = true;
        else if (directive == "@blend") {
            pass.SourceBlend = ReadSetting(words.at(1), BlendWords);
            pass.TargetBlend = ReadSetting(words.at(2), BlendWords);
        } else throw std::runtime_error(fmt::format("a shader has the unknown directive '{}'", directive));
    }

    void Extend(const std::string& baseName) {
        const auto base = SourcesByName().find(baseName);
        if (base == SourcesByName().end()) throw std::runtime_error(fmt::format("there is no shader '{}'", baseName));
        // The assignment replaces everything gathered so far, and just the name is carried over.
        // Hence @extends belongs after @shader and before the shader's own declarations.
        std::string name = _shader->Name;
        *_shader = *Shader::Parse(base->second);
        _shader->Name = std::move(name);
    }

    /// Gives the number of components.
    int SetDefault(const Words& words) {
        // "@property _A 1 2 3" has five words, which gives 3 components. The clamp ignores values
        // after the fourth, and with no value at all words.at(2) throws before words[1] is read.
        const int count = Math::Clamp(int(words.size()) - 2, 1, 4);
        Vec4 value;
        for (int i = 0; i < count; ++i) value[i] = ReadNumber(words.at(size_t(i) + 2));
        _shader->Defaults.SetVector(words[1], value);
        return count;
    }

    // The number of default values also decides the GLSL type: one gives a float, three give a
    // vec3.
    void DeclareProperty(const Words& words) {
        const int count = SetDefault(words);
        _shader->Common +=
            fmt::format("uniform {} {};\n", count == 1 ? "float" : fmt::format("vec{}", count), words[1]);
    }

    void DeclareTexture(const std::string& name) {
        _shader->Defaults.SetTexture(name, nullptr);
        _shader->Defaults.SetVector(name + "_ST", {1.f, 1.f, 0.f, 0.f});
        _shader->Common += fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST, {0}_TexelSize;\n", name);
    }

    void BeginPass() {
        ShaderPass pass;
        // Stages carry over from the previous pass, while blend, depth and cull settings start
        // from their defaults again.
        if (!_shader->Passes.empty()) {
            pass.Vertex = _shader->Passes.back().Vertex;
            pass.Fragment = _shader->Passes.back().Fragment;
        }
        _shader->Passes.push_back(std::move(pass));
        // Growing Passes can move the strings that _section may point into, so it must be
        // redirected here. Text between @pass and the next stage line lands in _comments, which is
        // not passed on to the shader.
        _section = &_comments;
    }

    void BeginStage(std::string& stage) {
        // The stage may hold text inherited from the previous pass; without clearing, the new code
        // would be appended to it.
        stage.clear();
        _section = &stage;
    }

    std::shared_ptr<Shader> _shader = std::make_shared<Shader>();
    // Text before the first pass is shared by both stages. The initializer reads _shader, which
    // must therefore stay declared above it.
    std::string* _section = &_shader->Common;
    std::string _comments;
};

} // namespace

std::shared_ptr<Shader> Shader::Parse(std::string_view source) { return ShaderParser().Parse(source); }

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const auto found = SourcesByName().find(name);
    if (found == SourcesByName().end()) return nullptr;
    return Resources::Shared("Engine/Shaders/" + found->first, [&] { return Parse(found->second); });
}

// The names come out sorted, in the order of the map's keys.
std::vector<std::string> Shader::Names() {
    std::vector<std::string> names;
    for (const auto& [name, source] : SourcesByName()) names.push_back(name);
    return names;
}
