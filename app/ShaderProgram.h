#pragma once
// One compiled and linked OpenGL program. Build logs the compiler's words
// and leaves the program empty on failure; uniforms are looked up by name
// once, by whoever draws with the program.
#include <epoxy/gl.h>

#include <string>

namespace app {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // `defines` go after the #version line of both stages.
    bool Build(const std::string& name, const char* vertex, const char* fragment,
               const std::string& defines = {});
    void Destroy();
    bool valid() const { return program != 0; }
    GLuint id() const { return program; }
    void Use() const { glUseProgram(program); }
    GLint Uniform(const char* uniformName) const;

private:
    GLuint program = 0;
};

}  // namespace app
